// The class room "1ClassRoom" on the headless session with the shipped content: whole days of each kind
// played with scripted draws up to the screen that follows, a day resumed in the middle, a day a mini
// event already took, the talk-event finish, the start panel's guards (one chain of periods whatever is
// pressed or called twice, no start before the opening or while a student quest's result waits), and the
// length of a period at each speed and after a change in the middle of a try, on the headless clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Session.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/classhours/ClassDayFlow.h"
#include "game/classhours/screens/ClassHourManager.h"
#include "game/classhours/screens/ClassRoomScreen.h"
#include "game/classhours/screens/ClassStartVelocityQuiz.h"
#include "game/classhours/screens/NoticePopManager.h"
#include "game/content/GameContent.h"
#include "game/core/DataManager.h"
#include "game/core/StoredKeys.h"
#include "game/quests/QuestList.h"
#include "game/quests/screens/StudentQuestmanager.h"
#include "tests/fixtures/HeadlessLaunch.h"
#include "tests/fixtures/TestFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The draws of one regular period in which everybody takes part and every roll succeeds, and no action
// pop opens (100 is above its chance of 90): four participations, try 1 (teacher and four students), the
// pop's roll, tries 2 and 3.
std::string RegularPeriodDraws() { return " 0 0 0 0  0 0 0 0 0  100  0 0 0 0 0  0 0 0 0 0"; }

std::string Repeat(const std::string& draws, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += draws;
  return out;
}

// A whole day at speed x1: eight periods of 0.3 + 6 s, each followed by the 0.4 s between periods.
constexpr double kDaySeconds = 8 * (0.3 + 6.0 + 0.4);

class ClassRoomTest : public ::testing::Test {
 protected:
  ClassRoomTest() {
    config_.savePassword = "class-room-test";
    Launch();
    // A Monday with an exam countdown running: no student quest asks and no mini event pops, so the
    // only draws of the day are the periods' own.
    Prefs().SetString("Player", "김하늘");
    Prefs().SetInt("DDay", 5);
    for (int s = 0; s < kStudentCount; ++s) Prefs().SetInt("Stress" + std::to_string(s), 1);
    Store().Dayinfo = {1, 0, 0, 0, 0, 70};
  }
  ~ClassRoomTest() override {
    launch_.reset();
    fs::remove_all(dir_);
  }

  // Starts the app on the test's data folder; called again, it is the next start after the app was
  // killed: the new session reads only what the last one left on the disk.
  void Launch() {
    const auto prepare = [](chalkbloom::Session& session) {
      RegisterClassRoomScreen(session.Engine());
      session.Engine().RegisterScene(classflow::kTimeTableScreen, [](engine::Node&) {});
      session.Engine().RegisterScene(classflow::kEventScreen, [](engine::Node&) {});
    };
    launch_.reset();
    launch_ = std::make_unique<chalkbloom::testing::HeadlessLaunch>(dir_ / "data", config_, prepare);
  }
  DataManager& Store() { return *DataManager::instance; }
  engine::Preferences& Prefs() { return Session().Preferences(); }
  const GameContent& Content() { return *Session().Engine().Service<GameContent>(); }
  void Run(const std::string& script) { launch_->Run(script); }
  void Wait(double seconds) { Run("wait " + std::to_string(seconds) + "\n"); }
  // Opens the room with `plan` at class order `classOrder` and waits until the start button acts.
  void Open(const std::string& plan, int classOrder = 0) {
    Store().CurrentTimeTable = plan;
    Prefs().SetInt(keys::ClassOrder.Name(), classOrder);
    Run("load 1ClassRoom\n");
    Wait(1);
    ASSERT_TRUE(Manager().Opened());
  }
  ClassHourManager& Manager() { return *Session().Engine().SceneRoot().GetComponent<ClassHourManager>(); }
  ClassStartVelocityQuiz& Quiz() { return *Manager().startvelocityquiz; }
  engine::Node* Find(const std::string& name) { return launch_->Find(name); }
  std::string TextOf(const std::string& name) { return launch_->TextOf(name); }
  bool Shown(const std::string& name) { return launch_->Shown(name); }
  std::string Screen() { return Session().Engine().ActiveSceneName(); }
  int ClassOrderPref() { return Prefs().GetInt(keys::ClassOrder.Name(), -1); }
  void SetStress(int value) {
    for (int s = 0; s < kStudentCount; ++s) Store().StudentParaList[para::Stress(s)].ParaValue = value;
  }
  std::vector<ParaItems> SavedTable() {
    return Store()
        .Saves()
        .Load<std::vector<ParaItems>>("StudentList", Store().settingpre)
        .value_or(std::vector<ParaItems>{});
  }

