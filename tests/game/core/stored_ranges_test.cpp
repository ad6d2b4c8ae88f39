// A saved game whose every int lies at one end of the int range (a damaged device, a hand-edited file):
// loading clamps each value into its range, and every rule that reads the loaded values then runs
// without overflow (the sanitizer build stops at the first signed overflow). The preferences the title
// counts with ("PlayCount", "ResetTime") are clamped where they are read.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/classhours/TalkRules.h"
#include "game/core/Calendar.h"
#include "game/core/NewGame.h"
#include "game/core/StoredKeys.h"
#include "game/core/StoredRanges.h"
#include "game/exams/ExamRules.h"
#include "game/home/WeeklyBookkeeping.h"
#include "game/quests/QuestProgress.h"
#include "tests/fixtures/StoreOnDisk.h"

namespace game {
namespace {

// Every entry a plain number with an authored value for each quarter; a few of each clamped kind.
ParameterList Definitions() {
  ParameterList list = chalkbloom::testing::PlainDefinitions(std::vector<int>(11, 40));
  // Gives each student one entry of either limited kind, beside the plain entries that
  // PlainDefinitions made.
  for (int s = 0; s < kStudentCount; ++s) {
    list.Parameterlist[para::Trust(s)].maxValueType = 0;
    list.Parameterlist[para::Stress(s)].maxValueType = 1;
  }
  return list;
}

// A quest slot of the given type whose every int and every element of its lists is `value`.
QuestSaveData ExtremeSlot(QuestType type, int value) {
  QuestSaveData slot;
  slot.QuestIndex = slot.ObjectLevel = slot.QuestDeadLine = slot.QuestGiver = value;
  slot.Qtype = type;
  slot.Queststatus = QuestStatus::Inprogress;
  // The lists are visited through pointers so that the assignment changes the slot itself. A new
  // int list in QuestSaveData has to be added here to be covered. Two elements let the rules and
  // the checks reach past the first one.
  for (std::vector<int>* list :
       {&slot.TargetIndex, &slot.SubValues, &slot.MainValues, &slot.NowValues, &slot.RewardItemIndex,
        &slot.RewardParaIndex, &slot.RewardDeltaValues, &slot.PenaltyParaIndex, &slot.PenaltyDeltaValues})
    *list = {value, value};
  slot.relatedString = {"k1"};
  return slot;
}

struct Extreme {
  const char* name;
  int value;
  // GoogleTest finds this by argument-dependent lookup and prints the row's name in its messages;
  // without it the parameter would appear as raw bytes.
  friend void PrintTo(const Extreme& row, std::ostream* os) { *os << row.name; }
};

class ExtremeStoredValues : public ::testing::TestWithParam<Extreme> {
 protected:
  // A game on disk whose records, grade reports and counting preferences all hold `value`.
  void SaveExtremeGame(int value) {
    DataManager& store = disk.Store();
    engine::Random random(3);
    // Builds lists of the right sizes first; the lines below then overwrite their values. The
    // fixed seed keeps each run the same.
    InitializeListSetting(store, random);
    for (ParaItems& entry : store.StudentParaList) entry.ParaValue = value;
    store.Dayinfo.assign(6, value);
    // One slot for each of the five quest types used here, so the rules meet extreme numbers in
    // every one. The order matters to the test, which looks into slots 1 and 4 by position.
    store.CurrentQuestList = {ExtremeSlot(QuestType::ClassGrade, value),
                              ExtremeSlot(QuestType::OnePara, value), ExtremeSlot(QuestType::TwoPara, value),
                              ExtremeSlot(QuestType::ClassOrder, value),
                              ExtremeSlot(QuestType::MultyPara, value)};
    store.selectedQuest.QuestID = store.selectedQuest.EventDays = store.selectedQuest.Questgiver = value;
    Objective objective;
    objective.Questlevel = value;
    objective.Mainvalues = {value};
    store.selectedQuest.LevelObjs = {objective};
    store.qcount.assign(kQuestCounterCount, value);
    store.hiddencount.assign(kHiddenQuestCount, HiddenCount{value, value});
    // A fatal assertion needs a function returning void, and it leaves only this helper, not the
    // test that called it.
    ASSERT_TRUE(store.SaveDataAllInOne());
    // Grade reports are records of their own, written separately from the game's main data.
    for (int n = 0; n < kGradeReportCount; ++n)
      store.Saves().Save(keys::GradeReport.At(n).Tag(), std::vector<int>(kGradeReportLength, value),
                         store.settingpre);
    disk.Prefs().SetString("Player", "김하늘");
    // Set by raw name, as are the lines below, so that the extreme number is stored as it is.
    disk.Prefs().SetInt("PlayCount", value);
    disk.Prefs().SetInt("ClassOrder", value);
    store.Saves().Save("ResetTime", value, store.prefsSetting);
    // Comes last: the test then has to load everything from disk, where the clamping takes place.
    disk.Reopen();
  }

