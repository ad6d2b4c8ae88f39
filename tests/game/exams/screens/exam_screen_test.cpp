// The exam hall "1Exam" on the headless session with the shipped content: a whole exam day with scripted
// difficulty draws, from the start button through the four subjects, the results and the grade report to
// the teacher room with the records, the quest slots and the calendar written; an exam closed after its
// second subject and reopened in a new launch, which goes on with the third; and the final exam, from the
// farewell panels to the white fade, which ends on the unregistered ending screen without leaving the hall.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Session.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/DataManager.h"
#include "game/core/StoredKeys.h"
#include "game/exams/ExamRules.h"
#include "game/exams/screens/ExamManager.h"
#include "game/exams/screens/ExamScreen.h"
#include "game/exams/screens/GradeReportElement.h"
#include "tests/fixtures/HeadlessLaunch.h"
#include "tests/fixtures/TestFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// A subject: the header's 0.6 s, three steps of 2 s, the header's 0.6 s again.
constexpr double kSubjectSeconds = 0.6 + 6.0 + 0.6;
// From the results to a touchable confirm: the message 2 s, the grade panel 2 s, the report's 2 s and
// five rows 0.5 s apart.
constexpr double kReportSeconds = 2 + 2 + 2 + 5 * 0.5;

// Every student's four subject values, against a reference of 100: 95, 80, 60 and 20.
constexpr std::array<int, kStudentCount> kValues{95, 80, 60, 20};

class ExamHallTest : public ::testing::Test {
 protected:
  ExamHallTest() { Launch(); }
  ~ExamHallTest() override {
    launch_.reset();
    fs::remove_all(dir_);
  }

  void Launch() {
    launch_.reset();
    config_.savePassword = "exam-hall-test";
    const auto prepare = [](chalkbloom::Session& session) {
      RegisterExamScreen(session.Engine());
      session.Engine().RegisterScene(ExamManager::kTeacherRoomScreen, [](engine::Node&) {});
      session.Engine().RegisterScene("1TimeTable", [](engine::Node&) {});
    };
    launch_ = std::make_unique<chalkbloom::testing::HeadlessLaunch>(dir_ / "data", config_, prepare);
  }

  // A Monday of an exam week in June of year 1 (quarter index 1), or the final exam's Thursday.
  void SetUpDay(std::vector<int> dayinfo) {
    Prefs().SetString("Player", "김하늘");
    Prefs().SetInt("PlayCount", 2);
    Prefs().SetInt(keys::DDay.Name(), 0);
    Prefs().SetInt(keys::ClassOrder.Name(), 0);
    Store().Dayinfo = std::move(dayinfo);
    for (int s = 0; s < kStudentCount; ++s) {
      for (int k = 0; k < kSubjectCount; ++k)
        Store().StudentParaList[para::SubjectValue(s, k)].ParaValue = kValues[s];
    }
    std::vector<int> empty(kGradeReportLength, 0);
    for (int n = 0; n < kGradeReportCount; ++n)
      Store().Saves().Save(keys::GradeReport.At(n).Tag(), empty, Store().settingpre);
  }
  // The grade quest of the week: targets for the class (slot 0) and each student.
  void SetGradeQuests(const std::array<int, kQuestSlotCount>& targets) {
    for (int slot = 0; slot < kQuestSlotCount; ++slot) {
      QuestSaveData& q = Store().CurrentQuestList[static_cast<size_t>(slot)];
      q = QuestSaveData{};
      q.QuestIndex = 80;
      q.Qtype = QuestType::ClassGrade;
      q.Queststatus = QuestStatus::Inprogress;
      q.QuestDeadLine = 9999;
      q.MainValues = {targets[static_cast<size_t>(slot)]};
    }
  }