  chalkbloom::Session& Session() { return launch_->GetSession(); }

  fs::path dir_ = chalkbloom::testing::MakeTestFolder("chalkbloom-classroom");
  chalkbloom::Config config_;
  std::unique_ptr<chalkbloom::testing::HeadlessLaunch> launch_;
};

TEST_F(ClassRoomTest, RegularDayPlaysEveryPeriodAndHandsTheDayToTheTimetable) {
  SetStress(30);
  std::array<int, kStudentCount> korean{};
  for (int s = 0; s < kStudentCount; ++s) korean[s] = Store().Para(para::SubjectValue(s, 0));
  Open("k1k1k1k1k1k1gggggggg");
  EXPECT_EQ(TextOf("StartText"), "1교시 시작");
  // Before the start the header names the period the start plays.
  EXPECT_TRUE(Shown("nowClassSetting"));
  EXPECT_EQ(TextOf("nowClassSetting/PeriodText"), "1교시");
  EXPECT_EQ(TextOf("nowClassSetting/ClassName"), "국어 기초");
  EXPECT_EQ(launch_->Platform().TargetFrameRate(), classflow::kFrameRate);
  Run("rng" + Repeat(RegularPeriodDraws(), 6) + "\npress StartOnClick\n");
  EXPECT_EQ(TextOf("nowClassSetting/PeriodText"), "1교시");
  EXPECT_EQ(TextOf("nowClassSetting/ClassName"), "국어 기초");
  EXPECT_EQ(ClassOrderPref(), 1);
  EXPECT_FALSE(Shown("StartOnClick"));
  EXPECT_FALSE(Shown("BackOnClick"));
  EXPECT_TRUE(Shown("FasterOnClick"));
  EXPECT_TRUE(Shown("ClassInProgress"));

  Wait(kDaySeconds - 0.1);
  EXPECT_EQ(ClassOrderPref(), 8);
  EXPECT_FALSE(Manager().DayEnded());
  Wait(0.2);
  ASSERT_TRUE(Manager().DayEnded());
  EXPECT_EQ(Prefs().GetInt(keys::PlusOneDay.Name(), 0), 1);
  EXPECT_EQ(ClassOrderPref(), 0);
  // No period is left to name: no header, rather than an empty card.
  EXPECT_FALSE(Shown("nowClassSetting"));
  // Each period gives every student 2 in each try; stress + 1 in try 2 of each regular period and − 5 in
  // try 1 of each after-school period everybody is away from.
  const std::vector<ParaItems> saved = SavedTable();
  ASSERT_EQ(saved.size(), Store().StudentParaList.size());
  for (int s = 0; s < kStudentCount; ++s) {
    EXPECT_EQ(Store().Para(para::SubjectValue(s, 0)), korean[s] + 36) << s;
    EXPECT_EQ(Store().Para(para::Stress(s)), 30 + 6 - 10) << s;
    EXPECT_EQ(saved[para::SubjectValue(s, 0)].ParaValue, korean[s] + 36) << s;
    EXPECT_EQ(saved[para::Stress(s)].ParaValue, 26) << s;
  }
  EXPECT_EQ(Screen(), kClassRoomScreen);
  Wait(2.1);
  EXPECT_EQ(Screen(), classflow::kTimeTableScreen);
}

// Days of the other kinds: each ends after its eight periods (an after-school period everybody is away
// from still takes its full time) with what its periods did.
struct DayCase {
  const char* name;
  const char* plan;
  int stress;
  std::string draws;
  // Every student's stress at the end, or −1 where it depends on the content's class.
  int stressAfter;
  // Checks the parameter table after the day against the one before it.
  std::function<void(const GameContent&, const GameData& before, const GameData& after)> check;
};

