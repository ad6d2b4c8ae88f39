// Screen navigation, the back key's exit confirmation and the camera fitting, on the headless engine.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/backends/headless/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "game/core/screens/ExitScreen.h"
#include "game/core/screens/MainMenuScenemanager.h"
#include "game/core/screens/cameraRatio.h"
#include "tests/fixtures/TestLayouts.h"

namespace game {
namespace {

using engine::Node;

// Two screens, "0Main" first (index 0) and "1TimeTable", each carrying its navigation object on a
// child node of the screen, as the game's screens do.
class NavigationTest : public ::testing::Test {
 protected:
  // The sink keeps errors only, so a test can read an empty list as "nothing was reported". It is
  // installed in the body, after the engine and the layouts are built.
  NavigationTest() : engine(platform), runner(engine, platform), layouts(engine) {
    previousSink = engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    // The order of registration gives the index: MovingSceneIndex(0) leads to "0Main".
    for (const char* name : {"0Main", "1TimeTable"}) {
      engine.RegisterScene(
          name, [](Node& root) { root.AddChild("Navigation").AddComponent<MainMenuScenemanager>(); });
    }
    engine.LoadScene("0Main");
    // A load takes effect at the end of a frame, so without this one there would be no screen for
    // Manager() to search.
    runner.Frame();
  }
  // The sink writes to errors, so it is taken out before the members are destroyed.
  ~NavigationTest() override { engine::SetLogSink(previousSink); }

  // Searched for on each call, because each screen carries a manager of its own. Fetch it again
  // after a load; the screen must have finished loading.
  MainMenuScenemanager& Manager() {
    return *engine.SceneRoot().Find("Navigation")->GetComponent<MainMenuScenemanager>();
  }
  // The event only waits in the platform until a frame handles it, so the frame is part of the
  // press.
  void PressBack() {
    engine::InputEvent back;
    back.type = engine::InputType::Back;
    platform.Push(back);
    runner.Frame();
  }
  size_t OpenConfirmations() const { return engine.FindAllWithTag(kExitTag).size(); }
  // Clicks the button directly, with no finger position or hit test. Gives false when the screen
  // has no such node; a node that is found must carry a Button.
  bool Press(const char* button) {
    Node* node = engine.SceneRoot().FindDescendant(button);
    return node != nullptr && node->GetComponent<engine::Button>()->Click();
  }

