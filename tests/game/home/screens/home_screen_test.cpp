// The home screen "1Home" on the headless session with the shipped content: the weekend's first visit
// (the grant, the banner, the weekly report) and a later visit of the same weekend (nothing granted, the
// saved report read back), the quarter-report weekend (the report against the last saved values, then the
// side menu), the monthly package, the birthday offer with its one paid present, the teacher-level rows,
// the item stall at and below the capacity, the exam forecast, and the go-to-school button.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Session.h"
#include "engine/ui/Button.h"
#include "game/core/DataManager.h"
#include "game/core/StoredKeys.h"
#include "game/exams/QuarterReport.h"
#include "game/home/TeacherLevels.h"
#include "game/home/screens/HomeScreen.h"
#include "game/home/screens/TeacherPointManager.h"
#include "game/town/Presents.h"
#include "game/town/Workshop.h"
#include "tests/fixtures/HeadlessLaunch.h"
#include "tests/fixtures/TestFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The arrival's pop-up waits 1 s; the side menu slides for 0.3 s.
constexpr double kArrivalSeconds = 1.5;

class HomeScreenTest : public ::testing::Test {
 protected:
  HomeScreenTest() { Launch(); }
  ~HomeScreenTest() override {
    launch_.reset();
    fs::remove_all(dir_);
  }

  // A launch on the test's data folder; a second call is a relaunch that reads the saved records back.
  void Launch() {
    launch_.reset();
    config_.savePassword = "home-screen-test";
    const auto prepare = [](chalkbloom::Session& session) {
      RegisterHomeScreen(session.Engine());
      for (const char* stand : {"1TimeTable", "2Items", "2Goout"})
        session.Engine().RegisterScene(stand, [](engine::Node&) {});
    };
    launch_ = std::make_unique<chalkbloom::testing::HeadlessLaunch>(dir_ / "data", config_, prepare);
  }

  // A Saturday of `week` in `month` of year 1 (quarter `quarter`, reference 100), never visited.
  void Weekend(int quarter, int month, int week, int nowday, int points) {
    Prefs().SetString("Player", "김하늘");
    Prefs().SetInt("PlayCount", 1);
    Store().Dayinfo = {1, quarter, month, week, 5, 100};
    Store().nowday = nowday;
    Set(para::kResearchPoints, points);
    Set(para::kLastPointGrantDay, -1);
    ASSERT_TRUE(Store().SaveStudentList());
    ASSERT_TRUE(Store().SaveDayInfo());
  }
  void Open() {
    Run("load 1Home\n");
    Wait(kArrivalSeconds);
  }

  DataManager& Store() { return *DataManager::instance; }
  engine::Preferences& Prefs() { return launch_->GetSession().Preferences(); }
  void Set(int index, int value) { Store().StudentParaList[static_cast<size_t>(index)].ParaValue = value; }
  int Para(int index) { return Store().Para(index); }
  void Run(const std::string& script) { launch_->Run(script); }
  void Wait(double seconds) { Run("wait " + std::to_string(seconds) + "\n"); }
  void Press(const std::string& name) { Run("press " + name + "\n"); }
  std::string TextOf(const std::string& name) { return launch_->TextOf(name); }
  bool Shown(const std::string& name) { return launch_->Shown(name); }
  std::string Screen() { return launch_->GetSession().Engine().ActiveSceneName(); }

  fs::path dir_ = chalkbloom::testing::MakeTestFolder("chalkbloom-home-screen");
  chalkbloom::Config config_;
  std::unique_ptr<chalkbloom::testing::HeadlessLaunch> launch_;
};

