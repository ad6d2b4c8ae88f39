// The school-day hub on the headless engine: a tiny screen carrying the game-data store and the hub (and
// a stand-in for the editor built after it), with empty screens for the rooms the hub leads to.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/backends/headless/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/core/DataManager.h"
#include "game/core/GameConfig.h"
#include "game/core/ParameterDefinitions.h"
#include "game/core/screens/DataStoreObject.h"
#include "game/endings/screens/NewsIconManager.h"
#include "game/planning/screens/EnterRoomManager.h"
#include "tests/fixtures/TestLayouts.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::Node;

constexpr const char* kHubScreen = "0HubTest";
constexpr const char* kFullPlan =
    "k1m1e1p1rere"
    "kkkk"
    "mmmm";
constexpr const char* kEmptyPlan = "00000000000000000000";

QuestSaveData Quest(QuestType type, int index) {
  QuestSaveData quest;
  quest.Queststatus = QuestStatus::Inprogress;
  quest.Qtype = type;
  quest.QuestIndex = index;
  return quest;
}

// Builds the engine, its services and the hub screen anew for each test. A test sets the day,
// quest, plan and preference keys first and then calls ReadyForEnterRoom, which turns that state
// into buttons, texts and panels.
class EnterRoomManagerTest : public ::testing::Test {
 protected:
  EnterRoomManagerTest() : engine(platform), runner(engine, platform), layouts(engine) {
    std::string pattern = (fs::temp_directory_path() / "chalkbloom-hub-XXXXXX").string();
    // mkdtemp replaces the six X in place and creates the folder, so it needs a writable buffer
    // and cannot be given a literal.
    dir = mkdtemp(pattern.data());
    prefs = std::make_unique<engine::Preferences>(dir / "preferences.json");
    saves = std::make_unique<engine::SaveStore>(dir / "saves", *prefs);
    config.savePassword = "hub-test-password";
    // The engine receives plain pointers while the fixture keeps ownership, so the services must
    // be in place before Open builds the screen and must outlive the engine's shutdown.
    engine.Provide<engine::Preferences>(prefs.get());
    engine.Provide<engine::SaveStore>(saves.get());
    engine.Provide<ParameterList>(&definitions);
    engine.Provide<GameConfig>(&config);
    // Lines at Info level go to infos and lines at any other level to problems, so an empty
    // problems means a quiet run. The sink captures this, which is why the destructor puts the
    // previous one back before the vectors are destroyed.
    previousSink = engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
      (level == engine::LogLevel::Info ? infos : problems).emplace_back(line);
    });
    EnterRoomManager::Register(engine);
    engine.RegisterScene(kHubScreen, [](Node& root) {
      DataStoreObject::Create(root);
      EnterRoomManager::Build(root);
      // The timetable screen builds its editor after the hub.
      engine::MakePanel(root, "Editor", engine::RectTransform::At(0, 340, 720, 800), engine::Color::kWhite);
    });
    // 1Exam has no scene here, and the test of a screen not built yet depends on that.
    for (const char* name : {"1ClassRoom", "1TeacherRoom", "3Visit", "3StudyTalk"})
      engine.RegisterScene(name, [](Node&) {});
    Open();
  }
  // Shutdown comes first, while the preferences, the save store and the log sink are still there
  // for whatever the scene does as it closes. The folder goes last.
  ~EnterRoomManagerTest() override {
    engine.Shutdown();
    engine::SetLogSink(previousSink);
    fs::remove_all(dir);
  }

  // A new visit of the hub screen (the store survives it): the screen is built at the end of one frame
  // and started in the next.
  void Open() {
    engine.LoadScene(kHubScreen);
    runner.Frames(2);
  }
  DataManager& Store() { return *DataStoreObject::Find(engine)->Store(); }
  engine::Preferences& Prefs() { return *prefs; }
  // Looked up afresh on each call, because Open builds a new screen and a reference kept from the
  // old one would dangle.
  EnterRoomManager& Hub() { return *engine.SceneRoot().GetComponent<EnterRoomManager>(); }
  Node* Widget(std::string_view name) { return engine.SceneRoot().FindDescendant(name); }
  // A widget counts as shown only if its parents are active too. An unknown name reads as not
  // shown, whereas TextOf needs a widget that exists.
  bool Shown(std::string_view name) {
    Node* node = Widget(name);
    return node != nullptr && node->ActiveInHierarchy();
  }
  std::string TextOf(std::string_view name) { return Widget(name)->GetComponent<engine::Text>()->GetText(); }
  std::string RoomLabel() {
    return Widget(EnterRoomManager::kRoomButton)->Find("Text")->GetComponent<engine::Text>()->GetText();
  }
  bool Press(std::string_view name) {
    Node* node = Widget(name);
    return node != nullptr && node->ActiveInHierarchy() && node->GetComponent<engine::Button>()->Click();
  }
  void SetDay(std::vector<int> dayinfo) { Store().Dayinfo = std::move(dayinfo); }
  void SetQuest(const QuestSaveData& quest) { Store().CurrentQuestList.assign(1, quest); }
  // The lowest and highest alpha an image shows over `seconds` of frames.
  std::pair<float, float> AlphaRange(engine::Image& image, double seconds) {
    // The range starts from the alpha before the first frame. At 60 frames to the second, a span
    // of 2.0 seconds adds 120 samples.
    float low = image.Alpha();
    float high = low;
    for (long frame = 0; frame < static_cast<long>(seconds * 60); ++frame) {
      runner.Frame();
      low = std::min(low, image.Alpha());
      high = std::max(high, image.Alpha());
    }
    return {low, high};
  }
  bool Logged(const std::vector<std::string>& lines, std::string_view part) {
    return std::any_of(lines.begin(), lines.end(),
                       [part](const std::string& l) { return l.find(part) != std::string::npos; });
  }

  fs::path dir;
  std::unique_ptr<engine::Preferences> prefs;
  std::unique_ptr<engine::SaveStore> saves;
  ParameterList definitions;
  GameConfig config;
  std::vector<std::string> infos;
  std::vector<std::string> problems;
  engine::LogSink previousSink;
  // Declaration order is construction order: the platform and the engine exist before the runner
  // that is given both, and they are destroyed after it.
  engine::HeadlessPlatform platform;
  engine::Engine engine;
  engine::HeadlessRunner runner;
  chalkbloom::testing::TestLayouts layouts;
};

