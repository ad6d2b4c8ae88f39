// Quest progress: the day number deadlines are counted in, the refresh of progress values, the
// completion rule of each type against the deadline, the grade quest left to the exam, the class count
// of class-order quests in whole cells, damaged slots, and parameter changes with their displayed values.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/quests/QuestProgress.h"
#include "tests/game/quests/QuestTestData.h"

namespace game {
namespace {

using testdata::Set;
using testdata::Table;

// Dayinfo of the day number month · 28 + week · 7 + day.
void SetDay(GameData& data, int month, int week, int dayOfWeek) {
  data.Dayinfo = {2, 3, month, week, dayOfWeek, 100};
}

QuestSaveData StudentQuest(QuestType type, int deadline) {
  QuestSaveData quest;
  quest.QuestIndex = 25;
  quest.Qtype = type;
  quest.Queststatus = QuestStatus::Inprogress;
  quest.QuestDeadLine = deadline;
  quest.QuestGiver = 1;
  return quest;
}

TEST(QuestDayNumberTest, CountsMonthsWeeksAndDaysWithoutTheYear) {
  EXPECT_EQ(QuestDayNumber(std::vector<int>{1, 0, 0, 0, 0, 100}), 0);
  EXPECT_EQ(QuestDayNumber(std::vector<int>{3, 9, 7, 3, 5, 100}), 7 * 28 + 3 * 7 + 5);
  EXPECT_EQ(QuestDayNumber(std::vector<int>{2, 3, 1, 1, 5, 100}), 40);
  // A record too short to hold the weekday counts the missing parts as 0 rather than reading past it.
  EXPECT_EQ(QuestDayNumber(std::vector<int>{1, 0, 2}), 56);
}

struct StatusCase {
  std::string name;
  QuestType type;
  std::vector<int> targets;  // TargetIndex
  std::vector<int> para;     // values of the targets
  std::vector<int> subValues;
  std::vector<int> mainValues;
  std::array<int, 3> day;  // month, week, weekday
  int deadline;
  QuestStatus expected;
  std::vector<int> nowValues;  // after the check
};

void PrintTo(const StatusCase& c, std::ostream* out) { *out << c.name; }

class CheckQuestStatusTest : public ::testing::TestWithParam<StatusCase> {};

TEST_P(CheckQuestStatusTest, RefreshesAndDecides) {
  const StatusCase& c = GetParam();
  GameData data = Table();
  for (size_t i = 0; i < c.targets.size(); ++i) Set(data, c.targets[i], c.para[i]);
  QuestSaveData quest = StudentQuest(c.type, c.deadline);
  quest.TargetIndex = c.targets;
  quest.SubValues = c.subValues;
  quest.MainValues = c.mainValues;
  quest.NowValues.assign(c.targets.size(), 0);
  data.CurrentQuestList[2] = quest;
  SetDay(data, c.day[0], c.day[1], c.day[2]);

  CheckQuestStatus(data);

  EXPECT_EQ(data.nowday, c.day[0] * 28 + c.day[1] * 7 + c.day[2]);
  EXPECT_EQ(data.CurrentQuestList[2].Queststatus, c.expected);
  EXPECT_EQ(data.CurrentQuestList[2].NowValues, c.nowValues);
  EXPECT_EQ(SucessFailQuestResult(data, 2),
            c.expected == QuestStatus::Complete ? QuestStatus::Complete : QuestStatus::Fail);
}

// Deadline 40 = month 1, week 1, day 5; the day before is day 4.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Types, CheckQuestStatusTest,
    ::testing::Values(
        StatusCase{"OneParaShortOnTheDeadline", QuestType::OnePara, {14}, {54}, {5}, {50}, {1, 1, 5}, 40,
                   QuestStatus::Fail, {4}},
        StatusCase{"OneParaShortTheDayBefore", QuestType::OnePara, {14}, {54}, {5}, {50}, {1, 1, 4}, 40,
                   QuestStatus::Inprogress, {4}},
        StatusCase{"OneParaMetAfterTheDeadline", QuestType::OnePara, {14}, {55}, {5}, {50}, {1, 2, 3}, 40,
                   QuestStatus::Complete, {5}},
        StatusCase{"TwoParaSecondAboveItsCap", QuestType::TwoPara, {2, 15}, {30, 41}, {10}, {20, 40}, {0, 0, 1},
                   40, QuestStatus::Inprogress, {10, 41}},
        StatusCase{"TwoParaSecondAtItsCap", QuestType::TwoPara, {2, 15}, {30, 40}, {10}, {20, 40}, {0, 0, 1}, 40,
                   QuestStatus::Complete, {10, 40}},
        StatusCase{"MultiParaOneGainShort", QuestType::MultyPara, {0, 3, 6, 9}, {30, 90, 90, 90},
                   {10, 10, 10, 10}, {21, 0, 0, 0}, {0, 0, 1}, 40, QuestStatus::Inprogress, {9, 90, 90, 90}},
        StatusCase{"MultiParaAllMet", QuestType::MultyPara, {0, 3}, {31, 10}, {10, 10}, {21, 0}, {0, 0, 1}, 40,
                   QuestStatus::Complete, {10, 10}},
        StatusCase{"EventNeverCompletesHere", QuestType::Event, {0}, {99}, {0}, {0}, {1, 1, 5}, 40,
                   QuestStatus::Fail, {0}}));
// clang-format on

TEST(CheckQuestStatusTest, LeavesTheTeacherSlotsValuesAndEmptySlotsAlone) {
  GameData data = Table();
  Set(data, 14, 80);
  QuestSaveData policy = StudentQuest(QuestType::OnePara, 9999);
  policy.QuestGiver = 0;
  policy.TargetIndex = {14};
  policy.SubValues = {5};
  policy.MainValues = {0};
  policy.NowValues = {0};
  data.CurrentQuestList[0] = policy;
  QuestSaveData empty;
  empty.TargetIndex = {14};
  data.CurrentQuestList[1] = empty;

  CheckQuestStatus(data);

  EXPECT_EQ(data.CurrentQuestList[0].NowValues, std::vector<int>{0});
  EXPECT_EQ(data.CurrentQuestList[0].Queststatus, QuestStatus::Inprogress);
  EXPECT_EQ(data.CurrentQuestList[1], empty);
}

// The exam decides the grade quest; a status check before the teacher room shows the results (the
// timetable opening, a script) must not undo that decision.
TEST(CheckQuestStatusTest, KeepsTheExamsDecisionOfGradeSlots) {
  GameData data = Table();
  for (int s = 0; s < kQuestSlotCount; ++s) {
    QuestSaveData grade = StudentQuest(QuestType::ClassGrade, 9999);
    grade.QuestGiver = s;
    grade.MainValues = {3};
    grade.NowValues = {s % 2 == 0 ? 30 : 31};
    grade.Queststatus = s % 2 == 0 ? QuestStatus::Complete : QuestStatus::Fail;
    data.CurrentQuestList[static_cast<size_t>(s)] = grade;
  }
  CheckQuestStatus(data);
  for (int s = 0; s < kQuestSlotCount; ++s)
    EXPECT_EQ(data.CurrentQuestList[static_cast<size_t>(s)].Queststatus,
              s % 2 == 0 ? QuestStatus::Complete : QuestStatus::Fail)
        << "slot " << s;
}

// Slots whose arrays are too short for their type: the rules skip them (and log), never read past.
struct DamagedCase {
  std::string name;
  QuestSaveData quest;
  // A slot whose rule cannot be read keeps its status; one whose rule reads fine is still decided.
  QuestStatus status = QuestStatus::Complete;
};

void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.name; }