// The first visit grants, lowers trust, changes the interest and writes the week's report; a second
// opening of the screen on the same day grants nothing, changes nothing and shows the same report.
TEST_F(HomeScreenTest, FirstVisitGrantsOnceAndLaterVisitsReadTheSavedReport) {
  Weekend(0, 0, 0, 5, 0);
  Set(para::SubjectValue(0, 0), 40);  // against last week's value (entry 82) of 0: a gain of 40, interest +1
  Set(para::LastWeekValue(0, 0), 0);
  Set(para::Interest(0, 0), 50);
  Set(para::Trust(1), 0);
  Set(para::Trust(2), 30);
  Open();
  EXPECT_EQ(TextOf("pointText"), "1");
  EXPECT_EQ(Para(para::kResearchPoints), 1);
  EXPECT_EQ(TextOf("ExplainText"),
            "연구포인트 1이 지급되었습니다.\n연구포인트는 수업연구/복지물품에 투자할 수 있습니다.");
  EXPECT_EQ(Para(para::Trust(1)), 0);
  EXPECT_EQ(Para(para::Trust(2)), 29);
  EXPECT_EQ(Para(para::Interest(0, 0)), 51);
  // The side menu came out at once: no report or package weekend.
  EXPECT_TRUE(Shown("SideMenu"));
  Press("WeeklyNewsPanelOnClick");
  const std::string mention = TextOf("WeeklyLine:0/Message");
  EXPECT_EQ(mention.rfind("[국어] ", 0), 0u) << mention;
  EXPECT_EQ(TextOf("WeeklyLine:0/GainText"), "40");
  EXPECT_EQ(TextOf("WeeklyLine:0/ValueText"), "국어 40");
  EXPECT_FALSE(Shown("WeeklyEmpty"));

  // The same weekend again, with the values moved since: nothing granted or changed, the saved report.
  Set(para::SubjectValue(0, 0), 90);
  Open();
  EXPECT_EQ(TextOf("pointText"), "1");
  EXPECT_EQ(TextOf("ExplainText"), "연구포인트는 수업연구/복지물품에 투자할 수 있습니다.");
  EXPECT_EQ(Para(para::Trust(2)), 29);
  EXPECT_EQ(Para(para::Interest(0, 0)), 51);
  Press("WeeklyNewsPanelOnClick");
  EXPECT_EQ(TextOf("WeeklyLine:0/Message"), mention);
  EXPECT_EQ(TextOf("WeeklyLine:0/GainText"), "40");
}

// A weekday never grants; the weekend's third week grants two and brings the package, whose OK brings
// the side menu only once all five rows have popped.
TEST_F(HomeScreenTest, GrantByDayAndWeek) {
  Weekend(0, 0, 0, 5, 0);
  Store().Dayinfo[day::kDay] = 3;
  Open();
  EXPECT_EQ(TextOf("pointText"), "0");
  EXPECT_FALSE(Shown("PackagePanel"));

  Weekend(0, 0, 2, 19, 0);
  Run("load 1Home\n");
  EXPECT_EQ(TextOf("pointText"), "2");
  Wait(1.1);
  EXPECT_TRUE(Shown("PackagePanel"));
  EXPECT_FALSE(Shown("SideMenu"));
  const engine::Node* ok = launch_->Find("PackageOKButton");
  EXPECT_FALSE(ok->GetComponent<engine::Button>()->IsInteractable());
  Wait(2.6);
  EXPECT_TRUE(Shown("PackageRow:4"));
  Press("PackageOKButton");
  EXPECT_FALSE(Shown("PackagePanel"));
  Wait(kArrivalSeconds);
  EXPECT_TRUE(Shown("SideMenu"));
}

// The quarter-report weekend (day number 110, the second report): the report compares the values saved
// by the last report with today's, saves today's, and its OK brings the side menu with working entries.
TEST_F(HomeScreenTest, QuarterReportAgainstTheLastSavedValues) {
  Weekend(1, 3, 3, 110, 0);
  quarter::Values last{};
  last.fill(10);
  ASSERT_TRUE(quarter::SaveLastValues(Store(), last));
  Set(para::SubjectValue(0, 0), 22);
  Run("load 1Home\n");
  Wait(1.1);
  EXPECT_TRUE(Shown("QuaterReportManager"));
  EXPECT_EQ(TextOf("SubjectText:0"), "국어 +12");
  const auto saved = Store().Saves().Load<std::vector<int>>(keys::LastValues.Tag(), Store().settingpre);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->at(0), 22);
  EXPECT_FALSE(Shown("SideMenu"));
  EXPECT_TRUE(Shown("QuaterTween"));
  Press("OKButton");
  Wait(0.5);
  EXPECT_TRUE(Shown("SideMenu"));
  Press("SideMenuOnClick:1");
  EXPECT_EQ(launch_->GetSession().Engine().SceneRoot().GetComponent<TeacherPointManager>()->Teacherpoint(),
            1);
  EXPECT_TRUE(Shown("MediumItemSeller"));
}