  DataManager& Store() { return *DataManager::instance; }
  engine::Preferences& Prefs() { return launch_->GetSession().Preferences(); }
  void Run(const std::string& script) { launch_->Run(script); }
  void Wait(double seconds) { Run("wait " + std::to_string(seconds) + "\n"); }
  std::string TextOf(const std::string& name) { return launch_->TextOf(name); }
  bool Shown(const std::string& name) { return launch_->Shown(name); }
  std::string Screen() { return launch_->GetSession().Engine().ActiveSceneName(); }
  ExamManager& Manager() { return *launch_->GetSession().Engine().SceneRoot().GetComponent<ExamManager>(); }
  int ClassOrder() { return Prefs().GetInt(keys::ClassOrder.Name(), -1); }
  std::vector<int> Record(int n) {
    return Store()
        .Saves()
        .Load<std::vector<int>>(keys::GradeReport.At(n).Tag(), Store().settingpre)
        .value_or(std::vector<int>{});
  }
  std::vector<QuestSaveData> SavedSlots() {
    return Store()
        .Saves()
        .Load<std::vector<QuestSaveData>>("CurrentQuestList", Store().settingpre)
        .value_or(std::vector<QuestSaveData>{});
  }
  // The grades every row shows, row-major: "2등급" …
  void ExpectRowGrades(int row, const std::array<int, kSubjectCount>& grades) {
    for (int k = 0; k < kSubjectCount; ++k) {
      EXPECT_EQ(TextOf("gradereportlist:" + std::to_string(row) + "/GradeText:" + std::to_string(k)),
                std::to_string(grades[static_cast<size_t>(k)]) + "등급")
          << row << "/" << k;
    }
  }

  fs::path dir_ = chalkbloom::testing::MakeTestFolder("chalkbloom-exam-hall");
  chalkbloom::Config config_;
  std::unique_ptr<chalkbloom::testing::HeadlessLaunch> launch_;
};

// The grades of the day with the draws 0, 1, 2, 1 (boundaries 97 92 83 72 62 51 41 29 / 94 89 79 68 57 46
// 35 23 / 90 85 74 63 51 40 28 16): scores 95, 80, 60, 20 and the class's (95 + 80 + 60 + 20) / 4 = 63.
constexpr std::array<std::array<int, kSubjectCount>, kGradeReportCount> kDayGrades{
    {{2, 1, 1, 1}, {4, 3, 3, 3}, {6, 5, 5, 5}, {9, 9, 8, 9}, {5, 5, 4, 5}}};