// ---- the offer of the day ----

struct HubCase {
  const char* name;
  std::vector<int> dayinfo;
  std::optional<QuestSaveData> quest;
  const char* plan;
  int classOrder;
  const char* dateLine;
  const char* button;  // empty: no room button
  const char* notice;  // empty: the timetable is not blocked
};

void PrintTo(const HubCase& row, std::ostream* out) { *out << row.name; }

// The fixture already derives from Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class EnterRoomOfferTest : public EnterRoomManagerTest, public ::testing::WithParamInterface<HubCase> {};

TEST_P(EnterRoomOfferTest, ShowsTheDateTheRoomButtonAndTheNotice) {
  const HubCase& c = GetParam();
  SetDay(c.dayinfo);
  if (c.quest) SetQuest(*c.quest);
  Store().CurrentTimeTable = c.plan;
  Prefs().SetInt("ClassOrder", c.classOrder);
  Hub().ReadyForEnterRoom();

  EXPECT_EQ(TextOf(EnterRoomManager::kDayText), c.dateLine);
  EXPECT_EQ(Shown(EnterRoomManager::kRoomButton), std::string_view(c.button) != "");
  if (Shown(EnterRoomManager::kRoomButton)) {
    EXPECT_EQ(RoomLabel(), c.button);
  }
  EXPECT_EQ(Shown(EnterRoomManager::kBlockPanel), std::string_view(c.notice) != "");
  if (Shown(EnterRoomManager::kBlockPanel)) {
    EXPECT_EQ(TextOf(EnterRoomManager::kStatusText), c.notice);
  }
  EXPECT_FALSE(Shown(EnterRoomManager::kDDayText)) << "no countdown is running";
  EXPECT_TRUE(problems.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Days, EnterRoomOfferTest,
    ::testing::Values(
        HubCase{"MondayWithoutAQuest", {1, 0, 0, 0, 0, 0}, std::nullopt, kEmptyPlan, 0, "1학년 3월 1째주 월요일",
                "회의실이동", "교직원 회의에 참석해주세요"},
        HubCase{"ClassesHaveBegun", {1, 0, 1, 1, 2, 0}, Quest(QuestType::OnePara, 3), kFullPlan, 3,
                "1학년 4월 2째주 수요일", "교실이동", "수업이 진행 중입니다"},
        HubCase{"CompletePlanBeforeTheFirstHour", {1, 0, 1, 1, 2, 0}, Quest(QuestType::OnePara, 3), kFullPlan, 0,
                "1학년 4월 2째주 수요일", "교실이동", ""},
        HubCase{"IncompletePlan", {2, 4, 3, 0, 3, 0}, Quest(QuestType::OnePara, 3), kEmptyPlan, 0,
                "2학년 6월 1째주 목요일", "", ""},
        HubCase{"Weekend", {1, 0, 0, 2, 5, 0}, Quest(QuestType::OnePara, 3), kFullPlan, 0, "1학년 3월 3째주 주말",
                "귀가", "주말은 수업이 없습니다"},
        HubCase{"FinalExamDay", {3, 10, 6, 2, 3, 0}, Quest(QuestType::OnePara, 3), kFullPlan, 0,
                "3학년 11월 3째주 목요일", "시험장입장",
                "시험장에 입장해주십시오\n<color=red><size=20>시험 중 비정상 종료 시 플레이에 지장이 생깁니다.</size></color>"},
        HubCase{"ExamUnderWay", {1, 0, 1, 3, 0, 0}, Quest(QuestType::ClassGrade, 20), kEmptyPlan, 2,
                "1학년 4월 4째주 월요일", "시험장입장", "시험이 진행중입니다"},
        HubCase{"SportsDayMonday", {1, 0, 2, 1, 0, 0}, Quest(QuestType::Event, 84), kEmptyPlan, 0,
                "1학년 5월 2째주 월요일", "체육대회", "체육대회에 참가하세요"},
        HubCase{"PicnicMonday", {2, 4, 2, 1, 0, 0}, Quest(QuestType::Event, 89), kEmptyPlan, 0,
                "2학년 5월 2째주 월요일", "소풍", "소풍을 떠나세요"},
        HubCase{"UnknownEventOffersNoRoom", {1, 0, 2, 1, 0, 0}, Quest(QuestType::Event, 86), kEmptyPlan, 0,
                "1학년 5월 2째주 월요일", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---- the room button ----

TEST_F(EnterRoomManagerTest, ARoomOtherThanTheClassRoomLoadsWithoutThePlanCheck) {
  int checks = 0;
  // The comma expression counts the call and then answers false, so a check that did run would
  // show in the counter and could also hold back the load.
  Hub().planCheck = [&checks] { return ++checks, false; };
  SetDay({1, 0, 0, 0, 0, 0});
  Hub().ReadyForEnterRoom();
  ASSERT_TRUE(Press(EnterRoomManager::kRoomButton));
  // A scene load takes effect at the end of a frame, so one has to run before the active scene is
  // checked.
  runner.Frame();
  EXPECT_EQ(engine.ActiveSceneName(), "1TeacherRoom");
  EXPECT_EQ(checks, 0);
}

// planCheck runs at the press and not when the offer is made. When it answers false the hub stays
// open and works out its offer again, which is why the button vanishes here without a second
// ReadyForEnterRoom.
TEST_F(EnterRoomManagerTest, TheClassRoomOpensOnlyWhenThePlanCheckPasses) {
  SetDay({1, 0, 1, 1, 2, 0});
  SetQuest(Quest(QuestType::OnePara, 3));
  Store().CurrentTimeTable = kFullPlan;
  // A failing check clears the plan, as the editor's check does: the offer follows the emptied plan.
  Hub().planCheck = [this] {
    Store().CurrentTimeTable = kEmptyPlan;
    return false;
  };
  Hub().ReadyForEnterRoom();
  ASSERT_TRUE(Press(EnterRoomManager::kRoomButton));
  runner.Frame();
  EXPECT_EQ(engine.ActiveSceneName(), kHubScreen);
  EXPECT_FALSE(Shown(EnterRoomManager::kRoomButton));

  Store().CurrentTimeTable = kFullPlan;
  bool checked = false;
  Hub().planCheck = [&checked] { return checked = true; };
  Hub().ReadyForEnterRoom();
  ASSERT_TRUE(Press(EnterRoomManager::kRoomButton));
  runner.Frame();
  EXPECT_TRUE(checked);
  EXPECT_EQ(engine.ActiveSceneName(), "1ClassRoom");
}

// The offer does not depend on the target scene being registered. Pressing the button then logs a
// problem and leaves the hub active, so the player still has a screen.
TEST_F(EnterRoomManagerTest, AScreenNotBuiltYetIsOfferedAndPressingItStays) {
  SetDay({1, 0, 1, 3, 0, 0});
  SetQuest(Quest(QuestType::ClassGrade, 20));
  Hub().ReadyForEnterRoom();
  ASSERT_TRUE(Press(EnterRoomManager::kRoomButton));
  runner.Frame();
  EXPECT_EQ(engine.ActiveSceneName(), kHubScreen);
  EXPECT_TRUE(Logged(problems, "\"1Exam\" is not registered"));
}

// The offer worked out while editing is held back, not lost: ending the edit shows the button with
// no new call of ReadyForEnterRoom.
TEST_F(EnterRoomManagerTest, TheRoomButtonWaitsWhileTheEditorIsOpen) {
  SetDay({1, 0, 1, 1, 2, 0});
  SetQuest(Quest(QuestType::OnePara, 3));
  Store().CurrentTimeTable = kFullPlan;
  Hub().SetEditing(true);
  Hub().ReadyForEnterRoom();
  EXPECT_FALSE(Shown(EnterRoomManager::kRoomButton));
  Hub().SetEditing(false);
  EXPECT_TRUE(Shown(EnterRoomManager::kRoomButton));
}

// A later sibling lies over an earlier one. The editor is built after the hub, so build order
// alone would put it on top; the hub has to bring its panel to a later place than the editor, and
// the card to a later one still.
TEST_F(EnterRoomManagerTest, TheBlockingPanelAndTheNoticeCardLieOverTheEditor) {
  const auto index = [this](std::string_view name) { return Widget(name)->SiblingIndex(); };
  EXPECT_GT(index(EnterRoomManager::kBlockPanel), index("Editor"));
  EXPECT_GT(index(EnterRoomManager::kNewsCard), index(EnterRoomManager::kBlockPanel));
}

// ---- the countdown ----

TEST_F(EnterRoomManagerTest, TheCountdownStartsOnItsDayAndReachesDDayTheNextMonday) {
  // The weekend has the number 28 + 7 + 5 = 40, and one advance goes straight to Monday, 28 + 14 =
  // 42.
  SetDay({1, 0, 1, 1, 5, 0});  // the weekend before Monday of week 2 in April: nowday 42 comes next
  std::vector<std::string> seen;
  for (int advance = 0; advance < 8; ++advance) {
    Store().AddOneday();
    Hub().CheckDDayFlag();
    seen.push_back(Shown(EnterRoomManager::kDDayText) ? TextOf(EnterRoomManager::kDDayText) : "-");
    if (advance == 0) {
      EXPECT_EQ(Store().nowday, 42);
      EXPECT_EQ(Prefs().GetInt("DDay"), 7);
    }
  }
  // Eight advances give seven texts and a dash. The second Monday goes from 2 to 0, so D-1 does
  // not appear, and the day after it stops the countdown at -1, which hides the text.
  EXPECT_EQ(seen, (std::vector<std::string>{"D-7", "D-6", "D-5", "D-4", "D-3", "D-2", "D-Day", "-"}));
  EXPECT_EQ(Prefs().GetInt("DDay"), -1);
  // A new visit shows the stored countdown.
  Prefs().SetInt("DDay", 3);
  Open();
  Hub().ReadyForEnterRoom();
  EXPECT_EQ(TextOf(EnterRoomManager::kDDayText), "D-3");
}

// ---- the principal's notice ----

TEST_F(EnterRoomManagerTest, AStudyGuideDayBlinksOnItsWednesdayAndLapsesOnThursday) {
  // Tuesday of week index 1 in March; one advance makes it Wednesday, 7 + 2 = 9, a study guide
  // day.
  SetDay({1, 0, 0, 1, 1, 0});
  Store().AddOneday();
  ASSERT_EQ(Store().nowday, 9);
  // This has to come before ReadyForEnterRoom: it stores the key, with the day number 9 as its
  // value, that the later call turns into the notice button.
  Hub().CheckStudyGuideDay(Store().nowday);
  EXPECT_EQ(Prefs().GetInt("StudyGuide", -1), 9);
  EXPECT_FALSE(Hub().newday);
  Hub().ReadyForEnterRoom();
  ASSERT_TRUE(Shown(EnterRoomManager::kNoticeButton));
  Node* glow = engine.FindWithTag(EnterRoomManager::kNoticeBlink);
  ASSERT_NE(glow, nullptr);
  // Two seconds are enough for the glow to come close to both 0 and 1, which shows a fade and not
  // a fixed alpha.
  const auto [low, high] = AlphaRange(*glow->GetComponent<engine::Image>(), 2.0);
  EXPECT_LT(low, 0.1f);
  EXPECT_GT(high, 0.9f);

  ASSERT_TRUE(Press(EnterRoomManager::kNoticeButton));
  NewsIconManager& card = *Widget(EnterRoomManager::kNewsCard)->GetComponent<NewsIconManager>();
  EXPECT_TRUE(card.GetNode().ActiveSelf());
  EXPECT_EQ(card.Index(), 0);
  ASSERT_TRUE(Press("GoAhead"));
  runner.Frame();
  EXPECT_EQ(engine.ActiveSceneName(), "3StudyTalk");

  // The next day's visit: the notice has lapsed.
  Store().AddOneday();
  // The press led to 3StudyTalk, which has no hub, so the hub screen is opened again before Hub()
  // is used.
  Open();
  Hub().CheckStudyGuideDay(Store().nowday);
  Hub().ReadyForEnterRoom();
  EXPECT_FALSE(Prefs().HasKey("StudyGuide"));
  EXPECT_FALSE(Shown(EnterRoomManager::kNoticeButton));
}

TEST_F(EnterRoomManagerTest, ANoticeOnAnotherDayOrNoneLeavesTheButtonHidden) {
  // A Wednesday, the right weekday for a notice, but with no key stored: the day alone does not
  // bring the button.
  SetDay({1, 0, 0, 2, 2, 0});
  Hub().ReadyForEnterRoom();
  EXPECT_FALSE(Shown(EnterRoomManager::kNoticeButton));
  ASSERT_FALSE(Press(EnterRoomManager::kNoticeButton));
  EXPECT_FALSE(Widget(EnterRoomManager::kNewsCard)->ActiveSelf());
}

// ---- the visiting teacher ----

TEST_F(EnterRoomManagerTest, TheLifeGuidanceTeacherVisitsOnANewTuesdayAndOpensHerGuidance) {
  SetDay({1, 0, 0, 0, 0, 0});
  Store().AddOneday();
  // On a new Tuesday this call sets newday, and ReadyForEnterRoom needs that flag to bring a
  // teacher when no key is waiting.
  Hub().CheckStudyGuideDay(Store().nowday);
  EXPECT_TRUE(Hub().newday);
  Hub().ReadyForEnterRoom();
  ASSERT_TRUE(Shown(EnterRoomManager::kTeacherIcon));
  // The visit is stored as well as shown, so the icon can still wait when the player comes back on
  // the same Tuesday.
  EXPECT_EQ(Prefs().GetInt("TeacherMinis"), 1);
  EXPECT_EQ(Widget(EnterRoomManager::kTeacherPortrait)->GetComponent<engine::Image>()->sprite,
            "hub/teacher_guidance.svg");
  const auto [low, high] =
      AlphaRange(*Widget(EnterRoomManager::kTeacherBlink)->GetComponent<engine::Image>(), 2.0);
  EXPECT_LT(low, 0.1f);
  EXPECT_GT(high, 0.9f);

  ASSERT_TRUE(Press(EnterRoomManager::kTeacherIcon));
  EXPECT_FALSE(Prefs().HasKey("TeacherMinis"));
  runner.Frame();
  // Her guidance opens over the timetable (tests/game/events/screens/life_guidance_panel_test.cpp plays
  // it with content); no screen is loaded.
  EXPECT_EQ(engine.ActiveSceneName(), kHubScreen);
}

TEST_F(EnterRoomManagerTest, TheSnackTeacherOfWeekTwoOpensHerOfferOverTheTimetable) {
  // The icon waits from an earlier visit of this Tuesday.
  SetDay({1, 0, 2, 2, 1, 0});
  // Only the key is set and CheckStudyGuideDay is not called, so the hub takes the path of a
  // waiting icon. Week index 2 gives the snack portrait, where week 0 in the test above gave the
  // guidance one.
  Prefs().SetInt("TeacherMinis", 1);
  Hub().ReadyForEnterRoom();
  ASSERT_TRUE(Shown(EnterRoomManager::kTeacherIcon));
  EXPECT_EQ(Widget(EnterRoomManager::kTeacherPortrait)->GetComponent<engine::Image>()->sprite,
            "hub/teacher_snack.svg");
  ASSERT_TRUE(Press(EnterRoomManager::kTeacherIcon));
  runner.Frame();
  EXPECT_EQ(engine.ActiveSceneName(), kHubScreen);
  EXPECT_FALSE(Prefs().HasKey("TeacherMinis"));
  EXPECT_FALSE(Shown(EnterRoomManager::kTeacherIcon));
  // The offer and its reward are played with a store and the ad service in
  // tests/scenarios/hub_snack_offer.txt; no screen is loaded.
  EXPECT_FALSE(Logged(problems, "not available yet"));
}

TEST_F(EnterRoomManagerTest, AWaitingTeacherLapsesAfterTuesday) {
  SetDay({1, 0, 0, 0, 2, 0});
  // The key is left over from Tuesday and the date is already Wednesday. ReadyForEnterRoom must
  // delete the key and not just hide the icon, or the old visit could come back on a later
  // Tuesday.
  Prefs().SetInt("TeacherMinis", 1);
  Hub().ReadyForEnterRoom();
  EXPECT_FALSE(Shown(EnterRoomManager::kTeacherIcon));
  EXPECT_FALSE(Prefs().HasKey("TeacherMinis"));
}

}  // namespace
}  // namespace game
