// The teacher's levels: the experience each level needs, one step per point, the tops of both kinds of
// row, refusals without a point or at the top, and what a row shows.
#include "game/home/TeacherLevels.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/game/home/HomeTestData.h"

namespace game::home {
namespace {

using hometest::ShippedTable;

// Checks the level rules from the bare arithmetic up to whole button presses. NextStep and
// ExperienceNeeded are called with plain numbers, while UpgradeRow and ShowLevelRow work on a
// GameData from ShippedTable, whose StudentParaList holds a row's level and experience in the
// entries that classlevelindex and classExpindex name. Row numbers run through the regular rows
// first and the activity rows after them, and the two kinds differ in experience cap, top level
// and effect text. The press tests set the research points first, then compare the balance, the
// entries and the returned view.
constexpr int kMath = 1;
// Adding 1 gives the activity of index 1, so this row and para::TeacherActivityLevel(1) mean the
// same entry in the tests below.
constexpr int kSecondActivity = kRegularRowCount + 1;

TEST(TeacherLevels, RowsNameTheTeachersLevelAndExperienceEntries) {
  for (int k = 0; k < kRegularRowCount; ++k) {
    EXPECT_EQ(classlevelindex[static_cast<size_t>(k)], para::TeacherLevel(k));
    EXPECT_EQ(classExpindex[static_cast<size_t>(k)], para::TeacherExperience(k));
  }
  // Activities count from 0 again in para while their rows continue after the regular ones, hence
  // the offset on the table side alone.
  for (int a = 0; a < kLevelRowCount - kRegularRowCount; ++a) {
    EXPECT_EQ(classlevelindex[static_cast<size_t>(kRegularRowCount + a)], para::TeacherActivityLevel(a));
    EXPECT_EQ(classExpindex[static_cast<size_t>(kRegularRowCount + a)], para::TeacherActivityExperience(a));
  }
}

// One call of NextStep: the level and experience before the point, and the pair that must come
// back.
struct StepCase {
  const char* name;
  int row;
  LevelStep now;
  LevelStep expected;
};
// GoogleTest finds this overload by argument type and prints the case's name in a failure instead
// of the raw bytes of the struct.
void PrintTo(const StepCase& row, std::ostream* out) { *out << row.name; }
class LevelStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(LevelStepTest, OneStepAddsExperienceAndRaisesTheLevelWhenEnough) {
  EXPECT_EQ(NextStep(GetParam().row, GetParam().now), GetParam().expected);
}

// Reaching the needed experience raises the level and sets experience back to 0: level 5 with 4
// becomes 6 with 0, but with 3 it becomes 5 with 4. Regular level 15 is capped at ten, so 9 is
// enough to rise; an activity at level 15 goes from 10 to 11. That activity level lies beyond the
// top of 10, which NextStep itself does not check.
INSTANTIATE_TEST_SUITE_P(
    Steps, LevelStepTest,
    ::testing::Values(StepCase{"LevelOneNeedsOne", kMath, {1, 0}, {2, 0}},
                      StepCase{"LevelFiveNeedsFive", kMath, {5, 4}, {6, 0}},
                      StepCase{"LevelFiveBeforeItsFifth", kMath, {5, 3}, {5, 4}},
                      StepCase{"LevelFifteenNeedsTen", kMath, {15, 9}, {16, 0}},
                      StepCase{"LevelFifteenBeforeItsTenth", kMath, {15, 8}, {15, 9}},
                      StepCase{"LevelFortyReachesTheTop", kMath, {40, 9}, {41, 0}},
                      StepCase{"ActivityLevelNineNeedsNine", kSecondActivity, {9, 8}, {10, 0}},
                      StepCase{"ActivityLevelFifteenWouldNeedFifteen", kSecondActivity, {15, 10}, {15, 11}},
                      StepCase{"ActivityLevelThreeBeforeItsThird", kSecondActivity, {3, 1}, {3, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TeacherLevels, ExperienceNeededIsCappedAtTenOnlyForRegularRows) {
  // Each triple is row, level, experience needed. Level 11 needs 10 in row 0, while level 12 needs
  // the full 12 in row 4.
  const int cases[][3] = {{0, 1, 1}, {0, 10, 10}, {0, 11, 10}, {3, 40, 10},
                          {4, 1, 1}, {11, 9, 9},  {4, 12, 12}};
  for (const auto& c : cases)
    EXPECT_EQ(ExperienceNeeded(c[0], c[1]), c[2]) << "row " << c[0] << " level " << c[1];
}

struct RefusalCase {
  const char* name;
  int row;
  int points;
  int level;
};
void PrintTo(const RefusalCase& row, std::ostream* out) { *out << row.name; }
class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// Refusal is judged on the whole parameter list, so a point spent or a level touched before the
// refusal would fail the test as well.
TEST_P(RefusalTest, NothingChanges) {
  GameData data = ShippedTable();
  const size_t row = static_cast<size_t>(GetParam().row);
  // The cases at a top hold 3 points, so the top alone can refuse them; the cases without points
  // sit at level 5, below both tops.
  data.StudentParaList[para::kResearchPoints].ParaValue = GetParam().points;
  // A row past the list has no entries of its own to set up.
  if (row < classlevelindex.size()) {
    data.StudentParaList[classlevelindex[row]].ParaValue = GetParam().level;
    data.StudentParaList[classExpindex[row]].ParaValue = 0;
  }
  const std::vector<ParaItems> before = data.StudentParaList;
  EXPECT_FALSE(UpgradeRow(data, GetParam().row).upgraded);
  EXPECT_EQ(data.StudentParaList, before);
}

INSTANTIATE_TEST_SUITE_P(Presses, RefusalTest,
                         ::testing::Values(RefusalCase{"NoPoint", kMath, 0, 5},
                                           RefusalCase{"ANegativeBalance", kSecondActivity, -1, 5},
                                           RefusalCase{"RegularAtItsTop", kMath, 3, 41},
                                           RefusalCase{"ActivityAtItsTop", kSecondActivity, 3, 10},
                                           RefusalCase{"NoSuchRow", kLevelRowCount, 3, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Level 40 needs ten experience, so 9 plus this point reaches 41, the regular top, and experience
// returns to 0.
TEST(TeacherLevels, TheLastRegularStepShowsMaxAndFurtherPressesAreRefused) {
  GameData data = ShippedTable();
  data.StudentParaList[para::kResearchPoints].ParaValue = 3;
  data.StudentParaList[para::TeacherLevel(kMath)].ParaValue = 40;
  data.StudentParaList[para::TeacherExperience(kMath)].ParaValue = 9;
  const UpgradeOutcome outcome = UpgradeRow(data, kMath);
  EXPECT_TRUE(outcome.upgraded);
  EXPECT_EQ(data.Para(para::kResearchPoints), 2);
  EXPECT_EQ(data.Para(para::TeacherLevel(kMath)), 41);
  EXPECT_EQ(data.Para(para::TeacherExperience(kMath)), 0);
  EXPECT_EQ(outcome.view.Subjectname, data.StudentParaList[para::TeacherLevel(kMath)].ParaName + " Lv.41");
  // The success rate grows by 2% a level from 10% at level 1, which gives 8 + 2 * 41 = 90.
  EXPECT_EQ(outcome.view.extraText, "수업성공률 : 90%");
  EXPECT_EQ(outcome.view.SubjectValue, "Max");
  EXPECT_EQ(outcome.view.fill, 1.0f);
  EXPECT_TRUE(outcome.view.atTop);
  // Two points are still left here, so the refusal comes from the top level and the balance must
  // stay at 2.
  EXPECT_FALSE(UpgradeRow(data, kMath).upgraded);
  EXPECT_EQ(data.Para(para::kResearchPoints), 2);
}

// An activity tops out at 10: level 9 needs nine experience, and 8 plus one point completes it.
TEST(TeacherLevels, TheLastActivityStepShowsMaxAndFurtherPressesAreRefused) {
  GameData data = ShippedTable();
  data.StudentParaList[para::kResearchPoints].ParaValue = 1;
  data.StudentParaList[para::TeacherActivityLevel(1)].ParaValue = 9;
  data.StudentParaList[para::TeacherActivityExperience(1)].ParaValue = 8;
  const UpgradeOutcome outcome = UpgradeRow(data, kSecondActivity);
  EXPECT_TRUE(outcome.upgraded);
  EXPECT_EQ(data.Para(para::TeacherActivityLevel(1)), 10);
  EXPECT_EQ(outcome.view.extraText, "수업최대효과 : 10");
  EXPECT_EQ(outcome.view.SubjectValue, "Max");
  EXPECT_TRUE(outcome.view.atTop);
  // The step above used the last point. Without this refill the next press would be refused for
  // lack of points and prove nothing about the top.
  data.StudentParaList[para::kResearchPoints].ParaValue = 5;
  EXPECT_FALSE(UpgradeRow(data, kSecondActivity).upgraded);
  EXPECT_EQ(data.Para(para::kResearchPoints), 5);
}

TEST(TeacherLevels, ARowShowsItsLevelEffectAndExperience) {
  GameData data = ShippedTable();
  struct Case {
    int row;
    int level;
    int experience;
    const char* effect;
    const char* value;
    float fill;
  };
  // Fill is experience over the amount needed: 2 / 5 gives 0.4, and level 15 in a regular row
  // gives 3 / 10 because of the cap. An activity's effect equals its level.
  const Case cases[] = {{0, 1, 0, "수업성공률 : 10%", "0 / 1", 0.0f},
                        {kMath, 5, 2, "수업성공률 : 18%", "2 / 5", 0.4f},
                        {3, 15, 3, "수업성공률 : 38%", "3 / 10", 0.3f},
                        {kSecondActivity, 4, 3, "수업최대효과 : 4", "3 / 4", 0.75f}};
  for (const Case& c : cases) {
    data.StudentParaList[classlevelindex[static_cast<size_t>(c.row)]].ParaValue = c.level;
    data.StudentParaList[classExpindex[static_cast<size_t>(c.row)]].ParaValue = c.experience;
    const LevelRowView view = ShowLevelRow(data, c.row);
    EXPECT_EQ(view.extraText, c.effect) << c.row;
    EXPECT_EQ(view.SubjectValue, c.value) << c.row;
    EXPECT_FLOAT_EQ(view.fill, c.fill) << c.row;
    EXPECT_FALSE(view.atTop) << c.row;
    EXPECT_EQ(view.Subjectname, data.StudentParaList[classlevelindex[static_cast<size_t>(c.row)]].ParaName +
                                    " Lv." + std::to_string(c.level))
        << c.row;
  }
}

TEST(TeacherPoints, SpendingWithoutACheckMayGoNegativeButAnUpgradeNeedsAPoint) {
  GameData data = ShippedTable();
  data.StudentParaList[para::kResearchPoints].ParaValue = 0;
  UseTeacherPointOne(data);
  EXPECT_EQ(data.Para(para::kResearchPoints), -1);
  // The last two arguments are the level and experience to store. With the balance at -1 the call
  // must refuse and leave the balance alone.
  EXPECT_FALSE(UpgradeTeacherLevel(data, para::TeacherLevel(0), para::TeacherExperience(0), 9, 9));
  EXPECT_EQ(data.Para(para::kResearchPoints), -1);
  data.StudentParaList[para::kResearchPoints].ParaValue = 1;
  // One point is enough, and the given 9 and 4 are written as they are, without being worked out
  // from the old level.
  EXPECT_TRUE(UpgradeTeacherLevel(data, para::TeacherLevel(0), para::TeacherExperience(0), 9, 4));
  EXPECT_EQ(data.Para(para::kResearchPoints), 0);
  EXPECT_EQ(data.Para(para::TeacherLevel(0)), 9);
  EXPECT_EQ(data.Para(para::TeacherExperience(0)), 4);
}

}  // namespace
}  // namespace game::home