  std::vector<std::string> errors;
  engine::LogSink previousSink;
  // The platform stands before the engine, and the engine before the runner and layouts, because
  // each is built with a reference to the ones above it.
  engine::HeadlessPlatform platform;
  engine::Engine engine;
  engine::HeadlessRunner runner;
  chalkbloom::testing::TestLayouts layouts;
};

TEST_F(NavigationTest, BackTwiceOpensOneConfirmationAndClosingAllowsAnother) {
  PressBack();
  ASSERT_EQ(OpenConfirmations(), 1u);
  PressBack();
  EXPECT_EQ(OpenConfirmations(), 1u);
  // It lies over the whole screen, the last child of the screen's root.
  EXPECT_EQ(engine.FindWithTag(kExitTag)->Parent(), &engine.SceneRoot());
  EXPECT_EQ(engine.SceneRoot().Children().back()->Tag(), kExitTag);

  ASSERT_TRUE(Press("CloseExit"));
  runner.Frame();
  EXPECT_EQ(OpenConfirmations(), 0u);
  EXPECT_EQ(engine.SceneRoot().FindDescendant("ExitScreen"), nullptr);
  EXPECT_FALSE(engine.QuitRequested());
  PressBack();
  EXPECT_EQ(OpenConfirmations(), 1u);
}

// The request shows right after the click, with no frame between.
TEST_F(NavigationTest, QuitButtonQuitsTheApp) {
  PressBack();
  EXPECT_FALSE(engine.QuitRequested());
  ASSERT_TRUE(Press("QuitApplication"));
  EXPECT_TRUE(engine.QuitRequested());
}

// The flag picks the parent of the confirmation: the screen's root when true, as in the first
// test, or the manager's own node when false.
TEST_F(NavigationTest, ConfirmationGoesUnderTheManagerWithoutTheBottomCanvas) {
  Manager().bottomcanvas = false;
  PressBack();
  ASSERT_EQ(OpenConfirmations(), 1u);
  EXPECT_EQ(engine.FindWithTag(kExitTag)->Parent(), engine.SceneRoot().Find("Navigation"));
}

TEST_F(NavigationTest, AnotherScreensConfirmationThatSurvivesStillCounts) {
  // Whatever node carries the tag "Exit", the back key does not open a second confirmation over it.
  Node& survivor = engine.SceneRoot().AddChild("KeptDialog");
  survivor.SetTag(std::string(kExitTag));
  // The node now outlives its screen, and the search by tag still finds it. The count stays at 1
  // because the back key adds nothing.
  engine.DontDestroyOnLoad(survivor);
  PressBack();
  EXPECT_EQ(OpenConfirmations(), 1u);
  EXPECT_EQ(engine.SceneRoot().FindDescendant("ExitScreen"), nullptr);
}

struct MoveCase {
  const char* name;
  std::function<void(MainMenuScenemanager&)> move;
  const char* screen;
  bool logged;  // whether the engine reports a screen it does not know
};

class NavigationMoveTest : public NavigationTest, public ::testing::WithParamInterface<MoveCase> {};

// Starts from "1TimeTable" so that a move to "0Main" can be told from no move at all. The name is
// read before and after the frame, to show that the move waits for the frame's end.
TEST_P(NavigationMoveTest, LoadsTheScreenAtTheEndOfTheFrame) {
  const MoveCase& c = GetParam();
  engine.LoadScene("1TimeTable");
  runner.Frame();
  c.move(Manager());
  EXPECT_EQ(engine.ActiveSceneName(), "1TimeTable");
  runner.Frame();
  EXPECT_EQ(engine.ActiveSceneName(), c.screen);
  // The list also covers the fixture's own loads, so a row that expects no error proves those went
  // through quietly too.
  EXPECT_EQ(!errors.empty(), c.logged);
}

// An unknown name and a target that was never set end alike: the current screen stays and an error
// is logged.
INSTANTIATE_TEST_SUITE_P(
    Rows, NavigationMoveTest,
    ::testing::Values(MoveCase{"ByName", [](auto& m) { m.MovingScene("0Main"); }, "0Main", false},
                      MoveCase{"ByIndex", [](auto& m) { m.MovingSceneIndex(0); }, "0Main", false},
                      MoveCase{"UnknownName", [](auto& m) { m.MovingScene("3Nowhere"); }, "1TimeTable", true},
                      MoveCase{"TargetNotChosen", [](auto& m) { m.TargetScebeMovingScene(); }, "1TimeTable",
                               true},
                      MoveCase{"TargetChosen",
                               [](auto& m) {
                                 m.TartgetScene = "0Main";
                                 m.TargetScebeMovingScene();
                               },
                               "0Main", false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- camera fitting ----

struct FitCase {
  const char* name;
  int width;
  int height;
  float orthographicSize;
  float backgroundScale;  // 1 when the background keeps its scale
};

class FitCameraTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitCameraTest, SizeAndBackgroundScale) {
  const FitCase& c = GetParam();
  const CameraFit fit = FitCamera(c.width, c.height);
  // The table gives sizes rounded to two decimals, so the tolerance is half of the last one.
  EXPECT_NEAR(fit.orthographicSize, c.orthographicSize, 0.005);
  EXPECT_FLOAT_EQ(fit.backgroundScale.value_or(1), c.backgroundScale);
  // The scale is absent, not 1, when the background is to be left alone; the caller relies on that
  // to keep the authored scale.
  EXPECT_EQ(fit.backgroundScale.has_value(), c.backgroundScale != 1);
}

// With b as width / height, the sizes fit 5 / (b / 0.5625) for displays narrower than the
// reference and stay at 5 for wider ones: 0.53 / 0.5625 = 0.942 gives 5.31. The background shrinks
// to 0.9 when b lies outside 0.53 to 0.65, as at 0.529 or the tablet's 0.75. A display without
// area gets the reference size.
INSTANTIATE_TEST_SUITE_P(
    Rows, FitCameraTest,
    ::testing::Values(FitCase{"Reference", 720, 1280, 5, 1}, FitCase{"FullHd", 1080, 1920, 5, 1},
                      // b = 0.46, f = 0.82.
                      FitCase{"TallPhone", 1080, 2340, 6.09f, 0.9f},
                      // b exactly 0.53 and 0.65 keep the background.
                      FitCase{"NarrowestKept", 530, 1000, 5.31f, 1}, FitCase{"WidestKept", 650, 1000, 5, 1},
                      FitCase{"JustNarrower", 529, 1000, 5.32f, 0.9f}, FitCase{"Tablet", 1536, 2048, 5, 0.9f},
                      FitCase{"NoArea", 0, 0, 5, 1}),
    [](const auto& info) { return std::string(info.param.name); });

class CameraRatioTest : public ::testing::Test {
 protected:
  CameraRatioTest() : engine(platform), runner(engine, platform) {
    engine.RegisterScene("3Event", [](Node& root) {
      // Authored at 1.1, so a scale that was left alone can't be confused with 0.9 or with a reset
      // to 1.
      root.AddChild("BackScaleTrans").rect.scale = {1.1f, 1.1f};
      root.AddComponent<cameraRatio>();
    });
  }
  // Opens the screen on a display of the given size and runs its first frame.
  cameraRatio& Open(int width, int height) {
    // The display is set before the load because the fit is made when the screen opens.
    platform.SetDisplay({width, height});
    engine.LoadScene("3Event");
    // The first frame ends with the load, and the second is the first one the new screen runs.
    runner.Frames(2);
    return *engine.SceneRoot().GetComponent<cameraRatio>();
  }
  engine::Vec2 BackgroundScale() { return engine.SceneRoot().Find("BackScaleTrans")->rect.scale; }

  engine::HeadlessPlatform platform;
  engine::Engine engine;
  engine::HeadlessRunner runner;
};

// The 0.9 replaces the authored 1.1; multiplying them would give 0.99.
TEST_F(CameraRatioTest, TallDisplayShrinksTheBackgroundWhenTheScreenOpens) {
  const cameraRatio& camera = Open(1080, 2340);
  EXPECT_NEAR(camera.OrthographicSize(), 6.09, 0.005);
  EXPECT_EQ(BackgroundScale(), (engine::Vec2{0.9f, 0.9f}));
}

TEST_F(CameraRatioTest, ReferenceDisplayLeavesTheBackgroundAsAuthored) {
  const cameraRatio& camera = Open(720, 1280);
  EXPECT_FLOAT_EQ(camera.OrthographicSize(), 5);
  EXPECT_EQ(BackgroundScale(), (engine::Vec2{1.1f, 1.1f}));
}

}  // namespace
}  // namespace game
