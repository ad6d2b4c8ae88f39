// The home screen's shared panels, on the home screen as its layouts build it (headless): the
// student-and-teacher panel (teacher lines and their stars at and below the top levels, the teacher's
// information by run, the week's changes handed to the student page, the tabs and their pages) and the
// weekend side menu (its slide, the panels it opens and closes once per press, the entries' own work, the
// exam notice by "DDay").
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Session.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/GameContent.h"
#include "game/core/DataManager.h"
#include "game/core/ParaItems.h"
#include "game/core/ParameterTable.h"
#include "game/exams/screens/SubpanelManager.h"
#include "game/home/screens/HomeScreen.h"
#include "game/home/screens/SideMenuControl.h"
#include "game/home/screens/StudentsPanelCotrol.h"
#include "tests/fixtures/HeadlessLaunch.h"
#include "tests/fixtures/TestFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::Node;

// The home screen on a weekend already visited (nothing granted, no weekly report made), with the menu
// and the panels as the screen builds them: the arrival brings the menu out after a second.
class SideMenuAndStudentsPanelTest : public ::testing::Test {
 protected:
  SideMenuAndStudentsPanelTest() {
    config.savePassword = "home-panels-test-password";
    launch = std::make_unique<chalkbloom::testing::HeadlessLaunch>(
        dir / "data", config, [](chalkbloom::Session& session) {
          RegisterHomeScreen(session.Engine());
          for (const char* stand : {"1TimeTable", "2Items", "2Goout"})
            session.Engine().RegisterScene(stand, [](Node&) {});
        });
    prefs = &launch->GetSession().Preferences();
    saves = &launch->GetSession().SaveStore();
    content = launch->GetSession().Engine().Service<GameContent>();
    Store().Dayinfo = {1, 0, 0, 0, 5, 100};
    Store().nowday = 5;
    Set(para::kLastPointGrantDay, 5);
    EXPECT_TRUE(Store().SaveStudentList());
    EXPECT_TRUE(Store().SaveDayInfo());
    Open();
  }
  ~SideMenuAndStudentsPanelTest() override {
    launch.reset();
    fs::remove_all(dir);
  }

  // Loads the screen afresh; the store (a survivor) keeps what it holds.
  void Open() {
    launch->Run("load 1Home\nframes 1\n");
    Node& root = launch->GetSession().Engine().SceneRoot();
    menu = root.FindDescendant("SideMenuControl")->GetComponent<SideMenuControl>();
    panel = root.FindDescendant(StudentsPanelCotrol::kRootName)->GetComponent<StudentsPanelCotrol>();
  }
  void Advance(double seconds) { launch->Run("wait " + std::to_string(seconds) + "\n"); }
  DataManager& Store() { return *DataManager::instance; }
  void Set(int index, int value) { Store().StudentParaList[static_cast<size_t>(index)].ParaValue = value; }
  Node& Under(std::string_view parent, std::string_view name) {
    Node* holder = launch->GetSession().Engine().SceneRoot().FindDescendant(parent);
    EXPECT_NE(holder, nullptr) << parent;
    Node* node = holder->FindDescendant(name);
    EXPECT_NE(node, nullptr) << parent << "/" << name;
    return *node;
  }
  std::string TextOf(Node& node) { return node.GetComponent<engine::Text>()->GetText(); }
  std::string LinePart(const std::string& line, std::string_view part) { return TextOf(Under(line, part)); }
  engine::Color StarColor(int star) {
    return Under(StudentsPanelCotrol::kRootName, "Stars:" + std::to_string(star))
        .GetComponent<engine::Image>()
        ->color;
  }
  bool Press(std::string_view parent, std::string_view name) {
    return Under(parent, name).GetComponent<engine::Button>()->Click();
  }

  fs::path dir = chalkbloom::testing::MakeTestFolder("home-panels");
  chalkbloom::Config config;
  std::unique_ptr<chalkbloom::testing::HeadlessLaunch> launch;
  engine::Preferences* prefs = nullptr;
  engine::SaveStore* saves = nullptr;
  const GameContent* content = nullptr;
  SideMenuControl* menu = nullptr;
  StudentsPanelCotrol* panel = nullptr;
};

