// The book shop: a quarter's stock is eight different books kept in the file "Savedata" (never in the game
// records' "SaveData"), a purchase is refused without enough points or stock and otherwise applies the
// book once to the chosen student, and what the shop shows follows the stock and the selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/core/StoredKeys.h"
#include "game/town/BookShop.h"
#include "tests/game/town/TownTestData.h"

namespace game::town {
namespace {

using towntest::EightBooks;
using towntest::TownStore;

// Put into the store's folder prefix to keep the tests apart on disk. GoogleTest has a current
// test only while one is running, so call this from a test body or a fixture's constructor, not
// from a static initialiser.
std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

TEST(BookStockDraw, EachDrawTakesAPositionAmongTheBooksLeft) {
  TownStore disk("chalkbloom-town-stock-" + TestName());
  LibraryList library = EightBooks();
  library.ItemList.insert(library.ItemList.end(), library.ItemList.begin(), library.ItemList.end());  // 16
  engine::Random random;
  // Always the last of what is left: 15, 14, … Always the first: 0, 1, … A book is never drawn twice.
  for (int i = 0; i < 8; ++i) random.Script(15 - i);
  EXPECT_EQ(MakeNewLibraryLists(disk.Store(), library, random).stock.booklist,
            (std::array<int, 8>{15, 14, 13, 12, 11, 10, 9, 8}));
  // The scripted number is a position among the books left, not a book index. After book 0 is
  // taken, book 1 moves to position 0, so eight zeros give 0 to 7.
  for (int i = 0; i < 8; ++i) random.Script(0);
  EXPECT_EQ(MakeNewLibraryLists(disk.Store(), library, random).stock.booklist,
            (std::array<int, 8>{0, 1, 2, 3, 4, 5, 6, 7}));
  // The scripted numbers are used up by now, so these draws follow the seed. A set drops
  // duplicates, so a size of 8 means eight different books.
  for (uint64_t seed = 1; seed <= 50; ++seed) {
    random.Seed(seed);
    const BookStock stock = MakeNewLibraryLists(disk.Store(), library, random).stock;
    EXPECT_EQ(std::set<int>(stock.booklist.begin(), stock.booklist.end()).size(), 8u) << "seed " << seed;
  }
}

TEST(BookStockDraw, TheStockIsKeptInSavedataAndSurvivesARestart) {
  TownStore disk("chalkbloom-town-stock-file-" + TestName());
  const LibraryList library = EightBooks();
  engine::Random random;
  // Drawing the last one each time gives the order 7 down to 0. A reload that sorted the list or
  // fell back to 0 to 7 would then be noticed.
  for (int i = 0; i < 8; ++i) random.Script(7 - i);
  const NewStock made = MakeNewLibraryLists(disk.Store(), library, random);
  ASSERT_TRUE(made.saved);
  // One character per row of the shop, "1" while the book is in stock and "0" once it is sold.
  EXPECT_EQ(disk.Prefs().GetString(keys::AvailableBook.Name()), "11111111");
  const std::vector<std::string> gameRecords = disk.Saves().Tags("SaveData");
  EXPECT_EQ(std::count(gameRecords.begin(), gameRecords.end(), "booklist"), 0);

  // The stock is read back through a reopened store, so it has to come from disk and not from
  // memory.
  disk.Reopen();
  const std::optional<BookStock> read = ReadBookStock(disk.Store(), library);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->booklist, made.stock.booklist);
}

TEST(BookStockDraw, AStockThatNamesNoBookOfTheLibraryIsDrawnAgain) {
  TownStore disk("chalkbloom-town-stock-stale-" + TestName());
  LibraryList library = EightBooks();
  engine::Random random;
  for (int i = 0; i < 8; ++i) random.Script(0);
  MakeNewLibraryLists(disk.Store(), library, random);
  // These flags have the right length, so the refusal below comes from the missing book and not
  // from the flags.
  disk.Prefs().SetString(keys::AvailableBook.Name(), "10101010");
  library.ItemList.pop_back();  // the saved book 7 is gone from the library: the shop cannot show it
  EXPECT_FALSE(ReadBookStock(disk.Store(), library).has_value());

  // The full library is passed here, so every saved book exists again and just the flags, four for
  // eight rows, can make the stock unreadable.
  disk.Prefs().SetString(keys::AvailableBook.Name(), "1010");  // flags of another length
  EXPECT_FALSE(ReadBookStock(disk.Store(), EightBooks()).has_value());
}

// A shop whose eight rows hold the books 0-7 in order, every one in stock.
class BookShopPurchase : public ::testing::Test {
 protected:
  BookShopPurchase() : disk_("chalkbloom-town-shop-" + TestName()), library_(EightBooks()) {
    // Open draws a new stock from the empty store and uses these eight zeros, which gives books 0
    // to 7. Row i therefore holds book i, and the tests use one number for both.
    for (int i = 0; i < 8; ++i) random_.Script(0);
    shop_.emplace(BookShop::Open(disk_.Store(), library_, random_));
  }