  chalkbloom::testing::StoreOnDisk disk{"chalkbloom-extreme", Definitions()};
};

TEST_P(ExtremeStoredValues, AreClampedOnLoadingAndNoRuleOverflows) {
  SaveExtremeGame(GetParam().value);
  // Fetched after the helper has reopened the disk, so it refers to the store that will do the
  // loading.
  DataManager& store = disk.Store();
  ASSERT_TRUE(store.LoadGame());

  const std::vector<int>& date = store.Dayinfo;
  // Year and reference start at 1, the other date fields at 0. A stored INT_MAX must give a year
  // of at most 3, and INT_MIN one of at least 1.
  EXPECT_TRUE(date[day::kYear] >= 1 && date[day::kYear] <= 3) << date[day::kYear];
  EXPECT_TRUE(date[day::kQuarter] >= 0 && date[day::kQuarter] <= calendar::kLastQuarter);
  EXPECT_TRUE(date[day::kMonth] >= 0 && date[day::kMonth] < calendar::kMonthsPerYear);
  EXPECT_TRUE(date[day::kWeek] >= 0 && date[day::kWeek] < calendar::kWeeksPerMonth);
  EXPECT_TRUE(date[day::kDay] >= 0 && date[day::kDay] <= calendar::kWeekend);
  EXPECT_TRUE(date[day::kReference] >= 1 && date[day::kReference] <= kStoredValueLimit);
  for (const ParaItems& entry : store.StudentParaList) {
    // The general limit is symmetric, as plain entries may be negative. The two limited kinds
    // below have tighter bounds: hundred stays within 0 to 100, and stress may not fall below 0.
    EXPECT_LE(std::abs(entry.ParaValue), kStoredValueLimit);
    if (entry.paratype == ParaType::hundred) {
      EXPECT_TRUE(entry.ParaValue >= 0 && entry.ParaValue <= 100);
    }
    if (entry.paratype == ParaType::stress) {
      EXPECT_GE(entry.ParaValue, 0);
    }
  }
  // Samples from each nested structure: a quest's own field, the second element of one of its
  // lists, a level objective and a hidden counter far down its list.
  EXPECT_LE(std::abs(store.CurrentQuestList[1].QuestDeadLine), kStoredValueLimit);
  EXPECT_LE(std::abs(store.CurrentQuestList[4].MainValues[1]), kStoredValueLimit);
  EXPECT_LE(std::abs(store.selectedQuest.LevelObjs[0].Mainvalues[0]), kStoredValueLimit);
  EXPECT_LE(std::abs(store.hiddencount[71].totalCount), kStoredValueLimit);

  // Every rule that reads these values, as the week's screens call them.
  const int quarter = store.Dayinfo[day::kQuarter];
  exam::GradeReportList reports = exam::LoadGradeReports(store, quarter);
  for (int grade : reports[0].totalGrade) EXPECT_TRUE(grade >= 0 && grade <= exam::kWorstGrade) << grade;
  exam::RelatedParaIndexes related{};
  // The table is indexed by subject and then student, while SubjectValue takes the student first.
  for (int k = 0; k < kSubjectCount; ++k)
    for (int s = 0; s < kStudentCount; ++s) related[k][s] = para::SubjectValue(s, k);
  // Works on the reports loaded above, and the quest update after it takes the same reports, so
  // the order of these calls matters.
  exam::SubjectValueCalculate(reports, store, related, store.Dayinfo[day::kReference]);
  exam::QuestValueUpdate(store, reports, quarter);
  UpdateQuestParavalue(store);
  CheckQuestStatus(store);
  // ClassOrder is read by its raw name, so no typed key clamps it on the way and the rule has to
  // cope with the extreme count itself.
  CheckCountQuest(store, disk.Prefs().GetInt("ClassOrder"));
  SucessFailQuestResult(store, 4);
  home::StudentLikeValueIncreaseDecrease(store);
  home::IsItFirstEnter(store);
  EXPECT_FALSE(home::DayinfoText(store.Dayinfo).empty());
  // The result is dropped on purpose: this call is here only to run the rule on the loaded day.
  TalkButtonsShown({1, 1, 1, 1}, store.Dayinfo[day::kDay]);
  EXPECT_FALSE(calendar::DateLine(store.Dayinfo).empty());
  // Two full years of days take the date through each week, month and year change, starting from
  // values already at the edge of their ranges.
  for (int days = 0; days < 2 * calendar::kDayNumbersPerYear; ++days) store.AddOneday();
  store.MakeNextWeekDelayQuest();

  // The title counts runs and give-ups from the stored preferences.
  EXPECT_TRUE(RunNumber(disk.Prefs()) >= 1 && RunNumber(disk.Prefs()) <= kLastRunNumber);
  ForgiveOfferText(store, TitleState::InProgress);
  ForgiveRestart(store);
  // A raw read, so it sees what is stored and not a clamped view. In the INT_MAX run the file
  // began far above this bound, so the check passes only once a value within the range has been
  // written back.
  EXPECT_LE(disk.Prefs().GetInt("PlayCount"), kLastRunNumber);
  // A missing tag counts as 0 here, so only a stored number above 4 fails.
  EXPECT_LE(store.Saves().Load<int>("ResetTime", store.prefsSetting).value_or(0), 4);
}

INSTANTIATE_TEST_SUITE_P(Ends, ExtremeStoredValues,
                         ::testing::Values(Extreme{"HighestInt", INT_MAX}, Extreme{"LowestInt", INT_MIN}),
                         [](const auto& info) { return std::string(info.param.name); });

// Guards against clamping too tightly: values on or inside the limits must come back exactly,
// including both ends of the symmetric range and a counter of -1, which must not be raised to 0.
TEST(StoredRanges, ValuesInsideTheirRangesAreLoadedUnchanged) {
  chalkbloom::testing::StoreOnDisk disk("chalkbloom-in-range", Definitions());
  DataManager& store = disk.Store();
  engine::Random random(3);
  InitializeListSetting(store, random);
  store.Dayinfo = {3, 10, 7, 3, 5, kStoredValueLimit};
  store.StudentParaList[para::SubjectValue(1, 2)].ParaValue = -kStoredValueLimit;
  store.StudentParaList[para::kResearchPoints].ParaValue = kStoredValueLimit;
  store.qcount[0] = -1;
  ASSERT_TRUE(store.SaveDataAllInOne());
  // Copies the data by value before the disk is reopened. The comparisons below ask disk.Store()
  // anew and do not use the earlier reference.
  const GameData saved = store;
  disk.Reopen();
  ASSERT_TRUE(disk.Store().LoadGame());

  EXPECT_EQ(disk.Store().Dayinfo, saved.Dayinfo);
  EXPECT_EQ(disk.Store().StudentParaList, saved.StudentParaList);
  EXPECT_EQ(disk.Store().qcount, saved.qcount);
  EXPECT_EQ(disk.Store().CurrentQuestList, saved.CurrentQuestList);
}

}  // namespace
}  // namespace game
