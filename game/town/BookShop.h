// The book shop of the going-out screen (LibraryPanelManager's rules): the eight books stocked each
// quarter, one copy each, kept as the record "booklist" in the save file "Savedata" and the sold flags in
// the preference "AvailableBook"; the row, selection and preview the panel shows; and the purchase, which
// raises the chosen student's values at once. The panel of "2Goout" owns one BookShop per visit and shows
// what it returns; the records are written here.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Random.h"
#include "game/core/DataManager.h"
#include "game/town/LibraryBook.h"

namespace game::town {

inline constexpr int kBooksOnSale = 8;

inline constexpr std::string_view kSoldOutText = "품절";
inline constexpr std::string_view kNoPointsLine = "포인트가 부족하군요.";
inline constexpr std::string_view kThanksLine = "구매 고맙습니다!";
inline constexpr std::string_view kOneEntryPreview = "{0} {1}";
inline constexpr std::string_view kAcquisitionPreview = "습득력 국수영탐 ";

// The books on sale (indexes into the library) and which of them are still in stock.
struct BookStock {
  std::array<int, kBooksOnSale> booklist{};
  std::array<bool, kBooksOnSale> available{};
};

// MakeNewLibraryLists: eight different books drawn uniformly (each draw among the books not yet drawn, so
// a scripted draw is a position in what is left), all in stock; writes "AvailableBook" = "11111111" and
// the record "booklist". `saved` says whether the record reached the disk. The library must hold at least
// eight books (the loader makes sure of it).
struct NewStock {
  BookStock stock;
  bool saved = true;
};
NewStock MakeNewLibraryLists(DataManager& store, const LibraryList& library, engine::Random& random);

// The stock as saved, or nothing when the record or the flags are missing or do not describe eight books
// of this library (then the shop makes a new stock rather than show books that are not there).
std::optional<BookStock> ReadBookStock(DataManager& store, const LibraryList& library);

// One row of the shop: a sold book shows "품절", a grey icon and cannot be pressed.
struct BookRow {
  int book = -1;
  std::string iconImage;
  std::string priceText;
  bool soldOut = false;
  bool touchable = true;
};

enum class PurchaseOutcome {
  NoSelection,  // no book or no student: the screen refreshes the buy button only
  Refused,      // too few points or sold out: the seller's line and the fail sound, nothing changed
  Bought,
};

struct BookPurchase {
  PurchaseOutcome outcome = PurchaseOutcome::NoSelection;
  std::string sellertalk;
  int price = 0;
  // The student's values after the purchase, in the preview's form.
  std::string aftertext;
  bool saved = true;
};

struct BookPreview {
  std::string beforetext;
  std::string aftertext;
  bool operator==(const BookPreview&) const = default;
};

class BookShop {
 public:
  BookShop(const LibraryList& library, BookStock stock) : library_(&library), stock_(stock) {}

  // LibraryPop: the saved stock, or a new one (saved) when none can be read.
  static BookShop Open(DataManager& store, const LibraryList& library, engine::Random& random);

  std::array<BookRow, kBooksOnSale> Rows() const;
  const BookStock& Stock() const { return stock_; }

  // Selecting a row or a student; a position outside the rows or the students clears that selection.
  void BookSelectOnClick(int row);
  void StudentsSelectOnClick(int student);
  int selectedbookIndex() const { return selectedbookIndex_; }
  int realbookindex() const { return selectedbookIndex_ < 0 ? -1 : stock_.booklist[selectedbookIndex_]; }
  int targetstudnets() const { return targetstudnets_; }

  // The preview of the chosen book for the chosen student, both texts empty until both are chosen:
  // beforetext the current values, aftertext the values the book would leave (each entry changed and
  // clamped as the purchase changes it). A book that changes one entry shows "{0} {1}" (entry name,
  // value); otherwise "습득력 국수영탐 " and the entries' values joined by "/".
  BookPreview Preview(const GameData& data) const;
  // The buy button is touchable with a book, a student and at least one point (the price is checked on
  // the press, as the seller's refusal).
  bool BuyButtonTouchable(const GameData& data) const;

  // BookBuyButtons: applies the book to the student, spends its price, saves the table, marks the row
  // sold in "AvailableBook" and clears the selection.
  BookPurchase BookBuyButtons(DataManager& store);

 private:
  const LibraryList* library_;
  BookStock stock_;
  int selectedbookIndex_ = -1;
  int targetstudnets_ = -1;
};

}  // namespace game::town