  TownStore disk_;
  LibraryList library_;
  engine::Random random_;
  // Optional because the shop can only be opened in the constructor body, after the random numbers
  // have been scripted.
  std::optional<BookShop> shop_;
};

struct PurchaseCase {
  const char* name;
  // Also the book's index in EightBooks, and so what decides the price: 1 point for rows 0 to 3, 2
  // for rows 4 and 5, 3 for rows 6 and 7.
  int row;
  int points;
  bool soldBefore;
  PurchaseOutcome outcome;
  int pointsAfter;
};

// The fixture already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class BookShopPurchaseTable : public BookShopPurchase, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(BookShopPurchaseTable, PaysThePriceInTheTextOrChangesNothing) {
  const PurchaseCase& c = GetParam();
  const int student = 2;
  disk_.SetPara(para::kResearchPoints, c.points);
  // Sells the book to student 1 first, so student 2's values are untouched by it. The 9 points
  // cover any price in the library and are then replaced by the case's own points.
  if (c.soldBefore) {
    shop_->BookSelectOnClick(c.row);
    shop_->StudentsSelectOnClick(1);
    disk_.SetPara(para::kResearchPoints, 9);
    ASSERT_EQ(shop_->BookBuyButtons(disk_.Store()).outcome, PurchaseOutcome::Bought);
    disk_.SetPara(para::kResearchPoints, c.points);
  }
  // Taken after the earlier sale and after the points are set, so a difference from it comes from
  // the press under test.
  const std::vector<ParaItems> before = disk_.Store().StudentParaList;
  shop_->BookSelectOnClick(c.row);
  shop_->StudentsSelectOnClick(student);
  // The button is offered with one point even when the book costs more; the press decides.
  EXPECT_EQ(shop_->BuyButtonTouchable(disk_.Store()), c.points >= 1);

  const BookPurchase purchase = shop_->BookBuyButtons(disk_.Store());

  EXPECT_EQ(purchase.outcome, c.outcome);
  EXPECT_EQ(disk_.Store().Para(para::kResearchPoints), c.pointsAfter);
  // The value that books 0 to 3 raise, by 5, for the chosen student; the rows that end in a
  // purchase all use one of these books.
  const int changed = para::SubjectValue(student, 0);
  if (c.outcome == PurchaseOutcome::Bought) {
    EXPECT_EQ(purchase.sellertalk, kThanksLine);
    EXPECT_EQ(disk_.Store().Para(changed), before[changed].ParaValue + 5);
    EXPECT_TRUE(shop_->Rows()[c.row].soldOut);
    // Both marks are cleared after a purchase, so a second press finds no selection instead of
    // buying again.
    EXPECT_EQ(shop_->selectedbookIndex(), -1);
    EXPECT_EQ(shop_->targetstudnets(), -1);
  } else {
    EXPECT_EQ(purchase.sellertalk, kNoPointsLine);
    EXPECT_EQ(disk_.Store().Para(changed), before[changed].ParaValue);
    // A refusal keeps the selection so the player can pick another book or come back.
    EXPECT_EQ(shop_->selectedbookIndex(), c.row);
  }
}

// A purchase leaves the points minus the price: 3 - 1 = 2, and 1 - 1 = 0 when the points just
// reach. A refusal leaves them as they were, even for the sold book, which would cost 1 of the 5
// points.
INSTANTIATE_TEST_SUITE_P(
    Purchases, BookShopPurchaseTable,
    ::testing::Values(PurchaseCase{"EnoughPoints", 0, 3, false, PurchaseOutcome::Bought, 2},
                      PurchaseCase{"ExactlyThePrice", 1, 1, false, PurchaseOutcome::Bought, 0},
                      PurchaseCase{"PriceTwoWithOnePoint", 4, 1, false, PurchaseOutcome::Refused, 1},
                      PurchaseCase{"PriceThreeWithTwoPoints", 6, 2, false, PurchaseOutcome::Refused, 2},
                      PurchaseCase{"NoPoints", 0, 0, false, PurchaseOutcome::Refused, 0},
                      PurchaseCase{"SoldOutWithPointsEnough", 2, 5, true, PurchaseOutcome::Refused, 5}),
    [](const ::testing::TestParamInfo<PurchaseCase>& info) { return std::string(info.param.name); });

TEST_F(BookShopPurchase, WithoutABookOrAStudentNothingHappens) {
  disk_.SetPara(para::kResearchPoints, 5);
  shop_->BookSelectOnClick(0);
  EXPECT_EQ(shop_->BookBuyButtons(disk_.Store()).outcome, PurchaseOutcome::NoSelection);
  // -1 clears the book, so this press has a student but no book, the reverse of the one before.
  shop_->BookSelectOnClick(-1);
  shop_->StudentsSelectOnClick(0);
  EXPECT_EQ(shop_->BookBuyButtons(disk_.Store()).outcome, PurchaseOutcome::NoSelection);
  shop_->StudentsSelectOnClick(4);  // no such student: the mark is cleared
  EXPECT_EQ(shop_->targetstudnets(), -1);
  EXPECT_EQ(disk_.Store().Para(para::kResearchPoints), 5);
}

