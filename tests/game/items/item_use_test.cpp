// The item screen's rules: each effect kind changes the student's entries with its own bound, an item
// the teacher does not hold is never given (the count stays at 0 and the student gains nothing), the
// capacity lowers old counts when the screen opens, the student rows preview with a bar whose fullness
// is decided in whole numbers, and the selection clears when the last item is used.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/items/ItemUse.h"
#include "tests/game/items/ItemTestData.h"

namespace game::items {
namespace {

using itemtest::SetPara;
using itemtest::ShippedTable;

// Runs the item rules against a table in memory built from the shipped definitions. Each test
// overwrites the entries its case depends on, calls a rule, and reads the same table back, because
// using an item and opening the screen both change it in place. The result of a use then drives
// the notice text and the clearing of the selection. Most uses here take a hand-made item from
// ItemOf, while the student rows read the shipped catalogue.
constexpr int kStudent = 2;

// An item at catalogue position 3 whose effect on student kStudent is `entries` changed by `deltas`.
ItemDetail ItemOf(itemType type, std::vector<int> entries, std::vector<int> deltas) {
  ItemDetail item;
  item.itemtype = type;
  // Ties the item to the count of position 3, so a test must set that entry before a use can
  // succeed.
  item.itemCountIndex = ItemCountEntry(3);
  // One empty effect per student makes the list long enough to index by student; only the slot of
  // kStudent is then filled.
  item.itemeffect.assign(kStudentCount, ItemEffect{});
  item.itemeffect[kStudent] = ItemEffect{std::move(entries), std::move(deltas)};
  return item;
}

struct EffectCase {
  const char* name;
  itemType type;
  // The four lists run in parallel: position i of each describes the same entry, so they must have
  // equal lengths.
  std::vector<int> entries;
  std::vector<int> before;
  std::vector<int> deltas;
  std::vector<int> after;
};
void PrintTo(const EffectCase& row, std::ostream* out) { *out << row.name; }

class ItemEffectKinds : public ::testing::TestWithParam<EffectCase> {};

TEST_P(ItemEffectKinds, ChangeTheStudentsEntriesWithTheirBound) {
  const EffectCase& row = GetParam();
  GameData data = ShippedTable();
  // Holding two keeps this apart from the last-item case: one use must leave exactly 1.
  SetPara(data, ItemCountEntry(3), 2);
  for (size_t i = 0; i < row.entries.size(); ++i) SetPara(data, row.entries[i], row.before[i]);
  const ItemUseResult result = ItemUseOnClick(data, ItemOf(row.type, row.entries, row.deltas), kStudent);
  std::vector<ValueChange> changes;
  for (size_t i = 0; i < row.entries.size(); ++i)
    changes.push_back({row.entries[i], row.before[i], row.after[i]});
  // The recorded changes hold the value after the bound, not the raw sum. For 95 with a delta of
  // 10 the change is 95 to 100.
  EXPECT_EQ(result, (ItemUseResult{ItemUseOutcome::used, 1, changes}));
  EXPECT_EQ(data.Para(ItemCountEntry(3)), 1);
  for (size_t i = 0; i < row.entries.size(); ++i)
    EXPECT_EQ(data.Para(row.entries[i]), row.after[i]) << "entry " << i;
}

const int kStress = para::Stress(kStudent);
const int kTrust = para::Trust(kStudent);
const int kValue = para::SubjectValue(kStudent, 1);
// Listed in subject order, which is also the order of the lines in the notice test.
const std::vector<int> kInterests{para::Interest(kStudent, 0), para::Interest(kStudent, 1),
                                  para::Interest(kStudent, 2), para::Interest(kStudent, 3)};

// Each kind has its own bound. Stress stops at 0, so 20 - 30 gives 0. Hundred has only an upper
// limit, so 95 + 10 gives 100 but 5 - 10 stays at -5. Nolimit lets 690 + 20 reach 710. Like caps
// each interest by itself: 97 + 4 gives 100 while 40 + 4 gives 44.
INSTANTIATE_TEST_SUITE_P(
    Table, ItemEffectKinds,
    ::testing::Values(EffectCase{"StressLowered", itemType::stress, {kStress}, {50}, {-30}, {20}},
                      EffectCase{"StressNotBelowZero", itemType::stress, {kStress}, {20}, {-30}, {0}},
                      EffectCase{"HundredCappedAt100", itemType::hundred, {kTrust}, {95}, {10}, {100}},
                      EffectCase{
                          "HundredNegativeNotRaisedToZero", itemType::hundred, {kTrust}, {5}, {-10}, {-5}},
                      EffectCase{"NolimitAboveAnyCap", itemType::nolimit, {kValue}, {690}, {20}, {710}},
                      EffectCase{"LikeEachInterestCapped",
                                 itemType::like,
                                 kInterests,
                                 {40, 97, 100, 0},
                                 {4, 4, 4, 4},
                                 {44, 100, 100, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ItemUse, AnItemTheTeacherDoesNotHoldIsRefused) {
  // A count of -1 is treated like 0 and is left as it is, neither lowered nor reset. Each round
  // builds a new table so the first cannot affect the second.
  for (const int count : {0, -1}) {
    GameData data = ShippedTable();
    SetPara(data, ItemCountEntry(3), count);
    SetPara(data, kStress, 40);
    const ItemUseResult result = ItemUseOnClick(data, ItemOf(itemType::stress, {kStress}, {-25}), kStudent);
    EXPECT_EQ(result.outcome, ItemUseOutcome::refused) << "count " << count;
    EXPECT_TRUE(result.changes.empty()) << "count " << count;
    EXPECT_EQ(data.Para(ItemCountEntry(3)), count) << "a count never goes further below 0";
    EXPECT_EQ(data.Para(kStress), 40) << "no effect without the item";
  }
}

TEST(ItemUse, TheNoticeNamesTheStudentTheItemAndEachValueBeforeAndAfter) {
  GameData data = ShippedTable();
  // Two are needed because the chocolate and the candy below both draw on the count of position 3.
  SetPara(data, ItemCountEntry(3), 2);
  SetPara(data, kStress, 20);
  ItemDetail chocolate = ItemOf(itemType::stress, {kStress}, {-30});
  chocolate.itemname = "초콜릿";
  const ItemUseResult used = ItemUseOnClick(data, chocolate, kStudent);
  // The notice tells the bounded result: 20 - 30 appears as 0, not as -10 or as the delta.
  EXPECT_EQ(ItemEffectNotice(data, chocolate, kStudent, used), "[찬란] 초콜릿\n스트레스 20 → 0");

  // Sets the interests to 97, 98, 99 and 100, so adding 2 reaches the cap in different ways. The
  // last one does not move at all and still gets its line in the notice.
  for (size_t k = 0; k < kInterests.size(); ++k) SetPara(data, kInterests[k], 97 + static_cast<int>(k));
  ItemDetail candy = ItemOf(itemType::like, kInterests, {2, 2, 2, 2});
  candy.itemname = "사탕";
  // The use is an argument, so it has finished before the notice is built and the table already
  // holds the new values. The old ones, such as 97, have to come from the result.
  EXPECT_EQ(
      ItemEffectNotice(data, candy, kStudent, ItemUseOnClick(data, candy, kStudent)),
      "[찬란] 사탕\n국어 흥미도 97 → 99\n수학 흥미도 98 → 100\n영어 흥미도 99 → 100\n탐구 흥미도 100 → 100");

  SetPara(data, ItemCountEntry(3), 0);
  EXPECT_EQ(ItemEffectNotice(data, chocolate, kStudent, ItemUseOnClick(data, chocolate, kStudent)), "")
      << "a refused use tells nothing";
}

TEST(ItemUse, AStudentOutsideTheClassIsRefusedAndKeepsTheItem) {
  GameData data = ShippedTable();
  SetPara(data, ItemCountEntry(3), 1);
  // Index 4 is the first one past the class. The item has one effect slot per student, so the
  // refusal must come before that slot is read.
  EXPECT_EQ(ItemUseOnClick(data, ItemOf(itemType::stress, {kStress}, {-25}), 4).outcome,
            ItemUseOutcome::refused);
  EXPECT_EQ(data.Para(ItemCountEntry(3)), 1);
}

TEST(ItemUse, TheLastItemClearsTheSelectionAndAZeroRowCannotBeSelected) {
  GameData data = ShippedTable();
  SetPara(data, ItemCountEntry(3), 1);
  SetPara(data, ItemCountEntry(4), 0);
  ItemSelection selection;
  EXPECT_FALSE(selection.StudentOnClick(1)) << "a student needs an item first";
  EXPECT_FALSE(selection.ItemOnClick(data, 4));
  ASSERT_TRUE(selection.ItemOnClick(data, 3));
  // An item alone is not enough; the use button needs a student as well.
  EXPECT_FALSE(selection.ItemUseTouchable());
  ASSERT_TRUE(selection.StudentOnClick(kStudent));
  EXPECT_TRUE(selection.ItemUseTouchable());

  const ItemUseResult used = ItemUseOnClick(data, ItemOf(itemType::stress, {kStress}, {-25}), kStudent);
  // The use changes only the table and its result. The selection learns that the count reached 0
  // through this call, so it has to follow the use.
  selection.AfterUse(used);
  EXPECT_EQ(used.countAfter, 0);
  // -1 means nothing is selected. The student is cleared along with the item, so the next use must
  // start again from an item.
  EXPECT_EQ(selection.selectedItemindex, -1);
  EXPECT_EQ(selection.selectedStudentIndex, -1);
  EXPECT_FALSE(selection.ItemUseTouchable());
  EXPECT_FALSE(selection.ItemOnClick(data, 3)) << "the row is now empty";
}

TEST(ItemRows, CountsAboveTheCapacityAreLoweredAndShownWithIt) {
  GameData data = ShippedTable();
  SetPara(data, para::kItemCapacity, 15);
  SetPara(data, ItemCountEntry(3), 17);  // chocolates from an older save
  SetPara(data, ItemCountEntry(0), 0);
  // Lies above the capacity of 15 on purpose: it must keep its 21 and be shown without a "/15".
  SetPara(data, ItemCountEntry(6), 21);  // a subject item is not capped
  const ItemRows rows = ItemSettingUp(data);
  EXPECT_TRUE(rows.loweredToCapacity);
  // The lowering is written back to the table, not only shown: 17 becomes 15.
  EXPECT_EQ(data.Para(ItemCountEntry(3)), 15);
  EXPECT_EQ(rows.rows[3], (ItemRowView{"15/15", true}));
  // An empty row still shows the capacity, but its flag is false.
  EXPECT_EQ(rows.rows[0], (ItemRowView{"0/15", false}));
  EXPECT_EQ(data.Para(ItemCountEntry(6)), 21);
  EXPECT_EQ(rows.rows[6], (ItemRowView{"21", true}));
}

struct FillCase {
  const char* name;
  int value;
  int reference;
  bool full;
  float fraction;
};
void PrintTo(const FillCase& row, std::ostream* out) { *out << row.name; }

class BarFills : public ::testing::TestWithParam<FillCase> {};

TEST_P(BarFills, AreFullAtTheReferenceDecidedInWholeNumbers) {
  const FillCase& row = GetParam();
  const BarFill bar{row.value, row.reference};
  // Full and Fraction are checked separately because they may disagree: in the last row the
  // fraction is 1 while the bar is not full.
  EXPECT_EQ(bar.Full(), row.full);
  EXPECT_FLOAT_EQ(bar.Fraction(), row.fraction);
}

// The fraction stays between 0 and 1: 900 of 740 gives 1 and -5 gives 0.
INSTANTIATE_TEST_SUITE_P(
    Table, BarFills,
    ::testing::Values(FillCase{"Half", 370, 740, false, 0.5f},
                      FillCase{"AtTheReference", 740, 740, true, 1.0f},
                      FillCase{"AboveTheReference", 900, 740, true, 1.0f},
                      FillCase{"Negative", -5, 740, false, 0.0f},
                      // As floats both numbers are 16777220, so a float ratio would call this bar full.
                      FillCase{"OneBelowALargeReference", 16777219, 16777220, false, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StudentRows, PreviewTheItemsEntriesAgainstTheRightReference) {
  GameData data = ShippedTable();
  data.Dayinfo[day::kReference] = 140;
  const ItemCatalogue& catalogue = itemtest::ShippedCatalogue().catalogue;
  // Asserted before the item list is indexed, since a catalogue that failed to load might not hold
  // these positions.
  ASSERT_TRUE(itemtest::ShippedCatalogue().Ok());
  // Gives the students 70, 140, 210 and 280. Against the reference of 140, student 0 is half way
  // and student 1 is exactly full.
  for (int s = 0; s < kStudentCount; ++s) SetPara(data, para::SubjectValue(s, 1), 70 + 70 * s);

  // A workbook (nolimit) is measured against the quarter's reference; every row carries student 0's name.
  const auto workbook = UpdateStudentParaValueList(data, catalogue.list.ItemList[kFirstSubjectItem + 1]);
  EXPECT_FALSE(workbook[0].fourValues);
  // Taken from the last row, where a name of that student's own would differ in its source entry
  // from student 0's.
  EXPECT_EQ(workbook[3].subjectName, data.StudentParaList[para::SubjectValue(0, 1)].ParaName);
  EXPECT_EQ(workbook[0].bar, (BarFill{70, 140}));
  EXPECT_FALSE(workbook[0].bar.Full());
  EXPECT_TRUE(workbook[1].bar.Full());
  EXPECT_EQ(workbook[2].subjectValue, "210");

  // A like item shows the student's four interests on four lines.
  for (int k = 0; k < kSubjectCount; ++k) SetPara(data, para::Interest(1, k), 10 + k);
  const auto candy = UpdateStudentParaValueList(data, catalogue.list.ItemList[1]);
  EXPECT_TRUE(candy[1].fourValues);
  // One interest per line in subject order, from the values 10 to 13 set just above.
  EXPECT_EQ(candy[1].likeText, "10\n11\n12\n13");

  // Any other item is measured against 100.
  const auto tea = UpdateStudentParaValueList(data, catalogue.list.ItemList[2]);
  // The quarter's reference is still 140 here, so a 100 shows that this kind of item does not use
  // it.
  EXPECT_EQ(tea[0].bar.reference, 100);
}

}  // namespace
}  // namespace game::items
