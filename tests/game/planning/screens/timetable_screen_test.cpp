// The timetable screen "1TimeTable" on the headless engine with the shipped content: what the opening
// does to the store, what an excluded class's button looks like, and when the plan reaches the store and
// its record. Flows through the editor's buttons are covered by the scenario scripts timetable_*.txt.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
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
#include "game/content/GameContent.h"
#include "game/core/DataManager.h"
#include "game/core/GameConfig.h"
#include "game/core/screens/DataStoreObject.h"
#include "game/planning/screens/TimeTableController.h"
#include "game/planning/screens/TimeTableScreen.h"
#include "tests/fixtures/LayoutServices.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::Node;

constexpr const char* kStartScreen = "0StoreTest";
// Twenty characters in one string: six two-character cells ("k1", "m1", "k1", "p1", "re", "re"),
// then eight one-character after-school cells ("kkkk", "mmmm"). "k1" is planned twice, so an
// exclusion has more than one copy to clear.
constexpr const char* kFullPlan =
    "k1m1k1p1rere"
    "kkkk"
    "mmmm";

// Builds a quest in progress from the parts the tests vary; the fields not set here keep their
// defaults.
QuestSaveData Quest(QuestType type, std::vector<int> subValues, std::vector<std::string> related,
                    std::vector<int> mainValues = {0}) {
  QuestSaveData quest;
  quest.QuestIndex = 40;
  quest.Queststatus = QuestStatus::Inprogress;
  quest.Qtype = type;
  quest.SubValues = std::move(subValues);
  quest.relatedString = std::move(related);
  quest.MainValues = std::move(mainValues);
  return quest;
}

// Each test gets its own engine, preferences and save folder. The constructor stops on the start
// screen with a store prepared, so a test first edits Store() and then calls Open() to see what
// the timetable makes of it.
class TimeTableScreenTest : public ::testing::Test {
 protected:
  TimeTableScreenTest() : engine(platform), runner(engine, platform) {
    GameContentLoadResult loaded = LoadGameContent(CHALKBLOOM_SOURCE_DIR);
    EXPECT_TRUE(loaded.Ok()) << (loaded.errors.empty() ? "" : loaded.errors.front());
    content = std::make_unique<GameContent>(std::move(loaded.content));
    // mkdtemp replaces the X's in place, so the pattern has to be a writable string rather than a
    // literal.
    std::string pattern = (fs::temp_directory_path() / "chalkbloom-timetable-XXXXXX").string();
    dir = mkdtemp(pattern.data());
    prefs = std::make_unique<engine::Preferences>(dir / "preferences.json");
    saves = std::make_unique<engine::SaveStore>(dir / "saves", *prefs);
    config.savePassword = "timetable-test-password";
    // The engine is handed plain pointers; the fixture keeps ownership.
    engine.Provide<engine::Preferences>(prefs.get());
    engine.Provide<engine::SaveStore>(saves.get());
    engine.Provide<ParameterList>(&content->parameters);
    engine.Provide<GameConfig>(&config);
    engine.Provide<GameContent>(content.get());
    previousSink = engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    // Screen 0 carries the store, as the title does; the timetable comes second.
    engine.RegisterScene(kStartScreen, [](Node& root) { DataStoreObject::Create(root); });
    RegisterTimeTableScreen(engine);
    // The start screen's builder creates the store object, so it is loaded and run for a frame
    // before Store() is first used.
    engine.LoadScene(kStartScreen);
    runner.Frame();
    // Fills the slots with default quests so that a test can assign CurrentQuestList[0] directly.
    Store().CurrentQuestList.assign(kQuestSlotCount, QuestSaveData{});
    Store().Dayinfo = {1, 0, 0, 0, 1, 70};
  }
  ~TimeTableScreenTest() override {
    // The sink captures this fixture, so it is swapped back before the members go, but after the
    // shutdown, whose errors are still collected.
    engine.Shutdown();
    engine::SetLogSink(previousSink);
    fs::remove_all(dir);
  }