TEST_F(ExamHallTest, AWholeExamDayEndsInTheTeacherRoomWithRecordsQuestsAndCalendarWritten) {
  SetUpDay({1, 1, 3, 2, 0, 100});
  SetGradeQuests({5, 1, 4, 5, 8});
  ASSERT_TRUE(Store().SaveCurrentQuestList());
  Run("load 1Exam\n");
  EXPECT_EQ(TextOf("examTitleTexts:0"), "1학년 1학기 기말고사");
  EXPECT_TRUE(Shown("ExamStartOnClick"));
  Run("rng 0 1 2 1\npress ExamStartOnClick\n");
  EXPECT_FALSE(Shown("ExamStartOnClick"));
  EXPECT_EQ(TextOf("nowClassSetting/ClassName"), "국어");
  EXPECT_EQ(TextOf("nowClassSetting/PeriodText"), "1교시");
  // The subject is graded and saved before its steps; "ClassOrder" moves on when they begin.
  EXPECT_EQ(Record(3)[4], 9);
  EXPECT_EQ(ClassOrder(), 0);
  Wait(0.7);
  EXPECT_EQ(ClassOrder(), 1);
  Wait(1.0);
  EXPECT_EQ(TextOf("ExamMessageText"), "국어 난이도 하");
  EXPECT_TRUE(Shown("ExamMessage"));
  Wait(kSubjectSeconds - 1.7 + 0.1);
  EXPECT_EQ(TextOf("nowClassSetting/ClassName"), "수학");
  EXPECT_EQ(TextOf("nowClassSetting/PeriodText"), "2교시");
  Wait(3 * kSubjectSeconds);
  EXPECT_EQ(ClassOrder(), exam::kResultsOrder);
  EXPECT_EQ(TextOf("ExamMessageText"), "시험이 종료되었습니다");
  Wait(kReportSeconds);
  ASSERT_TRUE(Shown("GradeReportElement"));
  for (int n = 0; n < kGradeReportCount; ++n) ExpectRowGrades(n, kDayGrades[static_cast<size_t>(n)]);
  EXPECT_EQ(TextOf("gradereportlist:0/ConvertedValueText:0"), "95점");
  EXPECT_EQ(TextOf("gradereportlist:4/ConvertedValueText:2"), "63점");
  const std::array<std::string, kGradeReportCount> averages{"평균 1.2등급", "평균 3.2등급", "평균 5.2등급",
                                                            "평균 8.7등급", "평균 4.7등급"};
  for (int n = 0; n < kGradeReportCount; ++n)
    EXPECT_EQ(TextOf("TotalAverageText:" + std::to_string(n)), averages[n]);

  // Every record holds its row's four grades at 4 × 1 + subject.
  for (int n = 0; n < kGradeReportCount; ++n) {
    const std::vector<int> record = Record(n);
    ASSERT_EQ(record.size(), 44u);
    for (int k = 0; k < kSubjectCount; ++k) EXPECT_EQ(record[4 + k], kDayGrades[n][k]) << n << "/" << k;
    EXPECT_EQ(record[0], 0);
    EXPECT_EQ(record[8], 0);
  }
  // The verdicts, saved: class 4.7 ≤ 5, 다온 1.2 > 1, 예슬 3.2 ≤ 4, 찬란 5.2 > 5, 태리 8.7 > 8.
  const std::vector<QuestSaveData> slots = SavedSlots();
  ASSERT_EQ(slots.size(), 5u);
  const std::array<std::pair<int, QuestStatus>, kQuestSlotCount> verdicts{{{47, QuestStatus::Complete},
                                                                           {12, QuestStatus::Fail},
                                                                           {32, QuestStatus::Complete},
                                                                           {52, QuestStatus::Fail},
                                                                           {87, QuestStatus::Fail}}};
  for (size_t s = 0; s < verdicts.size(); ++s) {
    EXPECT_EQ(slots[s].NowValues.at(0), verdicts[s].first) << s;
    EXPECT_EQ(slots[s].Queststatus, verdicts[s].second) << s;
  }

  Run("press ReportConfimButtonOnClick\n");
  // The calendar moved on to the weekend, and the exam is over.
  EXPECT_EQ(Store().Dayinfo, (std::vector<int>{1, 1, 3, 2, 5, 100}));
  EXPECT_EQ(ClassOrder(), 0);
  EXPECT_EQ(Prefs().GetInt(keys::DDay.Name(), 0), -1);
  Wait(1.2);
  EXPECT_EQ(TextOf("ExamMessageText"), "시험결과보고를 위해 회의실로 이동합니다");
  Wait(4.5);
  EXPECT_EQ(Screen(), ExamManager::kTeacherRoomScreen);
}