// The student-and-teacher panel as the player sees it: the menu's entry 2 has opened it.
class StudentsPanelTest : public SideMenuAndStudentsPanelTest {
 protected:
  StudentsPanelTest() {
    Advance(1.5);
    EXPECT_TRUE(Press("SideMenu", "SideMenuOnClick:2"));
    Advance(1);
  }
  // Closing and showing the panel's node again: what the home screen does each time it opens the panel.
  void ReopenPanel() {
    panel->GetNode().SetActive(false);
    panel->GetNode().SetActive(true);
  }
};

// ---- the student-and-teacher panel ----

TEST_F(StudentsPanelTest, TeacherLinesShowLevelExperienceAndTheirStars) {
  const struct {
    const char* name;
    const char* line;
    int levelIndex, expIndex, level, experience;
    const char* title;
    const char* info;
    const char* value;
    float fill;
    int star;  // the line's star; its second star is 12 further
    bool atTop;
  } cases[] = {
      {"regular subject at the top", "RegularTeacherLines:0", 98, 110, 41, 0, "국어 수업 Lv.41",
       "수업성공률 : 90%", "Max", 1.0f, 0, true},
      {"regular subject at level 3", "RegularTeacherLines:2", 100, 112, 3, 2, "영어 수업 Lv.3",
       "수업성공률 : 14%", "2 / 3", 2.0f / 3.0f, 2, false},
      {"regular subject needs at most ten", "RegularTeacherLines:3", 101, 113, 15, 7, "탐구 수업 Lv.15",
       "수업성공률 : 38%", "7 / 10", 0.7f, 3, false},
      {"activity one step below the top", "ActivityTeacherLines:0", 102, 114, 9, 8, "토론 활동 Lv.9",
       "수업최대효과 : 9", "8 / 9", 8.0f / 9.0f, 4, false},
      {"activity at the top", "ActivityTeacherLines:7", 109, 121, 10, 0, "밴드 활동 Lv.10",
       "수업최대효과 : 10", "Max", 1.0f, 11, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Store().StudentParaList = BuildStudentParaList(content->parameters);
    Set(c.levelIndex, c.level);
    Set(c.expIndex, c.experience);
    ReopenPanel();
    EXPECT_EQ(LinePart(c.line, "Subjectname"), c.title);
    EXPECT_EQ(LinePart(c.line, "extraText"), c.info);
    EXPECT_EQ(LinePart(c.line, "SubjectValue"), c.value);
    EXPECT_FLOAT_EQ(Under(c.line, "Fillimage").GetComponent<engine::Image>()->FillAmount(), c.fill);
    // Only this line's two stars tell of the top; every other line is below its top in this table.
    for (int star = 0; star < StudentsPanelCotrol::kStarCount; ++star) {
      const bool first = star < StudentsPanelCotrol::kTeacherLineCount;
      const bool lit = c.atTop && (star == c.star || star == c.star + StudentsPanelCotrol::kTeacherLineCount);
      const engine::Color expected = lit ? (first ? ParaColorList{}.blue : engine::Color::kWhite)
                                         : (first ? panel->starColor : panel->dimStarColor);
      EXPECT_EQ(StarColor(star), expected) << "star " << star;
    }
  }
}

TEST_F(StudentsPanelTest, TeacherInformationCountsTheRunsAndTheGraduates) {
  const struct {
    int playCount;
    const char* current;
    const char* graduates;
  } cases[] = {
      {1, "현재 제자 : 1기", "졸업한 제자 수 : 0명"},
      {2, "현재 제자 : 2기", "졸업한 제자 수 : 4명"},
      {3, "현재 제자 : 3기", "졸업한 제자 수 : 8명"},
  };
  prefs->SetString("Player", "한결");
  prefs->SetString("StartDay", "2026년 3월 2일");
  for (const auto& c : cases) {
    prefs->SetInt("PlayCount", c.playCount);
    ReopenPanel();
    EXPECT_EQ(TextOf(Under(StudentsPanelCotrol::kRootName, "PlayCountText")), c.current);
    EXPECT_EQ(TextOf(Under(StudentsPanelCotrol::kRootName, "GraduateText")), c.graduates);
  }
  EXPECT_EQ(TextOf(Under(StudentsPanelCotrol::kRootName, "PlayerName")), "한결");
  EXPECT_EQ(TextOf(Under(StudentsPanelCotrol::kRootName, "StartDayText")), "2026년 3월 2일");
}

TEST_F(StudentsPanelTest, TheWeeksChangesReachTheStudentPageOrAreMarkedMissing) {
  ReopenPanel();
  EXPECT_EQ(panel->lastdelta, std::vector<int>{-1});
  EXPECT_EQ(panel->StudentPage().lastdelta, std::vector<int>{-1});

  std::vector<int> weekly(16, 15);
  weekly[4] = 3;   // 예슬's 국어 fell behind: her page lists it as falling
  weekly[6] = 25;  // and her 영어 as rising
  ASSERT_TRUE(saves->Save("WeeklyDelta", weekly, Store().litesettings));
  ReopenPanel();
  EXPECT_EQ(panel->lastdelta, weekly);
  ASSERT_TRUE(Press("Tabs", "SideMenuOnClick:2"));
  EXPECT_EQ(panel->StudentPage().Shown().messages[0].text, "흥미도 하락과목 : 국어 ");
  EXPECT_EQ(panel->StudentPage().Shown().messages[1].text, "흥미도 상승과목 : 영어 ");
}

TEST_F(StudentsPanelTest, TabsShowTheirPageAndPaintTheChosenTab) {
  const struct {
    int tab;
    bool teacherPage;
    const char* student;  // the name the student page shows, for a student tab
  } presses[] = {{3, false, "찬란"}, {0, true, nullptr}, {1, false, "다온"}, {4, false, "태리"}};
  EXPECT_TRUE(Under(StudentsPanelCotrol::kRootName, "Pages:0").ActiveInHierarchy());
  EXPECT_FALSE(Under(StudentsPanelCotrol::kRootName, "Pages:1").ActiveInHierarchy());
  for (const auto& p : presses) {
    SCOPED_TRACE(p.tab);
    ASSERT_TRUE(Press("Tabs", "SideMenuOnClick:" + std::to_string(p.tab)));
    EXPECT_EQ(panel->ShownTab(), p.tab);
    EXPECT_EQ(Under(StudentsPanelCotrol::kRootName, "Pages:0").ActiveInHierarchy(), p.teacherPage);
    EXPECT_EQ(Under(StudentsPanelCotrol::kRootName, "Pages:1").ActiveInHierarchy(), !p.teacherPage);
    if (p.student != nullptr) {
      EXPECT_EQ(TextOf(Under("Pages:1", SubpanelManager::kStudentName)), p.student);
    }
    for (int tab = 0; tab < StudentsPanelCotrol::kTabCount; ++tab) {
      EXPECT_EQ(Under("Tabs", "SideMenuOnClick:" + std::to_string(tab)).GetComponent<engine::Image>()->color,
                panel->tabColors[tab == p.tab ? 0 : 1])
          << "tab " << tab;
    }
  }
}

// ---- the side menu ----

TEST_F(SideMenuAndStudentsPanelTest, PanelsWaitForTheirActivationAndThenStartClosed) {
  for (int i = 0; i < SideMenuControl::kPanelCount; ++i) {
    EXPECT_FALSE(Under("SideMenuControl", "Panels:" + std::to_string(i)).ActiveSelf()) << i;
  }
  EXPECT_FALSE(menu->SubMenuIsOpend());
  menu->PanelInitilizeAcitive();
  for (int i = 0; i < SideMenuControl::kPanelCount; ++i) {
    EXPECT_TRUE(Under("SideMenuControl", "Panels:" + std::to_string(i)).ActiveSelf()) << i;
    EXPECT_FALSE(menu->PanelTween(i).IsOpen()) << i;
    EXPECT_FALSE(Under("Panels:" + std::to_string(i), "PanelFrame").ActiveInHierarchy()) << i;
  }
  EXPECT_EQ(menu->OpenPanel(), -1);
}

TEST_F(SideMenuAndStudentsPanelTest, AnEntryOpensItsPanelOnceAndItsOkBringsTheMenuBack) {
  prefs->SetInt("DDay", 4);
  Open();
  ASSERT_TRUE(Under("SideMenuControl", "ExamNotice").ActiveSelf());
  // The arrival brings the menu out and readies the panels.
  Advance(1.5);
  ASSERT_TRUE(menu->SubMenuIsOpend());
  const auto upgradeFilled = [this] { return !LinePart("UpgradeRow:0", "Subjectname").empty(); };
  const auto stallFilled = [this] { return !TextOf(Under("MediumItemSeller", "ItemNameText:0")).empty(); };
  ASSERT_FALSE(upgradeFilled());
  ASSERT_FALSE(stallFilled());

  const struct {
    int entry;
    bool upgradeFilled, stallFilled;  // the teacher levels and the stall have been filled
    bool newMark, examNotice;         // shown after the entry was opened
  } cases[] = {{0, true, false, true, true},
               {1, true, true, true, true},
               {2, true, true, false, true},
               {3, true, true, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    const std::string entry = "SideMenuOnClick:" + std::to_string(c.entry);
    ASSERT_TRUE(Press("SideMenu", entry));
    // A second press while the menu slides away, and a press of another entry, change nothing.
    Press("SideMenu", entry);
    Press("SideMenu", "SideMenuOnClick:" + std::to_string((c.entry + 1) % 4));
    EXPECT_EQ(upgradeFilled(), c.upgradeFilled);
    EXPECT_EQ(stallFilled(), c.stallFilled);
    EXPECT_EQ(menu->OpenPanel(), c.entry);
    EXPECT_FALSE(menu->SubMenuIsOpend());
    Advance(1);
    EXPECT_TRUE(Under("Panels:" + std::to_string(c.entry), "PanelFrame").ActiveInHierarchy());
    EXPECT_FALSE(Under("SideMenuControl", "SideMenu").ActiveInHierarchy());
    EXPECT_EQ(Under("SideMenuControl", "NewMark").ActiveSelf(), c.newMark);
    EXPECT_EQ(Under("SideMenuControl", "ExamNotice").ActiveSelf(), c.examNotice);

    // Another panel's OK does nothing; this one's closes it and brings the menu back once.
    menu->OKButtonOnClick((c.entry + 1) % 4);
    EXPECT_EQ(menu->OpenPanel(), c.entry);
    const std::string ok = "OKButtonOnClick:" + std::to_string(c.entry);
    ASSERT_TRUE(Press("Panels:" + std::to_string(c.entry), ok));
    Press("Panels:" + std::to_string(c.entry), ok);
    EXPECT_EQ(menu->OpenPanel(), -1);
    EXPECT_TRUE(menu->SubMenuIsOpend());
    Advance(1);
    EXPECT_FALSE(Under("Panels:" + std::to_string(c.entry), "PanelFrame").ActiveInHierarchy());
    EXPECT_TRUE(Under("SideMenuControl", "SideMenu").ActiveInHierarchy());
  }
}

TEST_F(SideMenuAndStudentsPanelTest, TheMenuAndTheGoSchoolBarSlideTogether) {
  engine::Tween& bar = *Under("SideMenuControl", "GoSchoolBar").GetComponent<engine::Tween>();
  EXPECT_FALSE(bar.IsOpen());
  menu->SubTweenSideMenuGoSchool();
  EXPECT_TRUE(menu->SubMenuIsOpend());
  EXPECT_TRUE(bar.IsOpen());
  menu->SubTweenSideMenuGoSchool();
  EXPECT_FALSE(menu->SubMenuIsOpend());
  EXPECT_FALSE(bar.IsOpen());
}

TEST_F(SideMenuAndStudentsPanelTest, TheExamNoticeShowsOnlyWhileAnExamIsAnnounced) {
  const struct {
    const char* name;
    int dday;  // -2: the key is missing
    bool shown;
  } cases[] = {{"no key", -2, false},
               {"no event", -1, false},
               {"the day itself", 0, false},
               {"one day left", 1, true},
               {"a week left", 7, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.dday == -2) {
      prefs->DeleteKey("DDay");
    } else {
      prefs->SetInt("DDay", c.dday);
    }
    Open();
    EXPECT_EQ(Under("SideMenuControl", "ExamNotice").ActiveSelf(), c.shown);
  }
}

}  // namespace
}  // namespace game