class DayKindTest : public ClassRoomTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DayKindTest, EndsTheDayWithTheKindsEffects) {
  const DayCase& row = GetParam();
  SetStress(row.stress);
  const GameData before = Store();
  Open(row.plan);
  if (!row.draws.empty()) Run("rng " + row.draws + "\n");
  Run("press StartOnClick\n");
  Wait(kDaySeconds - 0.1);
  EXPECT_FALSE(Manager().DayEnded());
  Wait(0.2);
  ASSERT_TRUE(Manager().DayEnded());
  EXPECT_EQ(Prefs().GetInt(keys::PlusOneDay.Name(), 0), 1);
  EXPECT_EQ(ClassOrderPref(), 0);
  if (row.stressAfter >= 0) {
    for (int s = 0; s < kStudentCount; ++s) EXPECT_EQ(Store().Para(para::Stress(s)), row.stressAfter) << s;
  }
  row.check(Content(), before, Store());
  Wait(2.1);
  EXPECT_EQ(Screen(), classflow::kTimeTableScreen);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DayKindTest,
    ::testing::Values(
        // Six activity periods of 생태탐사: its count rises by one per period.
        DayCase{"Activity", "nanananananagggggggg", 40, "", -1,
                [](const GameContent& content, const GameData& before, const GameData& after) {
                  const int count = content.classes.ClassList[14].ClassCountIndex;
                  EXPECT_EQ(after.Para(count), before.Para(count) + 6);
                }},
        // Six recreations drawn below 50 (− 5 each), then two periods away from school (− 5 each).
        DayCase{"Rest", "rrrrrrrrrrrrgggggggg", 60, "0 0 0 0 0 0", 20,
                [](const GameContent&, const GameData& before, const GameData& after) {
                  for (int s = 0; s < kStudentCount; ++s) {
                    EXPECT_EQ(after.Para(para::SubjectValue(s, 0)), before.Para(para::SubjectValue(s, 0)));
                  }
                }},
        // Rest down to 0, then everybody stays for 국어 and 수학 자습: 1 in each try, + 1 stress in try 1.
        DayCase{"AfterSchool", "rerererererekkkkmmmm", 50, Repeat(" 0 0 0 0", 4), 2,
                [](const GameContent& content, const GameData& before, const GameData& after) {
                  for (int s = 0; s < kStudentCount; ++s) {
                    const ClassCodeItem& own = content.classes.ClassList[static_cast<size_t>(31 + s)];
                    for (int j = 0; j < 2; ++j) {
                      const int index = own.RelatedParaIndex[static_cast<size_t>(j)];
                      EXPECT_EQ(after.Para(index), before.Para(index) + 3) << s << j;
                    }
                  }
                }},
        // Everybody goes home ("v" among other letters is no event): no value moves, stress stays at 0.
        DayCase{"Absent", "rererererereggvgvgvg", 50, "", 0,
                [](const GameContent& content, const GameData& before, const GameData& after) {
                  for (int s = 0; s < kStudentCount; ++s) {
                    const int index =
                        content.classes.ClassList[static_cast<size_t>(31 + s)].RelatedParaIndex[0];
                    EXPECT_EQ(after.Para(index), before.Para(index));
                  }
                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClassRoomTest, ADayInterruptedAtClassOrderThreeResumesAtPeriodFour) {
  Open("k1k1k1m1m1m1gggggggg", 3);
  EXPECT_EQ(TextOf("StartText"), "4교시 시작");
  EXPECT_EQ(TextOf("nowClassSetting/PeriodText"), "4교시");
  EXPECT_EQ(TextOf("nowClassSetting/ClassName"), "수학 기초");
  Run("press StartOnClick\n");
  EXPECT_EQ(TextOf("nowClassSetting/PeriodText"), "4교시");
  EXPECT_EQ(TextOf("nowClassSetting/ClassName"), "수학 기초");
  EXPECT_EQ(ClassOrderPref(), 4);
}

TEST_F(ClassRoomTest, AKillAfterPeriodFiveKeepsTheFinishedPeriodsAndResumesAtPeriodSix) {
  SetStress(30);
  std::array<int, kStudentCount> korean{};
  for (int s = 0; s < kStudentCount; ++s) korean[s] = Store().Para(para::SubjectValue(s, 0));
  Open("k1k1k1k1k1k1gggggggg");
  // The day as the timetable screen leaves it on the disk.
  ASSERT_TRUE(Store().SaveDataAllInOne());
  Run("rng" + Repeat(RegularPeriodDraws(), 5) + "\npress StartOnClick\n");
  // Into the wait after period 5: five periods of 6.3 s with four waits of 0.4 s between them.
  Wait(5 * 6.3 + 4 * 0.4 + 0.2);
  ASSERT_EQ(ClassOrderPref(), 5);
  ASSERT_FALSE(Manager().DayEnded());

  Launch();
  // Each period gave every student 6 in 국어 and 1 stress (try 2).
  for (int s = 0; s < kStudentCount; ++s) {
    EXPECT_EQ(Store().Para(para::SubjectValue(s, 0)), korean[s] + 5 * 6) << s;
    EXPECT_EQ(Store().Para(para::Stress(s)), 30 + 5) << s;
  }
  ASSERT_EQ(ClassOrderPref(), 5);
  Run("load 1ClassRoom\n");
  Wait(1);
  EXPECT_EQ(TextOf("StartText"), "6교시 시작");
  Run("rng" + RegularPeriodDraws() + "\npress StartOnClick\n");
  EXPECT_EQ(TextOf("nowClassSetting/PeriodText"), "6교시");
  Wait(6.3 + 0.4 + 2 * 6.7);
  ASSERT_TRUE(Manager().DayEnded());
  // Period 6 once on top of the five kept ones, and the two after-school periods away from school.
  const std::vector<ParaItems> saved = SavedTable();
  ASSERT_EQ(saved.size(), Store().StudentParaList.size());
  for (int s = 0; s < kStudentCount; ++s) {
    EXPECT_EQ(saved[para::SubjectValue(s, 0)].ParaValue, korean[s] + 36) << s;
    EXPECT_EQ(saved[para::Stress(s)].ParaValue, 30 + 6 - 10) << s;
  }
}

// 다온's talk that says it keeps raining (its record says "rain") turns the window rainy for the rest of
// the day, also when the teacher leaves the room and comes back; the next day is clear again.
TEST_F(ClassRoomTest, ATalkThatSaysItKeepsRainingMakesTheWindowRainyForTheDay) {
  Prefs().DeleteKey("DDay");
  Prefs().SetInt("LD", 0);
  for (int s = 0; s < kStudentCount; ++s) Prefs().SetInt("LD" + std::to_string(s), s == 0 ? 1 : 0);
  const auto background = [this] { return Find("ClassBackground")->GetComponent<engine::Image>()->sprite; };
  Open("k1k1k1k1k1k1gggggggg");
  EXPECT_EQ(background(), "classroom/room/background_default.svg");
  ASSERT_TRUE(Shown("TalkButtonOnClick:0"));
  // The ninth of her everyday talks: "선생님, 비가 계속 와서 그런지 교실이 너무 눅눅해요. …"
  Run("rng 8\npress TalkButtonOnClick:0\nwait 3\n");
  ASSERT_EQ(Content().studentTalks.TalkAsset[0].talklist[8].weather, Weather::rain);
  EXPECT_EQ(background(), "classroom/room/background_default_rain.svg");

  Run("load 1TimeTable\n");
  Open("k1k1k1k1k1k1gggggggg");
  EXPECT_EQ(background(), "classroom/room/background_default_rain.svg");

  Store().Dayinfo = {1, 0, 0, 0, 1, 70};
  Run("load 1TimeTable\n");
  Open("k1k1k1k1k1k1gggggggg");
  EXPECT_EQ(background(), "classroom/room/background_default.svg");
}

TEST_F(ClassRoomTest, ADayAMiniEventTookEndsAtOnceOnTheStart) {
  Open("k1k1k1k1k1k1gggggggg", 8);
  EXPECT_EQ(TextOf("StartText"), "수업종료");
  EXPECT_FALSE(Shown("nowClassSetting"));
  Run("press StartOnClick\n");
  EXPECT_TRUE(Manager().DayEnded());
  EXPECT_EQ(Prefs().GetInt(keys::PlusOneDay.Name(), 0), 1);
  EXPECT_EQ(ClassOrderPref(), 0);
  Wait(2.1);
  EXPECT_EQ(Screen(), classflow::kTimeTableScreen);
}

TEST_F(ClassRoomTest, TheDaysEndChangesStressStatusesForTheNextVisitAndTellsOfThem) {
  SetStress(50);
  Store().StudentParaList[para::Stress(0)].ParaValue = 80;
  Store().StudentParaList[para::Stress(1)].ParaValue = 19;
  Store().StudentParaList[para::Stress(2)].ParaValue = 20;
  Prefs().SetInt("Stress1", 0);
  Prefs().SetInt("Stress2", 0);
  Open("k1k1k1k1k1k1gggggggg", 8);
  Run("press StartOnClick\n");
  ASSERT_TRUE(Manager().DayEnded());
  EXPECT_EQ(Prefs().GetInt("Stress0", -1), 0);
  EXPECT_EQ(Prefs().GetInt("Stress1", -1), 1);
  EXPECT_EQ(Prefs().GetInt("Stress2", -1), 0);
  EXPECT_EQ(Prefs().GetInt("Stress3", -1), 1);
  // The visit keeps the statuses it opened with.
  EXPECT_EQ(Manager().StressStatus(), (StudentInts{1, 0, 0, 1}));
  EXPECT_TRUE(Shown("noticepop"));
  EXPECT_EQ(TextOf("noticepop/NoticeText"),
            "[다온] 만성스트레스 상태에 돌입하였습니다.\n[예슬] 만성스트레스가 해소되었습니다");
  // The notice comes with its sound.
  const auto& sources = Session().Audio().Sources();
  EXPECT_TRUE(std::any_of(sources.begin(), sources.end(), [](const engine::AudioSourceInfo& source) {
    return source.clip == NoticePopManager::kNoticeClip && source.playing;
  }));
  Wait(2.05);
  EXPECT_FALSE(Shown("noticepop"));
}

TEST_F(ClassRoomTest, TheTalkEventSlotEndsTheDayForTheEventScreen) {
  QuestSaveData talk;
  talk.QuestIndex = questid::kTalkEvent;
  talk.Queststatus = QuestStatus::Inprogress;
  talk.TargetIndex = {2};
  talk.NowValues = {3};
  Store().CurrentQuestList[0] = talk;
  Open("k1k1k1k1k1k1vvvvgggg", 6);
  Run("press StartOnClick\n");
  ASSERT_TRUE(Manager().DayEnded());
  EXPECT_EQ(Prefs().GetInt(keys::TalkEventKey.Name(), -1), 2 + 5 * 3);
  EXPECT_EQ(Prefs().GetInt(keys::PlusOneDay.Name(), 0), 1);
  EXPECT_EQ(TextOf("noticepop/NoticeText"), classflow::noticeMessages[classflow::kEventNotice]);
  EXPECT_TRUE(Shown("noticepop"));
  Wait(2.9);
  EXPECT_EQ(Screen(), kClassRoomScreen);
  Wait(0.2);
  EXPECT_EQ(Screen(), classflow::kEventScreen);
}

TEST_F(ClassRoomTest, TheStartActsOnlyAfterTheOpening) {
  Store().CurrentTimeTable = "k1k1k1k1k1k1gggggggg";
  Prefs().SetInt(keys::ClassOrder.Name(), 0);
  Run("load 1ClassRoom\nwait 0.6\n");
  // The panel has slid in, but the opening's last step (the quest button's refresh) is still to come.
  ASSERT_TRUE(Shown("StartOnClick"));
  Run("press StartOnClick\n");
  Manager().ClassTypeFind();
  EXPECT_FALSE(Manager().ChainRunning());
  EXPECT_EQ(ClassOrderPref(), 0);
  EXPECT_TRUE(Shown("StartOnClick"));
  Wait(0.4);
  Run("press StartOnClick\n");
  EXPECT_TRUE(Manager().ChainRunning());
  EXPECT_EQ(ClassOrderPref(), 1);
}

TEST_F(ClassRoomTest, PressingStartTwiceOrCallingAgainKeepsOneChain) {
  Open("k1k1k1k1k1k1gggggggg");
  engine::Button* start = Quiz().startButton.get();
  EXPECT_TRUE(start->Click());
  start->Click();
  Quiz().StartOnClick();
  Manager().ClassTypeFind();
  EXPECT_EQ(ClassOrderPref(), 1);
  // A second chain would have started period 2 by now, or would start it before the first one ends.
  Wait(6.3 + 0.4 - 0.05);
  EXPECT_EQ(ClassOrderPref(), 1);
  Manager().ClassTypeFind();
  EXPECT_EQ(ClassOrderPref(), 1);
  Wait(0.1);
  EXPECT_EQ(ClassOrderPref(), 2);
  Wait(6.3 + 0.4 - 0.1);
  EXPECT_EQ(ClassOrderPref(), 2);
}

TEST_F(ClassRoomTest, AWaitingQuestResultRefusesTheStart) {
  Open("k1k1k1k1k1k1gggggggg");
  Manager().studentQuest->QuestRewardIsdone = false;
  Run("press StartOnClick\n");
  EXPECT_TRUE(Shown("alarmpop"));
  EXPECT_EQ(TextOf("alarmpop/NoticeText"), Content().studentTalks.StartRefusalNotice);
  EXPECT_FALSE(Manager().ChainRunning());
  EXPECT_EQ(ClassOrderPref(), 0);
  EXPECT_TRUE(Shown("StartOnClick"));
  EXPECT_TRUE(Shown("BackOnClick"));
  Wait(2.5);
  EXPECT_FALSE(Shown("alarmpop"));
  // Once the result is collected the same button starts the day.
  Manager().studentQuest->QuestRewardIsdone = true;
  Run("press StartOnClick\n");
  EXPECT_TRUE(Manager().ChainRunning());
  EXPECT_EQ(ClassOrderPref(), 1);
}

// A period lasts 0.3 + 6 × the display step of the stored speed, then 0.4 s pass before the next one.
struct SpeedCase {
  const char* name;
  int settingSP;
  float step;
  const char* label;
};

class PeriodLengthTest : public ClassRoomTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(PeriodLengthTest, FollowsTheStoredSpeed) {
  const SpeedCase& row = GetParam();
  Prefs().SetInt("SettingSP", row.settingSP);
  Open("k1k1k1k1k1k1gggggggg");
  EXPECT_FLOAT_EQ(Manager().TimeFastFactor(), 1.0f);
  Run("press StartOnClick\n");
  EXPECT_FLOAT_EQ(Manager().TimeFastFactor(), row.step);
  EXPECT_EQ(TextOf("SpeedText"), row.label);
  const double period = 0.3 + 6.0 * row.step + 0.4;
  Wait(period - 0.05);
  EXPECT_EQ(ClassOrderPref(), 1);
  // A wait ends on the first frame (1/60 s) at or after its time, so each of the period's eight waits may
  // end up to one frame late where a step is no whole number of frames (0.67 s).
  Wait(0.05 + 8.0 / 60.0);
  EXPECT_EQ(ClassOrderPref(), 2);
}

INSTANTIATE_TEST_SUITE_P(Speeds, PeriodLengthTest,
                         ::testing::Values(SpeedCase{"x1", 0, 1.0f, "x1"}, SpeedCase{"x15", 1, 0.67f, "x1.5"},
                                           SpeedCase{"x2", 2, 0.5f, "x2"}, SpeedCase{"x4", 3, 0.25f, "x4"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClassRoomTest, ASpeedChangeInATryTakesEffectAtTheNextWait) {
  Open("k1k1k1k1k1k1gggggggg");
  Run("press StartOnClick\n");
  // Half-way through try 1's second step (0.3 + 1 + 0.5 s): that wait runs out at x1, the four after it
  // take 0.67 s.
  Wait(1.8);
  Run("press FasterOnClick\n");
  EXPECT_EQ(TextOf("SpeedText"), "x1.5");
  EXPECT_EQ(Prefs().GetInt("SettingSP", -1), 1);
  const double periodTwoStarts = 0.3 + 2 * 1.0 + 4 * 0.67 + 0.4;
  Wait(periodTwoStarts - 1.8 - 0.05);
  EXPECT_EQ(ClassOrderPref(), 1);
  Wait(0.1);
  EXPECT_EQ(ClassOrderPref(), 2);
}

}  // namespace
}  // namespace game