  void Open() {
    engine.LoadScene(kTimeTableScreen);
    runner.Frame();
    runner.Frame();
  }
  // Dereferences without a check: usable only while the store object exists, so not after a test
  // has destroyed it. The object outlives the start screen, which is why it can still be read
  // after Open().
  DataManager& Store() { return *DataStoreObject::Find(engine)->Store(); }
  TimeTableController& Controller() { return *engine.SceneRoot().GetComponent<TimeTableController>(); }
  Node* Widget(std::string_view name) { return engine.SceneRoot().FindDescendant(name); }
  // False means either that no widget has this name or that its button refused the click. A widget
  // that is found must carry a Button. The frame runs in both cases, so the screen has reacted
  // before the caller looks.
  bool Press(std::string_view name) {
    Node* node = Widget(name);
    const bool pressed = node != nullptr && node->GetComponent<engine::Button>()->Click();
    runner.Frame();
    return pressed;
  }
  std::string CellName(std::string_view cell) {
    return Widget(cell)->Find("ClassName")->GetComponent<engine::Text>()->GetText();
  }
  // Reads the record through the save store instead of the plan in memory, so a test can tell a
  // written plan from one that only changed in the store.
  std::optional<std::string> SavedPlan() {
    return saves->Load<std::string>("CurrentTable", Store().litesettings);
  }

  std::unique_ptr<GameContent> content;
  fs::path dir;
  std::unique_ptr<engine::Preferences> prefs;
  std::unique_ptr<engine::SaveStore> saves;
  GameConfig config;
  std::vector<std::string> errors;
  engine::LogSink previousSink;
  // The order of these members matters: the engine is built on the platform, and the runner and
  // layouts on the engine. Being declared after the content, preferences and saves, the engine is
  // also destroyed before the objects it was given.
  engine::HeadlessPlatform platform;
  engine::Engine engine;
  engine::HeadlessRunner runner;
  chalkbloom::testing::LayoutServices layouts{engine};
};

TEST_F(TimeTableScreenTest, WithoutTheStoreTheFirstScreenIsLoaded) {
  engine.Destroy(DataStoreObject::Find(engine)->GetNode());
  runner.Frame();
  // Makes sure the store is really gone; otherwise the redirect below would not be what is tested.
  ASSERT_EQ(DataStoreObject::Find(engine), nullptr);
  Open();
  runner.Frame();
  EXPECT_EQ(engine.ActiveSceneName(), kStartScreen);
}

TEST_F(TimeTableScreenTest, OpeningAdvancesAPlayedDayOnceAndRunsAtSixtyFrames) {
  prefs->SetInt("PlusOneDay", 1);
  Open();
  EXPECT_EQ(Store().Dayinfo[day::kDay], 2);
  // The default of -1 tells a flag reset to 0 from one that is missing. The reset is what keeps
  // the second opening from adding another day.
  EXPECT_EQ(prefs->GetInt("PlusOneDay", -1), 0);
  EXPECT_EQ(platform.TargetFrameRate(), 60);
  Open();
  EXPECT_EQ(Store().Dayinfo[day::kDay], 2) << "a second opening of the same day does not advance again";
}

TEST_F(TimeTableScreenTest, APlanOfTheWrongLengthOpensEmpty) {
  // Four characters instead of twenty: the plan is replaced as a whole, and its two readable cells
  // are not kept.
  Store().CurrentTimeTable = "k1m1";
  Open();
  EXPECT_EQ(Controller().currentTimetable(), "00000000000000000000");
  EXPECT_EQ(CellName("timeTableitems:0"), "빈 시간");
}

// An excluded regular class: its button is disabled and tinted, the planned copies are cleared and the
// store takes the cleared plan at once (so the room offer and the quest lines see it).
TEST_F(TimeTableScreenTest, AnExcludedClassIsClearedAndItsButtonDisabled) {
  Store().CurrentQuestList[0] = Quest(QuestType::ExceptClass, {1}, {"k1"});
  Store().CurrentTimeTable = kFullPlan;
  Open();
  // Cells 0 and 2 held "k1" and become "00". The after-school "kkkk" stays, because the exclusion
  // matches the whole code and not its first letter; "k2" and "extra:k" below stay enabled for the
  // same reason.
  EXPECT_EQ(Store().CurrentTimeTable, "00m100p1rerekkkkmmmm");
  Node* k1 = Widget("k1");
  ASSERT_NE(k1, nullptr);
  EXPECT_FALSE(k1->GetComponent<engine::Button>()->IsInteractable());
  // The entry at kTabCount, just past the tabs' own colours, is the tint of an excluded class.
  EXPECT_EQ(k1->GetComponent<engine::Image>()->color,
            TimeTableController::kTabColors[TimeTableController::kTabCount]);
  EXPECT_TRUE(Widget("k2")->GetComponent<engine::Button>()->IsInteractable());
  EXPECT_TRUE(Widget("extra:k")->GetComponent<engine::Button>()->IsInteractable());

  ASSERT_TRUE(Press("timeTableitems:0"));
  // The widget was found above, so false here means the click was refused, and the cell opened for
  // editing stays "00".
  EXPECT_FALSE(Press("k1"));
  EXPECT_EQ(Controller().currentTimetable().substr(0, 2), "00");
}