TEST_F(ExamHallTest, AnExamClosedAfterTwoSubjectsGoesOnWithTheThirdInTheNextLaunch) {
  SetUpDay({1, 1, 3, 2, 0, 100});
  SetGradeQuests({5, 5, 5, 5, 5});
  ASSERT_TRUE(Store().SaveDataAllInOne());
  Run("load 1Exam\nrng 0 1 2 1\npress ExamStartOnClick\n");
  // The second subject's steps have begun: "ClassOrder" is 2 and both subjects are on disk.
  Wait(kSubjectSeconds + 1.0);
  ASSERT_EQ(ClassOrder(), 2);
  EXPECT_EQ(Record(0)[5], 1);
  launch_->GetSession().Preferences().Flush();
  Launch();
  ASSERT_EQ(ClassOrder(), 2);
  Run("load 1Exam\n");
  EXPECT_EQ(Manager().ClassIndex(), 2);
  Run("rng 2 1\npress ExamStartOnClick\n");
  EXPECT_EQ(TextOf("nowClassSetting/ClassName"), "영어");
  EXPECT_EQ(TextOf("nowClassSetting/PeriodText"), "3교시");
  Wait(2 * kSubjectSeconds + kReportSeconds + 0.1);
  // The report joins the grades written before the close with the two of this launch.
  for (int n = 0; n < kGradeReportCount; ++n) ExpectRowGrades(n, kDayGrades[static_cast<size_t>(n)]);
  EXPECT_EQ(TextOf("TotalAverageText:4"), "평균 4.7등급");
  EXPECT_EQ(Record(4), (std::vector<int>{0, 0, 0, 0, 5, 5, 4, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                         0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(ExamHallTest, TheFinalExamBidsFarewellAndFadesToWhiteWithoutTouchingTheQuests) {
  SetUpDay({3, 10, 6, 2, 3, 100});
  SetGradeQuests({3, 3, 3, 3, 3});
  const std::vector<QuestSaveData> quests = Store().CurrentQuestList;
  Run("load 1Exam\n");
  EXPECT_EQ(TextOf("examTitleTexts:0"), "대학수학능력시험");
  ASSERT_TRUE(Shown("StudentPanel"));
  Wait(0.5);
  EXPECT_EQ(TextOf("StudentName"), "김다온");
  EXPECT_EQ(TextOf("FarewellText"), "김하늘 선생님, 3년동안 감사했습니다. 그럼 마지막 시험 다녀오겠습니다.");
  const std::array<std::string, kStudentCount> names{"김다온", "이예슬", "박찬란", "정태리"};
  for (int s = 0; s < kStudentCount; ++s) {
    EXPECT_EQ(TextOf("StudentName"), names[s]);
    Run("press NextStudentOnClick\n");
    EXPECT_TRUE(Shown("EntryStamp"));
    Wait(0.8);
  }
  EXPECT_EQ(TextOf("QuestionText"), "제 2 회 수학능력시험을 시작하시겠습니까?");
  Run("rng 1 1 1 1\npress FinalExamStartOnClick\n");
  EXPECT_FALSE(Shown("ExamStartOnClick"));
  Wait(1.0);
  EXPECT_EQ(TextOf("nowClassSetting/ClassName"), "국어");
  Wait(4 * kSubjectSeconds + kReportSeconds);
  ASSERT_TRUE(Manager().gradeReport->Finished());
  EXPECT_EQ(Store().CurrentQuestList, quests);
  EXPECT_EQ(Record(0)[40], 1);
  Run("press ReportConfimButtonOnClick\n");
  EXPECT_EQ(Prefs().GetInt(keys::FinalExam.Name(), 0), 1);
  EXPECT_EQ(Prefs().GetInt(keys::DDay.Name(), 0), -1);
  EXPECT_EQ(Store().Dayinfo, (std::vector<int>{3, 10, 6, 2, 3, 100}));
  EXPECT_TRUE(Shown("EndingPanel"));
  Wait(3.0);
  const float halfWay = Manager().WhiteImage->color.a / 255.0f;
  EXPECT_GT(halfWay, 0.3f);
  EXPECT_LT(halfWay, 0.7f);
  // 1 s, 40 steps of 0.1 s, 1 s, the sparkle's twenty steps of 0.3 s and 1.5 s.
  Wait(20.0);
  EXPECT_FLOAT_EQ(Manager().WhiteImage->color.a / 255.0f, 1.0f);
  // "3Ending" is not registered yet: the load is logged and the hall stays.
  EXPECT_EQ(Screen(), kExamScreen);
}

}  // namespace
}  // namespace game