QuestSaveData Damaged(QuestType type, std::vector<int> targets, std::vector<int> sub, std::vector<int> main,
                      std::vector<int> now) {
  QuestSaveData quest = StudentQuest(type, 9999);
  quest.TargetIndex = std::move(targets);
  quest.SubValues = std::move(sub);
  quest.MainValues = std::move(main);
  quest.NowValues = std::move(now);
  return quest;
}

class DamagedSlotTest : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedSlotTest, IsSkippedAndReported) {
  GameData data = Table();
  data.CurrentTimeTable = "rere0000000000000000";
  // Complete before the check: a skipped slot keeps it, a slot judged by a guess would lose it.
  QuestSaveData damaged = GetParam().quest;
  damaged.Queststatus = QuestStatus::Complete;
  data.CurrentQuestList[3] = damaged;
  testdata::LogCapture log;

  CheckQuestStatus(data);
  CheckCountQuest(data, 2);

  const QuestSaveData& after = data.CurrentQuestList[3];
  EXPECT_EQ(after.NowValues, GetParam().quest.NowValues);
  EXPECT_EQ(after.Queststatus, GetParam().status);
  EXPECT_FALSE(log.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(
    ShortArrays, DamagedSlotTest,
    ::testing::Values(DamagedCase{"OneParaWithoutNowValues", Damaged(QuestType::OnePara, {0}, {0}, {0}, {})},
                      DamagedCase{"TwoParaWithOneTarget", Damaged(QuestType::TwoPara, {0}, {0}, {0, 9}, {0, 0})},
                      DamagedCase{"TwoParaWithoutItsCap", Damaged(QuestType::TwoPara, {0, 1}, {-5}, {0}, {0, 0})},
                      DamagedCase{"MultiParaWithFewerBaseValues",
                                  Damaged(QuestType::MultyPara, {0, 3, 6, 9}, {0, 0, 0, 0}, {0, 0}, {0, 0, 0, 0})},
                      DamagedCase{"MultiParaWithFewerGains",
                                  Damaged(QuestType::MultyPara, {0, 3}, {0}, {0, 0}, {0, 0})},
                      DamagedCase{"OneParaTargetOutsideTheTable",
                                  Damaged(QuestType::OnePara, {150}, {1}, {0}, {0}), QuestStatus::Inprogress},
                      DamagedCase{"ClassOrderWithOneSubValue",
                                  [] {
                                    QuestSaveData q = Damaged(QuestType::ClassOrder, {0}, {0}, {5}, {0});
                                    q.relatedString = {"re"};
                                    return q;
                                  }(),
                                  QuestStatus::Inprogress}));

// ---- class count ----

QuestSaveData ClassOrderQuest(std::string code, int weekday, int position) {
  QuestSaveData quest = StudentQuest(QuestType::ClassOrder, 9999);
  quest.relatedString = {std::move(code)};
  quest.SubValues = {weekday, position};
  quest.MainValues = {3};
  quest.NowValues = {0};
  return quest;
}

TEST(CheckCountQuestTest, CountsEachHeldWindowOnceAndRemembersHowFarItScanned) {
  GameData data = Table();
  data.Dayinfo = {1, 0, 0, 1, 2, 100};
  data.CurrentTimeTable =
      "a1re"
      "b2"
      "c3"
      "d4"
      "e5"
      "00000000";
  data.CurrentQuestList[1] = ClassOrderQuest("re", /*weekday*/ 1, /*position*/ 10);

  // A new weekday: scanned from the start, the first three periods (six characters).
  CheckCountQuest(data, 3);
  EXPECT_EQ(data.CurrentQuestList[1].NowValues, std::vector<int>{1});
  EXPECT_EQ(data.CurrentQuestList[1].SubValues, (std::vector<int>{2, 6}));

  // The same counter again: nothing new has been held.
  CheckCountQuest(data, 3);
  EXPECT_EQ(data.CurrentQuestList[1].NowValues, std::vector<int>{1});

  // The fourth period does not hold the code.
  CheckCountQuest(data, 4);
  EXPECT_EQ(data.CurrentQuestList[1].NowValues, std::vector<int>{1});
  EXPECT_EQ(data.CurrentQuestList[1].SubValues, (std::vector<int>{2, 6}));

  // A window holding the code twice counts once.
  data.CurrentTimeTable =
      "a1re"
      "b2"
      "rere"
      "e5"
      "00000000";
  CheckCountQuest(data, 5);
  EXPECT_EQ(data.CurrentQuestList[1].NowValues, std::vector<int>{2});
  EXPECT_EQ(data.CurrentQuestList[1].SubValues, (std::vector<int>{2, 10}));
}

struct CellCase {
  std::string name;
  std::string timetable;
  int classOrder;
  int counted;
};

void PrintTo(const CellCase& c, std::ostream* out) { *out << c.name; }

class ClassCountCellTest : public ::testing::TestWithParam<CellCase> {};

// Only a whole period cell holds a class: the end of one class and the start of the next are no third.
TEST_P(ClassCountCellTest, ComparesWholeCells) {
  GameData data = Table();
  data.CurrentTimeTable = GetParam().timetable;
  data.CurrentQuestList[4] = ClassOrderQuest("re", 0, 0);
  CheckCountQuest(data, GetParam().classOrder);
  EXPECT_EQ(data.CurrentQuestList[4].NowValues[0], GetParam().counted);
}

INSTANTIATE_TEST_SUITE_P(Cells, ClassCountCellTest,
                         ::testing::Values(CellCase{"AcrossTwoCells", "rre1000000000000abcd", 2, 0},
                                           CellCase{"InTheSecondCell", "e1re000000000000abcd", 2, 1},
                                           CellCase{"NotYetHeld", "e1re000000000000abcd", 1, 0},
                                           CellCase{"InTheExtraPeriodsOnly", "000000000000rere0000", 6, 0},
                                           CellCase{"PastTheLastPeriod", "re0000000000abcdefgh", 7, 0},
                                           CellCase{"SixthPeriod", "0000000000reabcdefgh", 6, 1}));

TEST(CheckCountQuestTest, CountsOnlyClassOrderStudentSlots) {
  GameData data = Table();
  data.CurrentTimeTable = "re000000000000000000";
  data.CurrentQuestList[0] = ClassOrderQuest("re", 0, 0);
  QuestSaveData other = ClassOrderQuest("re", 0, 0);
  other.Qtype = QuestType::OnePara;
  data.CurrentQuestList[2] = other;
  CheckCountQuest(data, 3);
  EXPECT_EQ(data.CurrentQuestList[0].NowValues[0], 0);
  EXPECT_EQ(data.CurrentQuestList[2].NowValues[0], 0);
}

// ---- parameter changes ----

TEST(RewardPenaltyApplyTest, ClampsByKindAndStopsAtTheShorterList) {
  GameData data = Table();
  Set(data, 15, 3);   // stress
  Set(data, 14, 98);  // trust
  Set(data, 0, 350);  // subject value
  Set(data, 2, 50);   // interest
  const std::vector<int> entries{15, 14, 0, 2};
  const std::vector<int> changes{-10, 5, 60};
  RewardPenaltyApply(data, entries, changes);
  EXPECT_EQ(data.Para(15), 0);
  EXPECT_EQ(data.Para(14), 100);
  EXPECT_EQ(data.Para(0), 410);
  EXPECT_EQ(data.Para(2), 50);
}

struct AfterCase {
  std::string name;
  int index;
  int value;
  int delta;
  int shown;
};

void PrintTo(const AfterCase& c, std::ostream* out) { *out << c.name; }

class DisplayedValueAfterTest : public ::testing::TestWithParam<AfterCase> {};

TEST_P(DisplayedValueAfterTest, ShowsTheClampedValueWithoutChangingIt) {
  GameData data = Table();
  Set(data, GetParam().index, GetParam().value);
  EXPECT_EQ(DisplayedValueAfter(data, GetParam().index, GetParam().delta), GetParam().shown);
  EXPECT_EQ(data.Para(GetParam().index), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DisplayedValueAfterTest,
                         ::testing::Values(AfterCase{"StressNeverBelowZero", 15, 3, -10, 0},
                                           AfterCase{"StressHasNoCap", 15, 3, 500, 503},
                                           AfterCase{"TrustCappedAtHundred", 30, 98, 5, 100},
                                           AfterCase{"InterestNeverBelowZero", 2, 2, -5, 0},
                                           AfterCase{"SubjectValueUnclamped", 0, 350, 60, 410},
                                           AfterCase{"PotentialUnclamped", 12, -5, -5, -10}));

}  // namespace
}  // namespace game