// The birthday offer of April's second week: a present is kept in "Birthday" and costs one point, even
// the last; a second present replaces the choice but costs nothing more.
TEST_F(HomeScreenTest, BirthdayPresentCostsOnePointOnce) {
  Weekend(0, 1, 1, 12, -1);
  Open();
  EXPECT_EQ(TextOf("pointText"), "0");
  EXPECT_TRUE(Shown("PresentSelectManager"));
  EXPECT_EQ(TextOf("birthdaytext"),
            "다음주 수요일은 다온의 생일입니다.\n생일 선물을 준비할까요?(연구포인트1)");
  Press("PresentSelect:1");
  EXPECT_EQ(Prefs().GetInt(std::string(keys::Birthday.Name()), -1), 1);
  EXPECT_EQ(Para(para::kResearchPoints), -1);
  Press("PresentSelect:2");
  EXPECT_EQ(Prefs().GetInt(std::string(keys::Birthday.Name()), -1), 2);
  EXPECT_EQ(Para(para::kResearchPoints), -1);
  EXPECT_EQ(TextOf("pointText"), "-1");
  Press("finishButtons:1");
  EXPECT_FALSE(Shown("PresentSelectManager"));
}

struct LevelCase {
  const char* name;
  int row;
  int level;
  int experience;
  int points;
  int levelAfter;
  int experienceAfter;
  int pointsAfter;
  const char* valueText;
};

class LevelRowTest : public HomeScreenTest, public ::testing::WithParamInterface<LevelCase> {};

// A plus press spends one point for one step, is refused without a point or at the top, and the row shows
// what the table holds.
TEST_P(LevelRowTest, PlusPress) {
  const LevelCase& c = GetParam();
  Weekend(0, 0, 0, 5, c.points - 1);  // the visit grants one
  Set(home::classlevelindex[static_cast<size_t>(c.row)], c.level);
  Set(home::classExpindex[static_cast<size_t>(c.row)], c.experience);
  Open();
  Press("SideMenuOnClick:0");
  Press("UpgradeOnClick:" + std::to_string(c.row));
  EXPECT_EQ(Para(home::classlevelindex[static_cast<size_t>(c.row)]), c.levelAfter);
  EXPECT_EQ(Para(home::classExpindex[static_cast<size_t>(c.row)]), c.experienceAfter);
  EXPECT_EQ(Para(para::kResearchPoints), c.pointsAfter);
  EXPECT_EQ(TextOf("pointText"), std::to_string(c.pointsAfter));
  EXPECT_EQ(TextOf("UpgradeRow:" + std::to_string(c.row) + "/SubjectValue"), c.valueText);
}

INSTANTIATE_TEST_SUITE_P(Rows, LevelRowTest,
                         ::testing::Values(LevelCase{"RegularStep", 0, 5, 3, 2, 5, 4, 1, "4 / 5"},
                                           LevelCase{"RegularLevelUp", 1, 15, 9, 1, 16, 0, 0, "0 / 10"},
                                           LevelCase{"RegularToTheTop", 2, 40, 9, 1, 41, 0, 0, "Max"},
                                           LevelCase{"RegularAtTheTop", 3, 41, 0, 3, 41, 0, 3, "Max"},
                                           LevelCase{"NoPoint", 0, 5, 3, 0, 5, 3, 0, "3 / 5"},
                                           LevelCase{"ActivityToTheTop", 4, 9, 8, 1, 10, 0, 0, "Max"},
                                           LevelCase{"ActivityAtTheTop", 11, 10, 0, 2, 10, 0, 2, "Max"}),
                         [](const ::testing::TestParamInfo<LevelCase>& info) {
                           return std::string(info.param.name);
                         });

// The stall sells one item for a point up to the capacity; the purchase is saved.
TEST_F(HomeScreenTest, ItemStallStopsAtTheCapacityAndSaves) {
  Weekend(0, 0, 0, 5, 2);
  Set(para::kItemCapacity, 15);
  Set(para::kFirstItem + 3, 14);  // chocolate, the stall's first offer
  Open();
  Press("SideMenuOnClick:1");
  EXPECT_EQ(TextOf("ItemCountText:0"), "(14/15)");
  Press("MediumItemOnPurchase:0");
  EXPECT_EQ(TextOf("ItemCountText:0"), "(15/15)");
  Press("MediumItemOnPurchase:0");
  EXPECT_EQ(TextOf("ItemCountText:0"), "(15/15)");
  EXPECT_EQ(Para(para::kResearchPoints), 2);
  Launch();
  EXPECT_EQ(Para(para::kFirstItem + 3), 15);
  EXPECT_EQ(Para(para::kResearchPoints), 2);
}