TEST_F(BookShopPurchase, ASoldBookShowsSoldOutAcrossARestartAndCannotBeBoughtAgain) {
  disk_.SetPara(para::kResearchPoints, 5);
  shop_->BookSelectOnClick(3);
  shop_->StudentsSelectOnClick(0);
  const BookPurchase first = shop_->BookBuyButtons(disk_.Store());
  ASSERT_EQ(first.outcome, PurchaseOutcome::Bought);
  EXPECT_TRUE(first.saved);
  // Row 3 was sold, so the fourth character turns to "0" and the others stay.
  EXPECT_EQ(disk_.Prefs().GetString(keys::AvailableBook.Name()), "11101111");

  disk_.Reopen();
  // The book cost 1 of 5 points. Reopen loads the parameter table from disk, so the 4 shows that
  // the purchase itself saved it.
  EXPECT_EQ(disk_.Store().Para(para::kResearchPoints), 4);
  // A readable stock is kept, sold flags included; a new draw here would put the book back on
  // sale.
  BookShop again = BookShop::Open(disk_.Store(), library_, random_);
  const std::array<BookRow, 8> rows = again.Rows();
  EXPECT_EQ(rows[3].priceText, kSoldOutText);
  EXPECT_FALSE(rows[3].touchable);
  EXPECT_EQ(rows[2].priceText, "가격 : 1점");
  EXPECT_TRUE(rows[2].touchable);
  // The row is not touchable, but the selection is made anyway to show that the purchase checks
  // the stock for itself.
  again.BookSelectOnClick(3);
  again.StudentsSelectOnClick(1);
  EXPECT_EQ(again.BookBuyButtons(disk_.Store()).outcome, PurchaseOutcome::Refused);
  EXPECT_EQ(disk_.Store().Para(para::kResearchPoints), 4);
}

TEST_F(BookShopPurchase, FourAcquisitionsRaisedBy10RecomputeTheClassLevels) {
  const int student = 1;
  for (int k = 0; k < 4; ++k) disk_.SetPara(para::Acquisition(student, k), 30);
  // SetPara writes the table directly, so the class levels have to be worked out from the 30s
  // before the starting level can be checked.
  disk_.Store().justlevelcalculate();
  ASSERT_EQ(disk_.Store().Para(para::ClassLevel(student, 0)), 1);
  disk_.SetPara(para::kResearchPoints, 2);
  shop_->BookSelectOnClick(4);
  shop_->StudentsSelectOnClick(student);
  // Book 4 adds 10 to each of the four acquisitions. The second text holds the values after
  // buying, worked out while the table still has 30.
  EXPECT_EQ(shop_->Preview(disk_.Store()),
            (BookPreview{"습득력 국수영탐 30/30/30/30", "습득력 국수영탐 40/40/40/40"}));

  const BookPurchase purchase = shop_->BookBuyButtons(disk_.Store());

  ASSERT_EQ(purchase.outcome, PurchaseOutcome::Bought);
  EXPECT_EQ(purchase.aftertext, "습득력 국수영탐 40/40/40/40");
  // An acquisition of 40 gives level 2 where 30 gave 1, and nothing here calls justlevelcalculate
  // again, so the purchase must bring the levels up to date.
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(disk_.Store().Para(para::ClassLevel(student, k)), 2) << "subject " << k;
}

TEST_F(BookShopPurchase, ThePreviewNeedsABookAndAStudentAndForeseesTheClampedValuesBeforeBuying) {
  disk_.SetPara(para::Trust(3), 97);
  // With no book, or with a book but no student, both texts are empty.
  EXPECT_EQ(shop_->Preview(disk_.Store()), BookPreview{});
  shop_->BookSelectOnClick(6);
  EXPECT_EQ(shop_->Preview(disk_.Store()), BookPreview{});
  shop_->StudentsSelectOnClick(3);
  const std::string trustName = disk_.Store().StudentParaList[para::Trust(3)].ParaName;
  // Trust is clamped at 100 by the store's change: the preview foresees the clamped value and leaves the
  // table as it was.
  EXPECT_EQ(shop_->Preview(disk_.Store()), (BookPreview{trustName + " 97", trustName + " 100"}));
  EXPECT_EQ(disk_.Store().Para(para::Trust(3)), 97);
  // Book 6 costs 3 points, so this is just enough for the purchase, whose closing text must match
  // what the preview promised.
  disk_.SetPara(para::kResearchPoints, 3);
  EXPECT_EQ(shop_->BookBuyButtons(disk_.Store()).aftertext, trustName + " 100");
}

}  // namespace
}  // namespace game::town
