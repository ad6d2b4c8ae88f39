// The timetable editor's rules: selection, class-button presses with the double press, the after-school
// "g" rules, random filling, deletes, the teacher quest's restrictions, what the cells show and the plan
// check before the class room.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "game/content/ClassCatalogueLoader.h"
#include "game/planning/TimetableEditor.h"

namespace game {
namespace {

// Exercises the plan editor without a screen or a clock: press times are passed in as numbers. A
// plan is twenty characters, with positions 0 to 11 holding six two-character regular codes, 12 to
// 15 period seven and 16 to 19 period eight, one character per student. Selection picks the period
// or student a press writes to; a quest's restrictions fix, clear or forbid parts of that plan,
// and later presses, deletes and random draws have to respect them. The cell tests look codes up
// in the shipped class catalogue, and the last tests decide whether a plan may be played.
const ClassCodeList& Shipped() {
  static const ClassCatalogueLoadResult loaded =
      LoadClassCatalogue(std::filesystem::path(CHALKBLOOM_TEST_DIR).parent_path() / kClassCatalogueFile);
  return loaded.catalogue;
}

// The value arrays are the rule's input: SubValues come before MainValues here, then the codes.
// The in-progress status lets the rule apply; the test of an empty slot overwrites it.
QuestSaveData Quest(QuestType type, std::vector<int> subValues, std::vector<int> mainValues,
                    std::vector<std::string> related, int index = 5) {
  QuestSaveData slot;
  slot.QuestIndex = index;
  slot.Qtype = type;
  slot.Queststatus = QuestStatus::Inprogress;
  slot.SubValues = std::move(subValues);
  slot.MainValues = std::move(mainValues);
  slot.relatedString = std::move(related);
  return slot;
}

// Period seven reads k, m, e, p for the four students and period eight p, e, m, k, so a shifted or
// swapped block shows at once in a failed comparison.
constexpr const char* kFullPlan = "k1m2e3p1nirekmeppemk";

// ---- Regular class buttons -------------------------------------------------------------------------

struct Press {
  const char* code;
  float time;
};

struct RegularPressCase {
  const char* name;
  // Counted from zero: 2 is the third period, at characters 4 and 5, while 6 and 7 are the
  // after-school periods.
  int period;
  std::vector<Press> presses;
  const char* plan;
  int selectedAfter;
};

// gtest finds this overload beside the type and prints the row's name instead of its raw bytes.
void PrintTo(const RegularPressCase& row, std::ostream* out) { *out << row.name; }

class TimetableRegularPress : public ::testing::TestWithParam<RegularPressCase> {};

TEST_P(TimetableRegularPress, WritesTheSelectedPeriodAndMovesOnADoublePress) {
  TimetableEditor editor;
  editor.SelectPeriod(GetParam().period);
  for (const Press& press : GetParam().presses) editor.OnClickClassInputButton(press.code, press.time);
  EXPECT_EQ(editor.currentTimetable, GetParam().plan);
  EXPECT_EQ(editor.tableindex, GetParam().selectedAfter);
}

// A gap of 0.3 counts as a double press; 0.41 and 0.5 do not. The first press writes the code, and
// the second moves the selection from 2 to 3. In the triple press, m2 at 10.3 therefore lands at
// characters 6 and 7, and the selection stays at 3 because that press counts as a first one. An
// unknown code, a one-character code and 00 all leave the plan alone.
INSTANTIATE_TEST_SUITE_P(
    Presses, TimetableRegularPress,
    ::testing::Values(
        RegularPressCase{
            "DoublePressWithinTheWindow", 2, {{"m2", 10.0f}, {"m2", 10.3f}}, "0000m200000000000000", 3},
        RegularPressCase{"PressesTooFarApart", 2, {{"m2", 10.0f}, {"m2", 10.5f}}, "0000m200000000000000", 2},
        RegularPressCase{"JustPastTheWindow", 2, {{"m2", 10.0f}, {"m2", 10.41f}}, "0000m200000000000000", 2},
        RegularPressCase{"TwoDifferentCodesAreTwoSinglePresses",
                         2,
                         {{"m2", 10.0f}, {"k1", 10.1f}},
                         "0000k100000000000000",
                         2},
        // After a double press the last press is forgotten: the third
        // quick press is a single one.
        RegularPressCase{"ThirdQuickPressWritesTheNextPeriodOnly",
                         2,
                         {{"m2", 10.0f}, {"m2", 10.2f}, {"m2", 10.3f}},
                         "0000m2m2000000000000",
                         3},
        RegularPressCase{
            "UnknownCodeIsIgnored", 0, {{"zz", 1.0f}, {"k", 1.1f}, {"00", 1.2f}}, "00000000000000000000", 0},
        RegularPressCase{"DoublePressOnTheSixthPeriodOpensPeriodSeven",
                         5,
                         {{"re", 3.0f}, {"re", 3.1f}},
                         "0000000000re00000000",
                         6}));

TEST(TimetableEditorPress, ExcludedCodeDoesNothing) {
  TimetableEditor editor;
  editor.ApplyQuestRestrictions(Quest(QuestType::ExceptClass, {1}, {0}, {"k1"}), 1);
  EXPECT_EQ(editor.OnClickClassInputButton("k1", 1.0f), PressOutcome::ignored);
  // A new editor has its first period selected, so the accepted k2 lands at the front of the plan
  // while the excluded k1 left no trace.
  EXPECT_EQ(editor.OnClickClassInputButton("k2", 1.0f), PressOutcome::written);
  EXPECT_EQ(editor.currentTimetable, "k2000000000000000000");
}

// ---- Selection ---------------------------------------------------------------------------------------

struct SelectionCase {
  const char* name;
  int studentBefore;
  int period;
  int studentAfter;
};

void PrintTo(const SelectionCase& row, std::ostream* out) { *out << row.name; }

class TimetablePeriodSelection : public ::testing::TestWithParam<SelectionCase> {};

// The student selection keeps its student and moves to the chosen after-school period; a selection
// that is already in that period stays (it never leaves 12–19).
TEST_P(TimetablePeriodSelection, KeepsTheStudentInTheChosenAfterSchoolPeriod) {
  TimetableEditor editor;
  // SelectStudent also sets the period that goes with the position, so it runs first and
  // SelectPeriod then starts from a known student.
  editor.SelectStudent(GetParam().studentBefore);
  editor.SelectPeriod(GetParam().period);
  EXPECT_EQ(editor.studentindex, GetParam().studentAfter);
  EXPECT_EQ(editor.tableindex, GetParam().period);
  EXPECT_TRUE(editor.ExtraPanelsShown());
  // The selected extra period is counted from one: index 6 reads as 7.
  EXPECT_EQ(editor.SelectedExtraPeriod(), GetParam().period + 1);
}

// Period eight lies four positions after period seven: 17 becomes 13 and 14 becomes 18, while 12,
// 16 and 19 stay because they already lie in the chosen period.
INSTANTIATE_TEST_SUITE_P(Periods, TimetablePeriodSelection,
                         ::testing::Values(SelectionCase{"FirstStudentToPeriodSeven", 12, 6, 12},
                                           SelectionCase{"PeriodEightToPeriodSeven", 17, 6, 13},
                                           SelectionCase{"PeriodSevenToPeriodEight", 14, 7, 18},
                                           SelectionCase{"LastStudentStaysInPeriodEight", 19, 7, 19},
                                           SelectionCase{"FirstStudentPeriodEightStays", 16, 7, 16}));

TEST(TimetableEditorSelection, StudentPositionIsClampedAndCarriesItsPeriod) {
  TimetableEditor editor;
  EXPECT_EQ(editor.studentindex, 12);
  // Position 23 lies past the end and is held at 19, the last student in period eight, so the
  // period reads 8 at index 7.
  editor.SelectStudent(23);
  EXPECT_EQ(editor.studentindex, 19);
  EXPECT_EQ(editor.SelectedExtraPeriod(), 8);
  EXPECT_EQ(editor.tableindex, 7);
  editor.SelectStudent(14);
  EXPECT_EQ(editor.SelectedExtraPeriod(), 7);
  // A regular period hides the after-school panels but leaves the student at 14, ready for the
  // next after-school selection.
  editor.SelectPeriod(3);
  EXPECT_FALSE(editor.ExtraPanelsShown());
  EXPECT_EQ(editor.studentindex, 14);
}

// ---- After-school buttons ----------------------------------------------------------------------------

struct ExtraPressCase {
  const char* name;
  const char* start;
  // A position in the plan from 12 to 19, not a student number: 13 and 17 are the same student in
  // periods seven and eight.
  int position;
  std::vector<Press> presses;
  const char* plan;
  int studentAfter;
};

void PrintTo(const ExtraPressCase& row, std::ostream* out) { *out << row.name; }

class TimetableExtraPress : public ::testing::TestWithParam<ExtraPressCase> {};

TEST_P(TimetableExtraPress, FollowsTheGoingHomeRulesAndMovesOnADoublePress) {
  TimetableEditor editor;
  editor.LoadPlan(GetParam().start);
  editor.SelectStudent(GetParam().position);
  for (const Press& press : GetParam().presses) editor.OnClickExtraClassInputButton(press.code, press.time);
  EXPECT_EQ(editor.currentTimetable, GetParam().plan);
  EXPECT_EQ(editor.studentindex, GetParam().studentAfter);
}

constexpr const char* kEmpty = "00000000000000000000";

// Pressing g at 13 writes 17 as well, since a student who went home cannot study an hour later.
// Pressing k at 17 then leaves the g there; pressing m at 13 changes 13 while 17 keeps its g. A
// double press goes through the hours before the students: 14 moves to 18 (plus 4), 16 moves to 13
// (minus 4, plus 1), and 19 has no next position.
INSTANTIATE_TEST_SUITE_P(
    Presses, TimetableExtraPress,
    ::testing::Values(
        ExtraPressCase{"GoingHomeInPeriodSevenAlsoLeavesPeriodEight",
                       kEmpty,
                       13,
                       {{"g", 1.0f}},
                       "0000000000000g000g00",
                       13},
        ExtraPressCase{"APeriodEightSubjectAfterGoingHomeStaysHome",
                       "0000000000000g000g00",
                       17,
                       {{"k", 1.0f}},
                       "0000000000000g000g00",
                       17},
        ExtraPressCase{
            "APeriodEightSubjectWithoutGoingHome", kEmpty, 17, {{"k", 1.0f}}, "00000000000000000k00", 17},
        ExtraPressCase{"StayingAfterGoingHomeIsWrittenInPeriodSeven",
                       "0000000000000g000g00",
                       13,
                       {{"m", 1.0f}},
                       "0000000000000m000g00",
                       13},
        ExtraPressCase{"DoublePressInPeriodSevenMovesToPeriodEight",
                       kEmpty,
                       14,
                       {{"e", 1.0f}, {"e", 1.2f}},
                       "00000000000000e00000",
                       18},
        ExtraPressCase{"DoublePressInPeriodEightMovesToTheNextStudent",
                       kEmpty,
                       16,
                       {{"p", 1.0f}, {"p", 1.2f}},
                       "0000000000000000p000",
                       13},
        ExtraPressCase{"DoublePressOnTheLastPositionStays",
                       kEmpty,
                       19,
                       {{"k", 1.0f}, {"k", 1.2f}},
                       "0000000000000000000k",
                       19},
        ExtraPressCase{"SlowPressesStay", kEmpty, 14, {{"e", 1.0f}, {"e", 1.5f}}, "00000000000000e00000", 14},
        ExtraPressCase{"ARegularCodeIsIgnored", kEmpty, 12, {{"k1", 1.0f}, {"0", 1.1f}}, kEmpty, 12}));

// ---- Random filling ----------------------------------------------------------------------------------

// For many seeds and starting plans: nothing empty is left, every cell holds an allowed code, and no
// student goes home in period 7 while studying in period 8.
TEST(TimetableEditorRandom, FillsEverythingAndKeepsTheGoingHomeRule) {
  // The starts mix empty and planned cells. In the second, g at 12 forces g into the empty 16; in
  // the third, 12 is empty while 16 already holds k, so drawing g for 12 would break the rule.
  const std::vector<std::string> starts{kEmpty, "k1000000re00g0k00000", "00000000000000m0k0p0",
                                        "00000000000000000g00"};
  for (const std::string& start : starts) {
    for (uint64_t seed = 0; seed < 300; ++seed) {
      engine::Random random(seed);
      TimetableEditor editor;
      editor.LoadPlan(start);
      editor.RandomFilling(random);
      const std::string& plan = editor.currentTimetable;
      ASSERT_EQ(plan.size(), 20u);
      ASSERT_EQ(plan.find('0'), std::string::npos) << start << " seed " << seed << ": " << plan;
      for (size_t period = 0; period < 6; ++period) {
        // A period that was planned from the start is exempt; an empty one must receive a code
        // that stands exactly once in the initial list.
        ASSERT_TRUE(start.compare(2 * period, 2, "00") != 0 ||
                    std::count(TimetableEditor::InitialRegularCodes().begin(),
                               TimetableEditor::InitialRegularCodes().end(), plan.substr(2 * period, 2)) == 1)
            << plan;
      }
      // Compares the same student in both hours, 12 with 16 up to 15 with 19.
      for (size_t at = 12; at < 16; ++at) {
        ASSERT_FALSE(plan[at] == 'g' && plan[at + 4] != 'g') << start << " seed " << seed << ": " << plan;
      }
    }
  }
}

TEST(TimetableEditorRandom, DrawsInPlanOrderAndKeepsWhatIsPlanned) {
  engine::Random random;
  // Six regular draws (positions in the list), then 12–15, then 16–19 except after a "g".
  for (double value : {0, 22, 12, 3, 15, 9}) random.Script(value);
  // These values are indexes into the after-school codes k, m, e, p, g, so 4 sends the first
  // student home.
  for (double value : {4, 0, 1, 2}) random.Script(value);  // g k m e for positions 12–15
  // Three draws instead of four: 16 is set to g without a draw, which makes 6 + 4 + 3 = 13
  // scripted values in all.
  for (double value : {3, 3, 0}) random.Script(value);     // 17, 18, 19 (16 follows the "g" of 12)
  TimetableEditor editor;
  editor.LoadPlan("00000000000000000000");
  editor.RandomFilling(random);
  EXPECT_EQ(editor.currentTimetable, "k1lmrem1nip1gkmegppk");
  // Nothing left over means that the filling made no fewer draws than expected; an extra draw for
  // position 16 would have shifted the codes after it.
  EXPECT_EQ(random.ScriptedLeft(), 0u);
}

TEST(TimetableEditorRandom, NeverDrawsAnExcludedAfterSchoolCode) {
  for (uint64_t seed = 0; seed < 200; ++seed) {
    engine::Random random(seed);
    TimetableEditor editor;
    // The sub value 0 makes the quest exclude an after-school code; with g gone from the list, a
    // draw cannot send anybody home.
    editor.ApplyQuestRestrictions(Quest(QuestType::ExceptClass, {0}, {0}, {"g"}), 2);
    editor.RandomFilling(random);
    // The search covers the regular codes too, so it holds as long as those contain neither 0 nor
    // g.
    ASSERT_EQ(editor.currentTimetable.find_first_of("0g"), std::string::npos) << editor.currentTimetable;
  }
}

// ---- Deletes -----------------------------------------------------------------------------------------

struct DeleteCase {
  const char* name;
  int period;
  const char* plan;
};

void PrintTo(const DeleteCase& row, std::ostream* out) { *out << row.name; }

class TimetableDeleteSelected : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(TimetableDeleteSelected, ClearsOnlyTheSelectedPeriod) {
  TimetableEditor editor;
  editor.LoadPlan(kFullPlan);
  editor.SelectPeriod(GetParam().period);
  editor.DeleteSeleted();
  EXPECT_EQ(editor.currentTimetable, GetParam().plan);
}

// A regular period loses its two characters; an after-school period loses four, one for each
// student: 12 to 15 for period seven and 16 to 19 for period eight.
INSTANTIATE_TEST_SUITE_P(Periods, TimetableDeleteSelected,
                         ::testing::Values(DeleteCase{"FirstPeriod", 0, "00m2e3p1nirekmeppemk"},
                                           DeleteCase{"SixthPeriod", 5, "k1m2e3p1ni00kmeppemk"},
                                           DeleteCase{"PeriodSeven", 6, "k1m2e3p1nire0000pemk"},
                                           DeleteCase{"PeriodEight", 7, "k1m2e3p1nirekmep0000"}));

TEST(TimetableEditorDelete, DeleteAllEmptiesThePlan) {
  TimetableEditor editor;
  editor.LoadPlan(kFullPlan);
  editor.DeleteAll();
  EXPECT_EQ(editor.currentTimetable, kEmpty);
}

TEST(TimetableEditorLoad, PlanOfTheWrongLengthBecomesEmpty) {
  // The lengths are 0, 4 and 21: a plan is neither padded nor cut to fit.
  for (const char* plan : {"", "k1m2", "k1m2e3p1nirekmeppemkk"}) {
    TimetableEditor editor;
    editor.LoadPlan(plan);
    EXPECT_EQ(editor.currentTimetable, kEmpty) << plan;
  }
}

// ---- TimetableRestrictionCases
// ------------------------------------------------------------------------------------

struct RestrictionCase {
  const char* name;
  QuestSaveData quest;
  // Monday is 0 and the weekend rows use 5 and 6; the number is also the index into a MustClass
  // quest's day flags.
  int weekday;
  const char* start;
  const char* plan;
  // Tells whether periods are fixed on this day, not whether the quest is of the MustClass type.
  bool mustclass;
  std::vector<std::string> disabled;
  // Separate from whether the plan changed: on a free Tuesday the plan stays the same, yet the
  // store is told to take it.
  bool storeTakesPlan;
};

void PrintTo(const RestrictionCase& row, std::ostream* out) { *out << row.name; }

class TimetableRestrictionCases : public ::testing::TestWithParam<RestrictionCase> {};

TEST_P(TimetableRestrictionCases, ShapeTheDaysPlan) {
  const RestrictionCase& row = GetParam();
  TimetableEditor editor;
  editor.LoadPlan(row.start);
  const RestrictionResult result = editor.ApplyQuestRestrictions(row.quest, row.weekday);
  EXPECT_EQ(editor.currentTimetable, row.plan);
  EXPECT_EQ(editor.currentTimetable.size(), 20u);
  EXPECT_EQ(editor.mustclass, row.mustclass);
  EXPECT_EQ(result.disabledCodes, row.disabled);
  // Converting one side to a string makes this a comparison of characters; planChanged must be
  // true exactly when the two texts differ.
  EXPECT_EQ(result.planChanged, std::string(row.start) != row.plan);
  EXPECT_EQ(result.storeTakesPlan, row.storeTakesPlan);
}

// SubValues 2 and 3 are the first and last fixed period, and MainValues flags Monday and
// Wednesday. The code pairs fill the range in order: m2 goes to characters 4 and 5, k1 to 6 and 7.
const QuestSaveData kMustTwoPeriods = Quest(QuestType::MustClass, {2, 3}, {1, 0, 1, 0, 0}, {"m2k1"});

// In numbers, rek2e for periods 4 to 5 writes re at 8 and k2 at 10 and drops the lone e; p3k1m1
// from period 5 writes p3 at 10 and stops there. The range 6 to 7 covers the after-school block,
// where a single g becomes eight. Excluding the after-school k empties positions 12, 14, 17 and 19
// but not the k of k1. An Event quest fills all twenty characters with v on Monday, and on Tuesday
// or at the weekend it turns each v back into 0.
INSTANTIATE_TEST_SUITE_P(
    Quests, TimetableRestrictionCases,
    ::testing::Values(
        RestrictionCase{
            "MustClassOnAFixedMonday", kMustTwoPeriods, 0, kFullPlan, "k1m2m2k1nirekmeppemk", true, {}, true},
        RestrictionCase{
            "MustClassOnAFixedWednesday", kMustTwoPeriods, 2, kEmpty, "0000m2k1000000000000", true, {}, true},
        RestrictionCase{
            "MustClassOnAFreeTuesdayKeepsThePlan", kMustTwoPeriods, 1, kFullPlan, kFullPlan, false, {}, true},
        RestrictionCase{"MustClassFreeDayClearsEventMarks",
                        kMustTwoPeriods,
                        1,
                        "k1m2e3p1nirevvvvvvvv",
                        "k1m2e3p1nire00000000",
                        false,
                        {},
                        true},
        RestrictionCase{"MustClassWeekendClearsEventMarks",
                        kMustTwoPeriods,
                        5,
                        "k1m2e3p1nirevvvvvvvv",
                        "k1m2e3p1nire00000000",
                        false,
                        {},
                        true},
        // An odd code string writes only whole pairs; the rest of the plan keeps its length.
        RestrictionCase{"MustClassOddCodesWriteWholePairsOnly",
                        Quest(QuestType::MustClass, {4, 5}, {1, 1, 1, 1, 1}, {"rek2e"}),
                        3,
                        kFullPlan,
                        "k1m2e3p1rek2kmeppemk",
                        true,
                        {},
                        true},
        // Codes beyond the sixth period never spill into the after-school block.
        RestrictionCase{"MustClassNeverWritesPastPeriodSix",
                        Quest(QuestType::MustClass, {5, 7}, {1, 1, 1, 1, 1}, {"p3k1m1"}),
                        3,
                        kFullPlan,
                        "k1m2e3p1nip3kmeppemk",
                        true,
                        {},
                        true},
        RestrictionCase{"MustClassCodesBeyondTheFixedRangeAreNotWritten",
                        Quest(QuestType::MustClass, {1, 1}, {1, 1, 1, 1, 1}, {"p3k1"}),
                        4,
                        kEmpty,
                        "00p30000000000000000",
                        true,
                        {},
                        true},
        RestrictionCase{"MustClassAfterSchoolGoingHome",
                        Quest(QuestType::MustClass, {6, 7}, {0, 0, 0, 0, 1}, {"g"}),
                        4,
                        kFullPlan,
                        "k1m2e3p1niregggggggg",
                        true,
                        {},
                        true},
        RestrictionCase{"MustClassAfterSchoolEvent",
                        Quest(QuestType::MustClass, {6, 7}, {0, 0, 0, 0, 1}, {"vvvvvvvv"}),
                        4,
                        kEmpty,
                        "000000000000vvvvvvvv",
                        true,
                        {},
                        true},
        // Arrays too short for what the rule reads: the rule does not apply (and nothing is read past them).
        RestrictionCase{"MustClassDayFlagMissing",
                        Quest(QuestType::MustClass, {2, 3}, {1, 1}, {"m2k1"}),
                        3,
                        kEmpty,
                        kEmpty,
                        false,
                        {},
                        true},
        RestrictionCase{"MustClassLastPeriodMissing",
                        Quest(QuestType::MustClass, {2}, {1, 1, 1, 1, 1}, {"m2k1"}),
                        0,
                        kEmpty,
                        kEmpty,
                        false,
                        {},
                        true},
        RestrictionCase{"MustClassCodesMissing",
                        Quest(QuestType::MustClass, {2, 3}, {1, 1, 1, 1, 1}, {}),
                        0,
                        kEmpty,
                        kEmpty,
                        false,
                        {},
                        true},
        RestrictionCase{"ExceptRegularClearsEveryExcludedCode",
                        Quest(QuestType::ExceptClass, {1}, {0}, {"k1", "ni"}),
                        2,
                        "k1m2k1p1nirekmeppemk",
                        "00m200p100rekmeppemk",
                        false,
                        {"k1", "ni"},
                        true},
        RestrictionCase{"ExceptAfterSchoolClearsItsPositions",
                        Quest(QuestType::ExceptClass, {0}, {0}, {"k"}),
                        2,
                        "k1m2e3p1nirekmkppkmk",
                        "k1m2e3p1nire0m0pp0m0",
                        false,
                        {"k"},
                        true},
        RestrictionCase{"ExceptWithoutSubValuesDoesNotApply",
                        Quest(QuestType::ExceptClass, {}, {0}, {"k1"}),
                        2,
                        kFullPlan,
                        kFullPlan,
                        false,
                        {},
                        false},
        RestrictionCase{"ExceptWithoutCodesDoesNotApply",
                        Quest(QuestType::ExceptClass, {1}, {0}, {}),
                        2,
                        kFullPlan,
                        kFullPlan,
                        false,
                        {},
                        false},
        RestrictionCase{"EventMondayBlocksTheDay",
                        Quest(QuestType::Event, {0}, {0}, {"test"}),
                        0,
                        kFullPlan,
                        "vvvvvvvvvvvvvvvvvvvv",
                        false,
                        {},
                        true},
        RestrictionCase{"EventTuesdayClearsTheMarks",
                        Quest(QuestType::Event, {0}, {0}, {"test"}),
                        1,
                        "vvvvvvvvvvvvvvvvvvvv",
                        kEmpty,
                        false,
                        {},
                        true},
        RestrictionCase{"EventWeekendClearsTheMarks",
                        Quest(QuestType::Event, {0}, {0}, {"test"}),
                        6,
                        "k1m2e3p1nirevvvvpemk",
                        "k1m2e3p1nire0000pemk",
                        false,
                        {},
                        true},
        RestrictionCase{"OtherQuestTypesLeaveThePlan",
                        Quest(QuestType::OnePara, {10}, {0}, {"test"}),
                        0,
                        "k1m2e3p1nirevvvvpemk",
                        "k1m2e3p1nirevvvvpemk",
                        false,
                        {},
                        false}));

TEST(TimetableEditorRestrictions, AnEmptySlotRestrictsNothing) {
  TimetableEditor editor;
  QuestSaveData slot = Quest(QuestType::Event, {0}, {0}, {"test"});
  // The quest data stay complete and the day is Monday, so the status alone stops the rule that
  // would otherwise fill the plan with v.
  slot.Queststatus = QuestStatus::none;
  editor.LoadPlan(kFullPlan);
  const RestrictionResult result = editor.ApplyQuestRestrictions(slot, 0);
  EXPECT_EQ(editor.currentTimetable, kFullPlan);
  EXPECT_FALSE(result.storeTakesPlan);
}

TEST(TimetableEditorRestrictions, FixedPeriodsCannotBeChanged) {
  TimetableEditor editor;
  editor.ApplyQuestRestrictions(kMustTwoPeriods, 0);
  // Period 3 is the second fixed one and holds k1; the press, the single delete and the full
  // delete all have to leave it alone. Period 4 beside it is free, so re is written there.
  editor.SelectPeriod(3);
  editor.OnClickClassInputButton("re", 1.0f);
  EXPECT_EQ(editor.currentTimetable, "0000m2k1000000000000");
  editor.DeleteSeleted();
  EXPECT_EQ(editor.currentTimetable, "0000m2k1000000000000");
  editor.DeleteAll();
  EXPECT_EQ(editor.currentTimetable, "0000m2k1000000000000");
  editor.SelectPeriod(4);
  editor.OnClickClassInputButton("re", 2.0f);
  EXPECT_EQ(editor.currentTimetable, "0000m2k1re0000000000");
}

TEST(TimetableEditorRestrictions, FixedAfterSchoolBlockCannotBeChanged) {
  TimetableEditor editor;
  editor.ApplyQuestRestrictions(Quest(QuestType::MustClass, {6, 7}, {1, 1, 1, 1, 1}, {"g"}), 0);
  // Both ways into the block are tried: a press at student position 13 and a delete of the whole
  // of period eight.
  editor.SelectStudent(13);
  editor.OnClickExtraClassInputButton("k", 1.0f);
  editor.SelectPeriod(7);
  editor.DeleteSeleted();
  EXPECT_EQ(editor.currentTimetable, "000000000000gggggggg");
}

TEST(TimetableEditorRestrictions, EachOpeningStartsFromTheCompleteLists) {
  TimetableEditor editor;
  editor.ApplyQuestRestrictions(Quest(QuestType::ExceptClass, {1}, {0}, {"k1"}), 1);
  // Excluding g the second time has to bring k1 back: restrictions replace one another and do not
  // add up.
  editor.ApplyQuestRestrictions(Quest(QuestType::ExceptClass, {0}, {0}, {"g"}), 1);
  EXPECT_EQ(editor.regularcodelist, TimetableEditor::InitialRegularCodes());
  EXPECT_EQ(editor.extrastudysubcode, (std::vector<std::string>{"k", "m", "e", "p"}));
  editor.ApplyQuestRestrictions(kMustTwoPeriods, 0);
  // Tuesday is not flagged, so the range fixed for Monday has to be released, or the press on
  // period 2 below would be refused.
  editor.ApplyQuestRestrictions(kMustTwoPeriods, 1);
  EXPECT_FALSE(editor.mustclass);
  editor.SelectPeriod(2);
  editor.OnClickClassInputButton("re", 1.0f);
  EXPECT_EQ(editor.currentTimetable.substr(4, 2), "re");
}

// ---- Cells -------------------------------------------------------------------------------------------

class TimetableCells : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so the unchecked indexing in Entry
  // is not reached with a catalogue of another size.
  void SetUp() override { ASSERT_EQ(Shipped().ClassList.size(), static_cast<size_t>(classpos::kCount)); }
  static const ClassCodeItem& Entry(int position) {
    return Shipped().ClassList[static_cast<size_t>(position)];
  }
};

TEST_F(TimetableCells, NormalCellsShowTheirEntryAndPeriod) {
  TimetableEditor editor;
  // The plan holds one case per row: zz is unknown and shows as empty, the four planned students
  // of period seven give y1, and the 0 at position 18 makes all of period eight show as empty.
  editor.LoadPlan("k2zz00000000kmgpkm0p");
  const struct {
    int period;
    const char* code;
    const char* periodText;
  } rows[] = {
      {0, "k2", "1교시"}, {1, "00", "2교시"}, {2, "00", "3교시"}, {6, "y1", "7교시"}, {7, "00", "8교시"}};
  for (const auto& row : rows) {
    const TimetableCell cell = editor.PeriodCell(Shipped(), row.period);
    // The cell names its own catalogue entry, and its text and colours are compared with that
    // entry, so the expectations follow the shipped content.
    const ClassCodeItem& entry = Entry(cell.catalogueIndex);
    EXPECT_EQ(entry.ClassCode, row.code) << row.period;
    EXPECT_EQ(cell.name, entry.ClassName);
    EXPECT_EQ(cell.icon, entry.IconSprite);
    EXPECT_EQ(cell.background, entry.ClassColor);
    EXPECT_EQ(cell.iconTint, kCellIconTint);
    EXPECT_EQ(cell.periodText, row.periodText);
    EXPECT_FALSE(cell.questStyle);
  }
  // An unknown regular code shows the empty regular cell.
  EXPECT_EQ(editor.PeriodCell(Shipped(), 1).catalogueIndex, classpos::kEmptyRegular);
}

TEST_F(TimetableCells, StudentPositionsShowTheirAfterSchoolEntry) {
  TimetableEditor editor;
  // The x at 14 is no after-school code and the 0 at 15 is an empty one; both end at the same
  // empty entry.
  editor.LoadPlan("000000000000kgx00000");
  EXPECT_EQ(Entry(editor.ExtraCell(Shipped(), 12).catalogueIndex).ClassCode, "k");
  EXPECT_EQ(editor.ExtraCell(Shipped(), 13).name, "귀가");
  EXPECT_EQ(editor.ExtraCell(Shipped(), 14).catalogueIndex, classpos::kEmptyExtra);
  EXPECT_EQ(editor.ExtraCell(Shipped(), 15).catalogueIndex, classpos::kEmptyExtra);
  EXPECT_TRUE(editor.ExtraCell(Shipped(), 12).periodText.empty());
}

TEST_F(TimetableCells, FixedPeriodsAreDrawnInTheQuestStyle) {
  TimetableEditor editor;
  editor.ApplyQuestRestrictions(kMustTwoPeriods, 0);
  // Index 3 holds the k1 of m2k1 and is shown as the fourth period with the quest mark; index 4
  // lies just outside the fixed range.
  const TimetableCell fixed = editor.PeriodCell(Shipped(), 3);
  EXPECT_TRUE(fixed.questStyle);
  EXPECT_EQ(fixed.background, kQuestCellColor);
  EXPECT_EQ(fixed.name, "국어 기초");
  EXPECT_EQ(fixed.periodText, "4교시 Quest");
  EXPECT_FALSE(editor.PeriodCell(Shipped(), 4).questStyle);
  EXPECT_EQ(editor.PeriodCell(Shipped(), 4).periodText, "5교시");
}

TEST_F(TimetableCells, FixedAfterSchoolBlocksShowTheirPeriodEntries) {
  const struct {
    const char* codes;
    // Expected catalogue positions for periods seven and eight; event marks lead to their own pair
    // of entries.
    int first;
    int second;
  } rows[] = {{"g", classpos::kFirstExtraPeriod, classpos::kSecondExtraPeriod},
              {"vvvvvvvv", classpos::kFirstExtraPeriodEvent, classpos::kSecondExtraPeriodEvent}};
  for (const auto& row : rows) {
    TimetableEditor editor;
    editor.ApplyQuestRestrictions(Quest(QuestType::MustClass, {6, 7}, {1, 1, 1, 1, 1}, {row.codes}), 0);
    const TimetableCell seventh = editor.PeriodCell(Shipped(), 6);
    const TimetableCell eighth = editor.PeriodCell(Shipped(), 7);
    EXPECT_TRUE(seventh.questStyle && eighth.questStyle) << row.codes;
    EXPECT_EQ(seventh.catalogueIndex, row.first) << row.codes;
    EXPECT_EQ(eighth.catalogueIndex, row.second) << row.codes;
    EXPECT_EQ(eighth.name, Entry(row.second).ClassName);
    EXPECT_EQ(eighth.periodText, "8교시 Quest");
    EXPECT_FALSE(editor.PeriodCell(Shipped(), 0).questStyle);
  }
}

// ---- Plan check --------------------------------------------------------------------------------------

struct CheckCase {
  const char* name;
  const char* plan;
  QuestSaveData quest;
  bool valid;
};

void PrintTo(const CheckCase& row, std::ostream* out) { *out << row.name; }

class TimetablePlanCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(TimetablePlanCheck, AcceptsOnlyAPlayablePlan) {
  TimetableEditor editor;
  // The order matters: restrictions applied after loading would already have removed ni from the
  // plan, and the editor would no longer hold the excluded code when the check runs.
  editor.ApplyQuestRestrictions(GetParam().quest, 1);
  editor.LoadPlan(GetParam().plan);
  EXPECT_EQ(editor.ValidTimeTableCheck(GetParam().plan, GetParam().quest), GetParam().valid);
  // A refused plan is emptied as a whole, even when a single character was wrong.
  EXPECT_EQ(editor.currentTimetable, GetParam().valid ? GetParam().plan : kEmpty);
}

const QuestSaveData kNoQuest;
// With this quest the after-school part is not checked, so vvvv00x0 passes, but an empty fifth
// period still fails.
const QuestSaveData kTalkEvent = Quest(QuestType::Free, {0}, {0}, {"test"}, 83);

// Examples of refusal: k4 in the fourth period is no known code, a 0 at position 14 leaves one
// student unplanned, ni is forbidden by the quest in an otherwise complete plan, and twelve
// characters lack the after-school part.
INSTANTIATE_TEST_SUITE_P(
    Plans, TimetablePlanCheck,
    ::testing::Values(
        CheckCase{"Complete", kFullPlan, kNoQuest, true},
        CheckCase{"GoingHome", "k1m2e3p1nirekgeppgmk", kNoQuest, true},
        CheckCase{"EmptyPeriod", "k1m2e300nirekmeppemk", kNoQuest, false},
        CheckCase{"UnknownRegularCode", "k1m2e3k4nirekmeppemk", kNoQuest, false},
        CheckCase{"EmptyAfterSchool", "k1m2e3p1nirekm0ppemk", kNoQuest, false},
        CheckCase{"EventMarksWithoutTheTalkEvent", "k1m2e3p1nirevvvvvvvv", kNoQuest, false},
        CheckCase{"TalkEventAcceptsAnyAfterSchoolBlock", "k1m2e3p1nirevvvv00x0", kTalkEvent, true},
        CheckCase{"TalkEventStillNeedsTheRegularPeriods", "k1m2e3p100revvvvvvvv", kTalkEvent, false},
        CheckCase{"ExcludedCode", kFullPlan, Quest(QuestType::ExceptClass, {1}, {0}, {"ni"}), false},
        CheckCase{"WrongLength", "k1m2e3p1nire", kNoQuest, false}));

}  // namespace
}  // namespace game
