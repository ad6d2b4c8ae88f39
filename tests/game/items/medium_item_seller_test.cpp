// The weekend item seller: one research point for one item, refused without a point or at the item
// capacity (the counter then shows the count equal to the cap), and BuyMediumItem itself never caps.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/items/MediumItemSeller.h"
#include "tests/game/items/ItemTestData.h"

namespace game::items {
namespace {

using itemtest::SetPara;
using itemtest::ShippedTable;

// Tests buying from the weekend seller at two levels. MediumItemOnPurchase takes a button number,
// finds the table entry in kOffers, checks points and capacity, and returns an outcome with a
// fresh view. BuyMediumItem takes the entry itself and checks only the points. Both work on a
// table in memory, and a refusal leaves it as it was.
constexpr std::array<int, kSellerItemCount> kOffers{136, 137, 138};

struct PurchaseCase {
  const char* name;
  int points;
  int count;
  PurchaseOutcome outcome;
  int pointsAfter;
  int countAfter;
  const char* text;
};
void PrintTo(const PurchaseCase& row, std::ostream* out) { *out << row.name; }

class SellerPurchases : public ::testing::TestWithParam<PurchaseCase> {};

TEST_P(SellerPurchases, SpendOnePointForOneItemBelowTheCap) {
  const PurchaseCase& row = GetParam();
  GameData data = ShippedTable();
  SetPara(data, para::kItemCapacity, 15);
  SetPara(data, para::kResearchPoints, row.points);
  // Button 1 stands for entry 137. The same index 1 picks the count and the text in the returned
  // view.
  SetPara(data, kOffers[1], row.count);
  const PurchaseResult result = MediumItemOnPurchase(data, kOffers, 1);
  EXPECT_EQ(result.outcome, row.outcome);
  EXPECT_EQ(data.Para(para::kResearchPoints), row.pointsAfter);
  EXPECT_EQ(data.Para(kOffers[1]), row.countAfter);
  // The view is filled in on a refusal too, with the count that is still held.
  EXPECT_EQ(result.view.itemcount[1], row.countAfter);
  EXPECT_EQ(result.view.ItemCountText[1], row.text);
}

// Buying at 14 of 15 is allowed and reaches the cap exactly; at 15 it is refused and the points
// stay at 3. A count already above the cap is left at 17 and shown as "(17/15)", not lowered. A
// balance of -1 counts as no points and stays -1.
INSTANTIATE_TEST_SUITE_P(
    Table, SellerPurchases,
    ::testing::Values(PurchaseCase{"Bought", 2, 4, PurchaseOutcome::bought, 1, 5, "(5/15)"},
                      PurchaseCase{"LastPointBuysTheLastPlace", 1, 14, PurchaseOutcome::bought, 0, 15,
                                   "(15/15)"},
                      PurchaseCase{"NoPoints", 0, 4, PurchaseOutcome::noPoints, 0, 4, "(4/15)"},
                      PurchaseCase{"NegativePoints", -1, 4, PurchaseOutcome::noPoints, -1, 4, "(4/15)"},
                      PurchaseCase{"CapReached", 3, 15, PurchaseOutcome::capReached, 3, 15, "(15/15)"},
                      PurchaseCase{"AboveTheCap", 3, 17, PurchaseOutcome::capReached, 3, 17, "(17/15)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The offers are buttons 0 to 2, so 3 is the first number past them. With 3 points in hand, the
// refusal cannot come from a lack of points.
TEST(Seller, AButtonBeyondTheOffersChangesNothing) {
  GameData data = ShippedTable();
  SetPara(data, para::kResearchPoints, 3);
  // A copy of the whole table is kept, so a change to any entry would be noticed, not only one to
  // the points or the offers.
  const GameData before = data;
  EXPECT_EQ(MediumItemOnPurchase(data, kOffers, 3).outcome, PurchaseOutcome::noSuchOffer);
  EXPECT_EQ(data.StudentParaList, before.StudentParaList);
}

TEST(BuyMediumItem, SpendsAPointWithoutCappingAndNothingWithoutOne) {
  GameData data = ShippedTable();
  SetPara(data, para::kItemCapacity, 5);
  SetPara(data, para::kResearchPoints, 1);
  // The count starts at the capacity of 5, where the seller itself would refuse. The first call
  // still raises it to 6 and spends the only point, so the second call fails for lack of points.
  SetPara(data, 136, 5);
  EXPECT_TRUE(BuyMediumItem(data, 136));
  EXPECT_EQ(data.Para(136), 6) << "the seller checks the cap, not BuyMediumItem";
  EXPECT_EQ(data.Para(para::kResearchPoints), 0);
  EXPECT_FALSE(BuyMediumItem(data, 136));
  EXPECT_EQ(data.Para(136), 6);
  EXPECT_EQ(data.Para(para::kResearchPoints), 0);
}

}  // namespace
}  // namespace game::items
