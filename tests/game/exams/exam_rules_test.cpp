// The exam rules: the boundaries of each difficulty (single precision, truncated), grading on and below
// the boundaries, the scores and the class row, the five grade records, the dispatcher's resumption from
// "ClassOrder", the grade-quest verdicts (only grade-quest slots, none at the final exam) and leaving the
// hall.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/core/StoredKeys.h"
#include "game/exams/ExamRules.h"
#include "tests/fixtures/StoreOnDisk.h"
#include "tests/game/quests/QuestTestData.h"

namespace game::exam {
namespace {

// Checks the exam rules in the order an exam uses them: a difficulty gives eight boundaries,
// subject values become scores, scores become grades, grades are saved, averages settle quests,
// and leaving the hall updates the calendar and preferences. Most of this passes through a
// GradeReportList holding the four students first and the class last. Scores have to be filled in
// before a subject is graded, because grading reads them from the same reports. The record and
// leaving tests work on a store backed by disk, the others on values in memory.
struct BoundaryRow {
  const char* name;
  ExamConstants constants;
  int difficulty;
  GradeBoundaries expected;
};

void PrintTo(const BoundaryRow& row, std::ostream* out) { *out << row.name; }

// Spreads that leave fractions, and a mean low enough that the last boundaries go below zero, where
// truncation (towards zero) and flooring part ways.
ExamConstants Fractions() {
  ExamConstants c;
  // The same mean and spread stand at all three difficulties, so the row's difficulty does not
  // affect the result.
  c.meanValueList = {10, 10, 10};
  c.sigmalist = {3, 3, 3};
  // Zero factors leave each boundary as the mean plus or minus its reference times the spread.
  c.ModifiyFactor = {0, 0, 0, 0, 0, 0, 0, 0};
  // The first four are added to the mean and the last four subtracted: 10 + 1.9 × 3 = 15.7 gives
  // 15, and 10 − 3.9 × 3 = −1.7 gives −1, where flooring would give −2.
  c.ZRefValues = {1.9f, 1.5f, 1.1f, 0.3f, 0.3f, 1.1f, 3.5f, 3.9f};
  return c;
}

class BoundaryTest : public ::testing::TestWithParam<BoundaryRow> {};

TEST_P(BoundaryTest, EachDifficultyGivesItsBoundaries) {
  const BoundaryRow& row = GetParam();
  EXPECT_EQ(DetermineExamLevelOfDifficulty(row.constants, row.difficulty), row.expected);
}

// Rows with empty braces use the default constants, so changing a default mean, spread or factor
// shows up here. Difficulty 7 must match the row for difficulty 1.
INSTANTIATE_TEST_SUITE_P(
    Shipped, BoundaryTest,
    ::testing::Values(
        // 71 ± 1.75·15 … : 97.25, 92.75, 83.25, 72.75, 62.25, 51.75, 41.25, 29.75.
        BoundaryRow{"easiest", {}, 0, {97, 92, 83, 72, 62, 51, 41, 29}},
        // The middle paper is the forecast's fixed scale.
        BoundaryRow{"middle", {}, 1, {94, 89, 79, 68, 57, 46, 35, 23}},
        // 61 ± 1.75·17 … : 90.75, 85.25, 74.75, 63.25, 51.75, 40.25, 28.75, 16.25.
        BoundaryRow{"hardest", {}, 2, {90, 85, 74, 63, 51, 40, 28, 16}},
        // 10 + 5.7, 4.5, 3.3, 0.9 and 10 − 0.9, 3.3, 10.5, 11.7: −0.5 and −1.7 truncate to 0 and −1.
        BoundaryRow{"fractions_truncate_towards_zero", Fractions(), 0, {15, 14, 13, 10, 9, 6, 0, -1}},
        BoundaryRow{"outside_0_2_reads_the_middle_paper", {}, 7, {94, 89, 79, 68, 57, 46, 35, 23}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExamGrades, ScoreOnABoundaryGetsTheBetterGradeAndBelowAllIsNine) {
  // Boundaries run downwards, and entry i is the lowest score that still earns grade i + 1.
  const GradeBoundaries b{94, 89, 79, 68, 57, 46, 35, 23};
  const std::vector<std::pair<int, int>> cases{{100, 1}, {94, 1}, {93, 2}, {89, 2}, {79, 3}, {68, 4}, {67, 5},
                                               {57, 5},  {46, 6}, {35, 7}, {23, 8}, {22, 9}, {0, 9}};
  for (const auto& [score, grade] : cases) EXPECT_EQ(DeterminStudentGrade(score, b), grade) << score;
  // A boundary above the full mark: even 100 is grade 2.
  EXPECT_EQ(DeterminStudentGrade(100, {101, 95, 90, 80, 70, 60, 50, 40}), 2);
}

TEST(ExamGrades, ScoresAreCappedAtTheFullMarkAndTheClassIsGradedOnItsTruncatedAverageScore) {
  GameData data = testdata::Table();
  RelatedParaIndexes related{};
  for (int i = 0; i < kSubjectCount; ++i)
    for (int s = 0; s < kStudentCount; ++s) related[i][s] = para::SubjectValue(s, i);
  // Korean: 다온 above the reference (capped), the others 93.3 → 93, 50, 0.
  testdata::Set(data, para::SubjectValue(0, 0), 400);
  testdata::Set(data, para::SubjectValue(1, 0), 140);
  testdata::Set(data, para::SubjectValue(2, 0), 75);
  testdata::Set(data, para::SubjectValue(3, 0), 0);
  GradeReportList reports;
  SubjectValueCalculate(reports, data, related, 150);
  EXPECT_EQ(reports[0].ConvertedSubjectValue[0], 100);
  EXPECT_EQ(reports[1].ConvertedSubjectValue[0], 93);
  EXPECT_EQ(reports[2].ConvertedSubjectValue[0], 50);
  EXPECT_EQ(reports[3].ConvertedSubjectValue[0], 0);
  // (100 + 93 + 50 + 0) / 4 = 60.75 → 60: grade 5 on the middle paper, though the students' grades
  // (1, 2, 6, 9) average 4.5.
  EXPECT_EQ(reports[kClassReport].ConvertedSubjectValue[0], 60);
  GradeSubject(reports, 0, 3, DetermineExamLevelOfDifficulty({}, 1));
  const std::array<int, kGradeReportCount> expected{1, 2, 6, 9, 5};
  for (size_t n = 0; n < expected.size(); ++n) {
    EXPECT_EQ(reports[n].NowGrade[0], expected[n]) << n;
    EXPECT_EQ(reports[n].totalGrade[12], expected[n]) << n;
  }
  EXPECT_EQ(GradeShort(reports, 0), (SubjectInts{1, 2, 6, 9}));
  EXPECT_EQ(ConvertedScore(50, 0), 0);
  // A hundred times these does not fit an int; the score still comes out in range.
  EXPECT_EQ(ConvertedScore(INT_MAX, 150), 100);
  EXPECT_EQ(ConvertedScore(INT_MIN, 1), 0);
}

TEST(ExamRecords, AllFiveRecordsAreWrittenAndReadBackForTheQuarter) {
  chalkbloom::testing::StoreOnDisk disk("chalkbloom-exam-records");
  DataManager& store = disk.Store();
  // Nothing written yet: five rows without grades.
  GradeReportList reports = LoadGradeReports(store, 2);
  for (const GradeReport& report : reports) EXPECT_EQ(report.totalGrade, std::vector<int>(44, 0));
  for (int n = 0; n < kGradeReportCount; ++n) {
    reports[static_cast<size_t>(n)].ConvertedSubjectValue = {90, 80, 70, 60};
    reports[static_cast<size_t>(n)].totalGrade[0] = 3;
  }
  GradeSubject(reports, 1, 2, {95, 85, 75, 65, 55, 45, 35, 25});
  ASSERT_TRUE(SaveGradeValues(store, reports));
  disk.Reopen();
  const GradeReportList loaded = LoadGradeReports(disk.Store(), 2);
  for (int n = 0; n < kGradeReportCount; ++n) {
    const std::vector<int> record =
        disk.Saves()
            .Load<std::vector<int>>(keys::GradeReport.At(n).Tag(), disk.Store().settingpre)
            .value_or(std::vector<int>{});
    ASSERT_EQ(record.size(), 44u) << n;
    EXPECT_EQ(record[0], 3) << n;
    EXPECT_EQ(record[9], 3) << n;  // 4 × quarter 2 + subject 1: score 80 is grade 3
    EXPECT_EQ(loaded[static_cast<size_t>(n)].NowGrade, (SubjectInts{0, 3, 0, 0})) << n;
  }
}

TEST(ExamDispatcher, EachClassOrderResumesWhereTheExamStood) {
  const std::vector<std::pair<int, ExamStep>> cases{{0, ExamStep::subject}, {1, ExamStep::subject},
                                                    {2, ExamStep::subject}, {3, ExamStep::subject},
                                                    {4, ExamStep::results}, {5, ExamStep::leave}};
  for (const auto& [order, step] : cases) EXPECT_EQ(MainExamStep(order), step) << order;
}

// Five grade-quest slots with targets (class first), each still in progress.
GameData WithGradeQuests(const std::array<int, kGradeReportCount>& targets) {
  GameData data = testdata::Table();
  for (size_t slot = 0; slot < data.CurrentQuestList.size(); ++slot) {
    QuestSaveData& q = data.CurrentQuestList[slot];
    q.QuestIndex = 80;
    q.Qtype = QuestType::ClassGrade;
    q.Queststatus = QuestStatus::Inprogress;
    q.MainValues = {targets[slot]};
  }
  return data;
}

GradeReportList Grades(const std::array<SubjectInts, kGradeReportCount>& grades) {
  GradeReportList reports;
  for (size_t n = 0; n < grades.size(); ++n) reports[n].NowGrade = grades[n];
  return reports;
}

TEST(ExamQuests, AveragesGoToTheirSlotsAndFailOnlyAboveTheTarget) {
  // Slot 0 the class (report 4), slot s + 1 student s.
  GameData data = WithGradeQuests({3, 3, 2, 5, 1});
  const GradeReportList reports =
      Grades({SubjectInts{3, 3, 3, 4}, SubjectInts{1, 2, 2, 2}, SubjectInts{5, 5, 5, 5},
              SubjectInts{1, 1, 1, 2}, SubjectInts{3, 3, 3, 3}});
  const std::array<int, kGradeReportCount> tenths = QuestValueUpdate(data, reports, 4);
  EXPECT_EQ(tenths, (std::array<int, kGradeReportCount>{32, 17, 50, 12, 30}));
  const std::vector<std::pair<int, QuestStatus>> slots{
      {30, QuestStatus::Complete},  // class: 3.0 meets target 3 exactly
      {32, QuestStatus::Fail},      // 다온: 3, 3, 3, 4 → 32 > 30
      {17, QuestStatus::Complete},  // 예슬: 17 ≤ 20
      {50, QuestStatus::Complete},  // 찬란: 50 ≤ 50
      {12, QuestStatus::Fail}};     // 태리: 12 > 10
  for (size_t slot = 0; slot < slots.size(); ++slot) {
    EXPECT_EQ(data.CurrentQuestList[slot].NowValues[0], slots[slot].first) << slot;
    EXPECT_EQ(data.CurrentQuestList[slot].Queststatus, slots[slot].second) << slot;
  }
  EXPECT_EQ(AverageText(tenths[1]), "평균 1.7등급");
  EXPECT_EQ(AverageText(30), "평균 3.0등급");
}

TEST(ExamQuests, OtherSlotsAndEveryoneAtTheFinalExamAreLeftAlone) {
  const GradeReportList reports =
      Grades({SubjectInts{9, 9, 9, 9}, SubjectInts{9, 9, 9, 9}, SubjectInts{9, 9, 9, 9},
              SubjectInts{9, 9, 9, 9}, SubjectInts{9, 9, 9, 9}});
  // A student quest of another kind in slot 2 during an exam week.
  GameData data = WithGradeQuests({3, 3, 3, 3, 3});
  QuestSaveData other;
  other.QuestIndex = 12;
  other.Qtype = QuestType::OnePara;
  other.Queststatus = QuestStatus::Inprogress;
  other.MainValues = {40};
  other.NowValues = {7};
  data.CurrentQuestList[2] = other;
  QuestValueUpdate(data, reports, 4);
  EXPECT_EQ(data.CurrentQuestList[2], other);
  EXPECT_EQ(data.CurrentQuestList[1].Queststatus, QuestStatus::Fail);

  // The final exam: even grade-quest slots keep their values and status.
  GameData final = WithGradeQuests({3, 3, 3, 3, 3});
  const std::vector<QuestSaveData> before = final.CurrentQuestList;
  const std::array<int, kGradeReportCount> tenths = QuestValueUpdate(final, reports, kFinalQuarter);
  EXPECT_EQ(final.CurrentQuestList, before);
  EXPECT_EQ(tenths[0], 90);
}

TEST(ExamLeave, AnOrdinaryExamMovesTheWeekOnAndTheFinalOneOnlyMarksItself) {
  chalkbloom::testing::StoreOnDisk disk("chalkbloom-exam-leave");
  DataManager& store = disk.Store();
  static_cast<GameData&>(store) = testdata::Table();
  store.Dayinfo = {1, 1, 3, 2, 0, 120};  // Monday, week 3 of June
  store.Prefs().SetInt(keys::DDay.Name(), 0);
  store.Prefs().SetInt(keys::ClassOrder.Name(), kConfirmedOrder);
  EXPECT_FALSE(LeaveExamDay(store, 1));
  EXPECT_EQ(store.Dayinfo, (std::vector<int>{1, 1, 3, 2, 5, 120}));
  EXPECT_EQ(store.Prefs().GetInt(keys::DDay.Name(), 0), -1);
  EXPECT_EQ(store.Prefs().GetInt(keys::ClassOrder.Name(), -1), 0);
  EXPECT_FALSE(store.Prefs().HasKey(keys::FinalExam.Name()));

  store.Dayinfo = {3, 10, 6, 2, 3, 400};
  store.Prefs().SetInt(keys::DDay.Name(), 0);
  store.Prefs().SetInt(keys::ClassOrder.Name(), kConfirmedOrder);
  EXPECT_TRUE(LeaveExamDay(store, kFinalQuarter));
  EXPECT_EQ(store.Dayinfo, (std::vector<int>{3, 10, 6, 2, 3, 400}));
  EXPECT_EQ(store.Prefs().GetInt(keys::FinalExam.Name(), 0), 1);
  EXPECT_EQ(store.Prefs().GetInt(keys::DDay.Name(), 0), -1);
  EXPECT_EQ(store.Prefs().GetInt(keys::ClassOrder.Name(), -1), kConfirmedOrder);
}

TEST(ExamTexts, MessagesAndFarewellLines) {
  EXPECT_EQ(ExamMessage("수학", "난이도 상"), "수학 난이도 상");
  EXPECT_EQ(FinalExamQuestion(2), "제 2 회 수학능력시험을 시작하시겠습니까?");
  ExamContent content;
  // The P appears twice to show that every occurrence is replaced by the name.
  content.FarewellLines = {"P 선생님, 안녕히 계세요. P!", "b", "c", "d"};
  EXPECT_EQ(FarewellLine(content, 0, "김하늘"), "김하늘 선생님, 안녕히 계세요. 김하늘!");
  const ParaColorList colors;
  // 0.7 and 0.3 of the reference themselves are yellow.
  EXPECT_EQ(FarewellGaugeColor(colors, 71, 100), colors.green);
  // Green needs more than 70 of 100 and red less than 30, so both limits fall in the yellow band.
  EXPECT_EQ(FarewellGaugeColor(colors, 70, 100), colors.yellow);
  EXPECT_EQ(FarewellGaugeColor(colors, 30, 100), colors.yellow);
  EXPECT_EQ(FarewellGaugeColor(colors, 29, 100), colors.red);
}

}  // namespace
}  // namespace game::exam
