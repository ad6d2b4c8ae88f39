/*
 * Keeps the book shop's stock and carries out its sales. The stock is stored in two parts, a
 * record of library indexes and a string of flags, and is accepted only when both fit the library;
 * otherwise Open draws a new one. The chosen row and student feed both Preview and BookBuyButtons,
 * which change values through the same ApplyBook. A sale changes the student table, then the flags
 * in memory and in the preferences, and finally drops the selection.
 */
#include "game/town/BookShop.h"

#include <numeric>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/StoredKeys.h"
#include "game/town/ResearchPoints.h"

namespace game::town {
namespace {

bool IsStudent(int student) { return student >= 0 && student < kStudentCount; }

// One character per row in row order, so a full stock with row 2 sold reads "11011111".
// ReadBookStock accepts only this form.
std::string FlagsText(const std::array<bool, kBooksOnSale>& available) {
  std::string text;
  for (bool inStock : available) text.push_back(inStock ? '1' : '0');
  return text;
}

// The student's current values of the entries a book changes, in the preview's form.
std::string ValuesText(const GameData& data, const BookEffect& effect) {
  // A single entry is shown with its name. Several share the fixed prefix and are joined in the
  // effect's order, so values 10 and 12 end the text as "10/12".
  if (effect.paraIndex.size() == 1) {
    const ParaItems& entry = data.StudentParaList[effect.paraIndex[0]];
    return engine::Format(kOneEntryPreview, entry.ParaName, entry.ParaValue);
  }
  std::string text(kAcquisitionPreview);
  for (size_t i = 0; i < effect.paraIndex.size(); ++i) {
    if (i > 0) text.push_back('/');
    text += std::to_string(data.Para(effect.paraIndex[i]));
  }
  return text;
}

// The book's change of the student's entries, as the purchase makes it and the preview foresees it.
void ApplyBook(GameData& data, const BookEffect& effect) {
  for (size_t i = 0; i < effect.paraIndex.size(); ++i) {
    // An entry the table does not have is skipped, and the book's other entries still change.
    if (data.HasEntry(effect.paraIndex[i], "BookBuyButtons"))
      data.afterParaValuecheckAndChange(effect.paraIndex[i], effect.deltaValue[i]);
  }
}

}  // namespace

NewStock MakeNewLibraryLists(DataManager& store, const LibraryList& library, engine::Random& random) {
  std::vector<int> candidates(library.ItemList.size());
  std::iota(candidates.begin(), candidates.end(), 0);
  NewStock result;
  // Erasing each drawn candidate keeps the books different. With ten books, drawing position 2
  // twice gives book 2 and then book 3, which has moved into the gap. If the candidates run out
  // early, the remaining rows keep index 0 and stay unavailable.
  for (int i = 0; i < kBooksOnSale && !candidates.empty(); ++i) {
    const int drawn = random.Range("bookStock", 0, static_cast<int>(candidates.size()) - 1);
    result.stock.booklist[i] = candidates[drawn];
    result.stock.available[i] = true;
    candidates.erase(candidates.begin() + drawn);
  }
  keys::AvailableBook.Set(store.Prefs(), FlagsText(result.stock.available));
  const std::vector<int> record(result.stock.booklist.begin(), result.stock.booklist.end());
  result.saved = keys::BookList.Save(store, record);
  return result;
}

std::optional<BookStock> ReadBookStock(DataManager& store, const LibraryList& library) {
  const std::optional<std::vector<int>> record = keys::BookList.Load(store);
  const std::string flags = keys::AvailableBook.Get(store.Prefs());
  // The two parts are stored separately, so either can be absent or of another length; a stock is
  // never pieced together from one of them.
  if (!record || record->size() != kBooksOnSale || flags.size() != kBooksOnSale) return std::nullopt;
  BookStock stock;
  for (size_t i = 0; i < kBooksOnSale; ++i) {
    const int book = (*record)[i];
    // A library that has shrunk since the save can leave an index past its end. One such index
    // rejects the whole stock, which lets Rows and the purchase index the library without checking
    // again.
    if (book < 0 || book >= static_cast<int>(library.ItemList.size())) return std::nullopt;
    if (flags[i] != '0' && flags[i] != '1') return std::nullopt;
    stock.booklist[i] = book;
    stock.available[i] = flags[i] == '1';
  }
  return stock;
}

BookShop BookShop::Open(DataManager& store, const LibraryList& library, engine::Random& random) {
  if (std::optional<BookStock> stock = ReadBookStock(store, library)) return BookShop(library, *stock);
  engine::LogInfo("book shop: no readable stock, a new one is drawn");
  return BookShop(library, MakeNewLibraryLists(store, library, random).stock);
}

std::array<BookRow, kBooksOnSale> BookShop::Rows() const {
  std::array<BookRow, kBooksOnSale> rows;
  for (size_t i = 0; i < kBooksOnSale; ++i) {
    const LibraryBook& book = library_->ItemList[stock_.booklist[i]];
    rows[i].book = stock_.booklist[i];
    rows[i].iconImage = book.iconImage;
    rows[i].soldOut = !stock_.available[i];
    rows[i].touchable = stock_.available[i];
    rows[i].priceText = rows[i].soldOut ? std::string(kSoldOutText) : book.itemEffectText;
  }
  return rows;
}

void BookShop::BookSelectOnClick(int row) { selectedbookIndex_ = row >= 0 && row < kBooksOnSale ? row : -1; }

void BookShop::StudentsSelectOnClick(int student) { targetstudnets_ = IsStudent(student) ? student : -1; }

BookPreview BookShop::Preview(const GameData& data) const {
  if (selectedbookIndex_ < 0 || targetstudnets_ < 0) return {};
  const BookEffect& effect = library_->ItemList[realbookindex()].itemeffect[targetstudnets_];
  // The book is tried on a copy of the table, so the after values are clamped exactly as a purchase
  // would clamp them.
  GameData after = data;
  ApplyBook(after, effect);
  return {ValuesText(data, effect), ValuesText(after, effect)};
}

bool BookShop::BuyButtonTouchable(const GameData& data) const {
  return selectedbookIndex_ >= 0 && targetstudnets_ >= 0 && data.Para(para::kResearchPoints) >= 1;
}

BookPurchase BookShop::BookBuyButtons(DataManager& store) {
  BookPurchase purchase;
  if (selectedbookIndex_ < 0 || targetstudnets_ < 0) return purchase;
  const LibraryBook& book = library_->ItemList[realbookindex()];
  // The loader refuses a book without a price, so a missing one only comes from a list built elsewhere;
  // such a book is never sold.
  const std::optional<int> price = BookPrice(book.itemEffectText);
  purchase.price = price.value_or(0);
  // A refusal returns before anything is changed and keeps the selection. The price is compared
  // here because the button itself only asks for one point.
  if (!price || !stock_.available[selectedbookIndex_] || store.Para(para::kResearchPoints) < *price) {
    purchase.outcome = PurchaseOutcome::Refused;
    purchase.sellertalk = kNoPointsLine;
    return purchase;
  }
  const BookEffect& effect = book.itemeffect[targetstudnets_];
  ApplyBook(store, effect);
  // Only a book with several entries brings on the recalculation, after all of them have changed
  // and before the table is saved.
  if (effect.paraIndex.size() > 1) store.justlevelcalculate();
  // The points are taken before the save, so the raised values and the payment are stored
  // together.
  UseTeahcerPoints(store, *price);
  purchase.saved = store.SaveStudentList();
  purchase.outcome = PurchaseOutcome::Bought;
  purchase.sellertalk = kThanksLine;
  purchase.aftertext = ValuesText(store, effect);
  // The row is marked before the selection is cleared, since the selection is its index. Once
  // cleared, a second press returns NoSelection and buys nothing.
  stock_.available[selectedbookIndex_] = false;
  keys::AvailableBook.Set(store.Prefs(), FlagsText(stock_.available));
  selectedbookIndex_ = -1;
  targetstudnets_ = -1;
  return purchase;
}

}  // namespace game::town