TEST_F(TimeTableScreenTest, AnExcludedAfterSchoolCodeDisablesOnlyItsOwnButton) {
  // The regular exclusion above pairs a SubValues entry of 1 with a two-character code; this
  // after-school one pairs 0 with a single letter.
  Store().CurrentQuestList[0] = Quest(QuestType::ExceptClass, {0}, {"g"});
  Open();
  EXPECT_FALSE(Widget("extra:g")->GetComponent<engine::Button>()->IsInteractable());
  EXPECT_TRUE(Widget("extra:k")->GetComponent<engine::Button>()->IsInteractable());
  EXPECT_TRUE(Widget("k1")->GetComponent<engine::Button>()->IsInteractable());
}

// The plan reaches the store and its record only when the edit is finished.
TEST_F(TimeTableScreenTest, EditsReachTheStoreWhenEditingEnds) {
  Store().CurrentQuestList[0] = Quest(QuestType::Free, {0}, {""});
  Open();
  ASSERT_TRUE(Press("timeTableitems:0"));
  EXPECT_TRUE(Controller().editmode);
  // The press on cell 0 selected it, so "p2" lands in the first two characters of the controller's
  // plan while the store still holds the empty one.
  ASSERT_TRUE(Press("p2"));
  EXPECT_EQ(Controller().currentTimetable().substr(0, 2), "p2");
  EXPECT_EQ(Store().CurrentTimeTable, "00000000000000000000");

  ASSERT_TRUE(Press("EditFinishOnClick"));
  EXPECT_FALSE(Controller().editmode);
  EXPECT_EQ(Store().CurrentTimeTable, "p2000000000000000000");
  EXPECT_EQ(SavedPlan(), "p2000000000000000000");
  // Edit mode ends with the press itself, but the panels are given sixty more frames to disappear.
  for (int frame = 0; frame < 60; ++frame) runner.Frame();
  EXPECT_FALSE(Widget("EditPanels")->ActiveSelf()) << "the panels close";
}

// A plan that fails the check is cleared in the editor and in the store, but not written: the record
// keeps the last finished edit.
TEST_F(TimeTableScreenTest, AFailedPlanCheckClearsThePlanWithoutWritingIt) {
  Store().CurrentQuestList[0] = Quest(QuestType::Free, {0}, {""});
  // Twenty characters long, so it is the codes and not the length that fail the check. Saving it
  // before opening gives the record a known content, which shows afterwards that the failed check
  // wrote nothing.
  Store().CurrentTimeTable = "k1m1e1p1rezzkkkkmmmm";
  Store().SaveTimeTable();
  Open();
  EXPECT_FALSE(Controller().ValidTimeTableCheck());
  EXPECT_EQ(Store().CurrentTimeTable, "00000000000000000000");
  EXPECT_EQ(Controller().currentTimetable(), "00000000000000000000");
  EXPECT_EQ(SavedPlan(), "k1m1e1p1rezzkkkkmmmm");
  EXPECT_EQ(CellName("timeTableitems:0"), "빈 시간");

  // A failure does not stick: a valid plan put in the store afterwards passes and is left
  // unchanged.
  Store().CurrentTimeTable = kFullPlan;
  EXPECT_TRUE(Controller().ValidTimeTableCheck());
  EXPECT_EQ(Store().CurrentTimeTable, kFullPlan);
}

}  // namespace
}  // namespace game
