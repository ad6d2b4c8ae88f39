// Talk-event weeks: the stage of the school years, the last exam's average from a grade record, who
// qualifies at a stage, and the talk event's slot record.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/quests/TalkEvent.h"
#include "tests/game/quests/QuestTestData.h"

namespace game {
namespace {

using testdata::Set;

TEST(TalkEventStageTest, TwoQuartersAStageFromQuarterZero) {
  // The table agrees with (q - 1) / 2 in integer division: quarters 3 and 4 give 1, quarters 9 and
  // 10 give 4. Quarter 0 gives 0 because the division rounds towards zero, which is why stage 0
  // spans three quarters.
  const std::vector<int> stages{0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4};
  for (int q = 0; q <= 10; ++q)
    EXPECT_EQ(TalkEventStage(q), stages[static_cast<size_t>(q)]) << "quarter " << q;
}

struct AverageCase {
  std::string name;
  int quarter;
  // Four grades to an exam, so quarter q reads entries 4 * (q - 1) to 4 * (q - 1) + 3. Quarter 2
  // skips the four nines and reads 1, 2, 1, 2.
  std::vector<int> grades;  // the start of the record; the rest are zeros up to `length`
  size_t length;
  // Ten times the mean, rounded down: 2, 2, 3, 3 gives 25, and 1, 1, 1, 2 gives 12 from 12.5.
  // Without a complete exam to read the result is 90, as for quarter 3, which needs 12 entries and
  // finds 11.
  int average;
};

void PrintTo(const AverageCase& c, std::ostream* out) { *out << c.name; }

class LastGradeAverageTest : public ::testing::TestWithParam<AverageCase> {};

TEST_P(LastGradeAverageTest, AveragesTheLastExam) {
  std::vector<int> record = GetParam().grades;
  record.resize(GetParam().length, 0);
  EXPECT_EQ(LastGradeAverage(record, GetParam().quarter), GetParam().average);
}

INSTANTIATE_TEST_SUITE_P(
    Records, LastGradeAverageTest,
    ::testing::Values(AverageCase{"TwosAndThrees", 1, {2, 2, 3, 3}, 44, 25},
                      AverageCase{"OnesAndATwo", 1, {1, 1, 1, 2}, 44, 12},
                      AverageCase{"ReadsTheExamBeforeTheQuarter", 2, {9, 9, 9, 9, 1, 2, 1, 2}, 44, 15},
                      // Quarter 0 has had no exam: the record would be read before its start.
                      AverageCase{"NoExamYet", 0, {1, 1, 1, 1}, 44, 90},
                      AverageCase{"RecordTooShort", 3, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 11, 90}));

// Student 0 watches entries 12, 13 (potentials) and 14 (trust).
struct QualifyCase {
  std::string name;
  int quarter;
  int potential1;
  int potential2;
  int trust;
  std::vector<int> lastExam;  // the four grades of the exam before the quarter
  bool qualifies;
};

void PrintTo(const QualifyCase& c, std::ostream* out) { *out << c.name; }

class SettingEventConditionTest : public ::testing::TestWithParam<QualifyCase> {};

// Each student's entries lie 16 apart, so student 1 watches 28, 29 and 30. The grade limits are
// indexed by stage and include their ends. A smaller average is a better one, so "Upper" holds the
// smallest average allowed: at stage 1 an average of 20 passes, while 12 and 60 do not.
EventCondition Condition(int s) {
  EventCondition c;
  c.studentname = "학생" + std::to_string(s);
  c.paraindex = {16 * s + 12, 16 * s + 13, 16 * s + 14};
  c.GradeConditionsLower = {90, 50, 50, 50, 50};
  c.GradeConditionsUpper = {10, 20, 20, 20, 20};
  return c;
}

TEST_P(SettingEventConditionTest, ChecksPotentialsTrustAndGrades) {
  const QualifyCase& c = GetParam();
  GameData data = testdata::Table();
  data.Dayinfo[day::kQuarter] = c.quarter;
  Set(data, 12, c.potential1);
  Set(data, 13, c.potential2);
  Set(data, 14, c.trust);
  std::vector<int> report(44, 0);
  // Quarter 0 has no earlier exam, and the offset would be -4, before the start of the report.
  // Quarter 10 writes entries 36 to 39, still within the 44.
  if (c.quarter > 0) std::copy(c.lastExam.begin(), c.lastExam.end(), report.begin() + 4 * (c.quarter - 1));
  std::vector<EventCondition> conditions{Condition(0), Condition(1), Condition(2), Condition(3)};
  const std::vector<std::vector<int>> reports{report, std::vector<int>(44, 0), std::vector<int>(44, 0),
                                              std::vector<int>(44, 0)};

  // The call answers for the whole group and also writes each student's values and verdict into
  // conditions, which QualifyingStudents then reads; that is why it has to come first.
  EXPECT_EQ(SettingEventCondition(data, conditions, reports), c.qualifies);
  EXPECT_EQ(conditions[0].condition, c.qualifies);
  EXPECT_EQ(conditions[0].paravalue, (std::vector<int>{c.potential1, c.potential2, c.trust}));
  EXPECT_EQ(QualifyingStudents(conditions), c.qualifies ? std::vector<int>{0} : std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(
    Stages, SettingEventConditionTest,
    ::testing::Values(QualifyCase{"StageZeroBeforeAnyExam", 0, 9, 9, 55, {}, true},
                      QualifyCase{"StageZeroTrustShort", 0, 9, 9, 54, {}, false},
                      QualifyCase{"StageOneAllMet", 3, 40, 32, 60, {2, 2, 3, 3}, true},
                      QualifyCase{"StageOneSecondPotentialShort", 3, 40, 31, 100, {2, 2, 3, 3}, false},
                      QualifyCase{"StageOneGradesTooGood", 3, 40, 40, 60, {1, 1, 1, 2}, false},
                      QualifyCase{"StageOneGradesTooPoor", 4, 40, 40, 60, {6, 6, 6, 6}, false},
                      QualifyCase{"StageOneBestAllowedGrade", 4, 40, 40, 60, {2, 2, 2, 2}, true},
                      QualifyCase{"StageFourNeedsHighPotentials", 10, 179, 178, 75, {3, 3, 3, 3}, false}));

TEST(SettingEventConditionTest, ListsEveryQualifyingStudentInOrder) {
  GameData data = testdata::Table();
  std::vector<EventCondition> conditions{Condition(0), Condition(1), Condition(2), Condition(3)};
  // The values are enough for stage 0. With no reports given the average falls back to 90, which
  // just meets that stage's limit of 90.
  for (int s : {1, 3}) {
    Set(data, 16 * s + 12, 10);
    Set(data, 16 * s + 13, 10);
    Set(data, 16 * s + 14, 60);
  }
  conditions[2].condition = true;  // last week's answer is not kept
  EXPECT_TRUE(SettingEventCondition(data, conditions, {}));
  EXPECT_EQ(QualifyingStudents(conditions), (std::vector<int>{1, 3}));
  EXPECT_EQ(conditions[1].GradeAvg, 90);
}

TEST(MakeTalkEventQuestTest, NamesTheStudentAndKeepsStageAndIndex) {
  QuestData quest;
  quest.QuestID = 83;
  quest.QuestName = "상담 이벤트";
  Objective o;
  o.qType = QuestType::Event;
  o.QuestShortDesc = {"학생과 이야기하기"};
  o.RewardText = "추억";
  quest.LevelObjs = {o};

  // The 2 ends up in TargetIndex and the 3 in NowValues; the numbers differ so that a swap would
  // be noticed. The student's name is added in brackets to the description, while the title stays
  // as authored.
  const QuestSaveData slot = MakeTalkEventQuest(quest, 2, 3, "태리");

  EXPECT_EQ(slot.QuestIndex, 83);
  EXPECT_EQ(slot.questtitle, "상담 이벤트");
  EXPECT_EQ(slot.QuestShortDesc, std::vector<std::string>{"학생과 이야기하기(태리)"});
  EXPECT_EQ(slot.TargetIndex, std::vector<int>{2});
  EXPECT_EQ(slot.NowValues, std::vector<int>{3});
  EXPECT_EQ(slot.Qtype, QuestType::Event);
  EXPECT_EQ(slot.RewardText, "추억");
  EXPECT_EQ(slot.Queststatus, QuestStatus::Inprogress);
  EXPECT_EQ(slot.QuestDeadLine, 9999);
}

}  // namespace
}  // namespace game