// The forecast stays covered without a point; with one it spends it and shows the grades.
TEST_F(HomeScreenTest, ForecastNeedsAPoint) {
  Weekend(0, 0, 0, 5, -1);
  for (int k = 0; k < kSubjectCount; ++k) Set(para::SubjectValue(1, k), 90 - 10 * k);
  Open();
  Press("SideMenuOnClick:3");
  Press("ForecastOnClick");
  EXPECT_TRUE(Shown("ForecastCover"));
  EXPECT_EQ(TextOf("ForecastGrade:4"), "-");

  Set(para::kResearchPoints, 1);
  Press("ForecastOnClick");
  EXPECT_FALSE(Shown("ForecastCover"));
  EXPECT_EQ(Para(para::kResearchPoints), 0);
  // 90, 80, 70, 60 against 100: grades 2, 3, 4, 5 and the average 3.5.
  EXPECT_EQ(TextOf("ForecastGrade:4"), "2 등급");
  EXPECT_EQ(TextOf("ForecastGrade:7"), "5 등급");
  EXPECT_EQ(TextOf("ForecastAverage:1"), "3.5 등급");
}

// The weekly report's close button stands on the card's paper, inside its rim and clear of its rounded
// corner. The card's picture is 640 × 700 with a rim of 4 and corners rounded by 30, stretched to the
// card.
TEST_F(HomeScreenTest, TheWeeklyReportsCloseButtonStaysInsideTheCardsBorder) {
  Weekend(0, 0, 0, 5, 0);
  Open();
  Press("WeeklyNewsPanelOnClick");
  const engine::RectF card = launch_->Find("WeeklyCard")->WorldRect();
  const engine::RectF close = launch_->Find("WeeklyNewsClose")->WorldRect();
  const float scaleX = card.w / 640;
  const float scaleY = card.h / 700;
  // The button's top-right corner, measured from the card's top-right corner.
  const float fromRight = card.x + card.w - (close.x + close.w);
  const float fromTop = close.y - card.y;
  EXPECT_GE(fromRight, 4 * scaleX) << "on the rim at the right";
  EXPECT_GE(fromTop, 4 * scaleY) << "on the rim at the top";
  const float rx = 30 * scaleX;
  const float ry = 30 * scaleY;
  if (fromRight < rx && fromTop < ry) {
    const float ex = (rx - fromRight) / rx;
    const float ey = (ry - fromTop) / ry;
    EXPECT_LE(ex * ex + ey * ey, 1.0f) << "over the rounded corner";
  }
  EXPECT_GE(close.x, card.x + card.w / 2) << "beside the title, at the right";
}

// Every side-menu panel keeps its OK button in the card's header band (the picture's top 64 of 1220 on a
// 712-wide card), clear of the rim and the corner; the forecast's last column keeps a margin from the
// card's right edge.
TEST_F(HomeScreenTest, TheSideMenuPanelsKeepTheirContentsInsideTheCard) {
  Weekend(0, 0, 0, 5, 0);
  Open();
  Run("wait 1.5\n");
  for (int index = 0; index < 4; ++index) {
    // Measured open: a closed panel is scaled to nothing.
    Press("SideMenuOnClick:" + std::to_string(index));
    Run("wait 1\n");
    const std::string panel = "Panels:" + std::to_string(index) + "/PanelFrame/PanelCard";
    const engine::RectF card = launch_->Find(panel)->WorldRect();
    ASSERT_GT(card.w, 600) << "panel " << index << " is open";
    const engine::RectF ok = launch_->Find(panel + "/OKButtonOnClick:" + std::to_string(index))->WorldRect();
    const float scaleX = card.w / 712;
    const float scaleY = card.h / 1220;
    EXPECT_GE(ok.y - card.y, 8 * scaleY) << "panel " << index << ": on the rim at the top";
    EXPECT_LE(ok.y + ok.h - card.y, 64 * scaleY) << "panel " << index << ": below the header band";
    EXPECT_GE(card.x + card.w - (ok.x + ok.w), 24 * scaleX) << "panel " << index << ": in the rounded corner";
    if (index == 3) {
      for (int s = 0; s < 4; ++s) {
        const engine::RectF average = launch_->Find("ForecastAverage:" + std::to_string(s))->WorldRect();
        EXPECT_GE(card.x + card.w - (average.x + average.w), 24) << "the average of row " << s;
      }
    }
    Press("OKButtonOnClick:" + std::to_string(index));
    Run("wait 1\n");
  }
}

// The go-to-school button marks the day as played out and leads to the timetable.
TEST_F(HomeScreenTest, GoSchoolEndsTheWeekend) {
  Weekend(0, 0, 0, 5, 0);
  Open();
  EXPECT_EQ(TextOf("GoSchoolOnClick/Text"), "학교출근");
  Press("GoSchoolOnClick");
  EXPECT_EQ(Prefs().GetInt(std::string(keys::PlusOneDay.Name()), 0), 1);
  EXPECT_EQ(Screen(), "1TimeTable");
}

}  // namespace
}  // namespace game
