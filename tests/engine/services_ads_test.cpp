// The local rewarded-video service: its countdown panel over the screen, on the headless virtual clock,
// pressed through real pointer input the way a player (or the script runner) presses it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/backends/headless/HeadlessRunner.h"
#include "engine/scene/Engine.h"
#include "engine/services/LocalAdService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

// A screen with a button covering the whole canvas, so a press that gets through the ad panel shows.
class AdServiceTest : public ::testing::Test {
 protected:
  AdServiceTest() : engine(platform), ui(engine), runner(engine, platform), ads(engine) {
    engine.RegisterScene("Main", [this](Node& root) {
      MakeButton(root, "Behind", RectTransform::Fill(), "", [this] { ++pressesBehind; });
    });
    engine.LoadScene("Main");
    runner.Frame();
  }

  void Show() {
    ads.Show([this](bool rewarded) { results.push_back(rewarded); });
  }
  Node* Shown(const char* name) const {
    Node* node = ui.FindNode(name);
    return node && node->ActiveInHierarchy() ? node : nullptr;
  }
  std::string Countdown() const {
    Node* node = Shown(LocalAdService::kCountdownName);
    return node ? node->GetComponent<Text>()->GetText() : "(hidden)";
  }
  // A tap (pointer down and up) delivered in the next frame; the headless window is the canvas itself.
  void TapAt(Vec2 point) {
    for (const InputType type : {InputType::PointerDown, InputType::PointerUp}) {
      InputEvent event;
      event.type = type;
      event.position = point;
      platform.Push(event);
    }
    runner.Frame();
  }
  // A tap at the centre of the named widget.
  void Tap(const char* name) {
    Node* node = ui.FindNode(name);
    ASSERT_NE(node, nullptr) << name;
    const RectF r = node->WorldRect();
    TapAt(Vec2{r.x + r.w / 2, r.y + r.h / 2});
  }

  HeadlessPlatform platform;
  Engine engine;
  UiSystem ui;
  HeadlessRunner runner;
  LocalAdService ads;
  std::vector<bool> results;
  int pressesBehind = 0;
};

TEST_F(AdServiceTest, NotReadyRefusesAtOnceAndShowsNothing) {
  ads.SetReady(false);
  EXPECT_FALSE(ads.IsReady());
  Show();
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(ui.FindNode(LocalAdService::kPanelName), nullptr);
}

TEST_F(AdServiceTest, TheCountdownRunsFiveSecondsThenCloseGrantsTheRewardOnce) {
  // The countdown follows real time, not the class speed.
  engine.Clock().timeScale = 3;
  Show();
  EXPECT_TRUE(ads.IsShowing());
  EXPECT_FALSE(ads.IsReady()) << "no second video while one is up";
  EXPECT_EQ(Countdown(), "광고 5초");
  ASSERT_NE(Shown(LocalAdService::kSkipName), nullptr);
  EXPECT_EQ(Shown(LocalAdService::kCloseName), nullptr);

  // Sampled half-way through each second, away from the frames at which the text changes.
  runner.Advance(0.5);
  for (const std::string text : {"광고 5초", "광고 4초", "광고 3초", "광고 2초", "광고 1초"}) {
    EXPECT_EQ(Countdown(), text);
    runner.Advance(1);
  }
  EXPECT_EQ(Countdown(), "(hidden)");
  EXPECT_EQ(Shown(LocalAdService::kSkipName), nullptr);
  ASSERT_NE(Shown(LocalAdService::kCloseName), nullptr);
  EXPECT_TRUE(results.empty()) << "nothing is granted until the player closes the panel";

  // The panel lies over the screen: a tap on its dimmed area does not reach the button beneath.
  TapAt(Vec2{100, 900});
  EXPECT_EQ(pressesBehind, 0);

  // A double tap: both presses arrive in the same frame.
  Button* close = ui.FindButtons(LocalAdService::kCloseName).at(0);
  EXPECT_TRUE(close->Click());
  EXPECT_FALSE(close->Click());
  runner.Frame();
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(ui.FindNode(LocalAdService::kPanelName), nullptr);
  EXPECT_TRUE(ads.IsReady()) << "local videos never run out";
}

TEST_F(AdServiceTest, SkipClosesEarlyWithoutTheRewardAndAnotherShowCanFollow) {
  Show();
  runner.Advance(2.5);
  EXPECT_EQ(Countdown(), "광고 3초");
  Tap(LocalAdService::kSkipName);
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_EQ(pressesBehind, 0);
  runner.Frame();
  EXPECT_EQ(ui.FindNode(LocalAdService::kPanelName), nullptr);
  runner.Advance(5);
  EXPECT_EQ(results, std::vector<bool>{false}) << "a stopped countdown never comes back";

  // The next show counts from five again and its close, pressed like a player, grants the reward.
  Show();
  EXPECT_EQ(Countdown(), "광고 5초");
  runner.Advance(5.1);
  Tap(LocalAdService::kCloseName);
  EXPECT_EQ(results, (std::vector<bool>{false, true}));
}

TEST_F(AdServiceTest, ASecondShowWhileOpenRefusesAndLeavesTheFirstRunning) {
  Show();
  runner.Advance(1.5);
  Show();
  EXPECT_EQ(results, std::vector<bool>{false}) << "the second show is refused at once";
  EXPECT_EQ(ui.FindNodes(LocalAdService::kPanelName).size(), 1u);
  EXPECT_EQ(Countdown(), "광고 4초");
  runner.Advance(3.6);
  Tap(LocalAdService::kCloseName);
  EXPECT_EQ(results, (std::vector<bool>{false, true}));
}

TEST_F(AdServiceTest, ThePanelOutlivesAScreenChange) {
  Show();
  engine.LoadScene("Main");
  runner.Advance(5.1);
  Tap(LocalAdService::kCloseName);
  EXPECT_EQ(results, std::vector<bool>{true});
}

// The engine going away with the panel up must neither crash nor call back into a screen that is gone.
TEST(AdServiceTeardownTest, TheEngineGoingAwayWithThePanelUpDropsTheCallback) {
  std::vector<bool> results;
  HeadlessPlatform platform;
  auto engine = std::make_unique<Engine>(platform);
  LocalAdService ads(*engine);
  ads.Show([&results](bool rewarded) { results.push_back(rewarded); });
  ASSERT_TRUE(ads.IsShowing());
  engine.reset();
  EXPECT_TRUE(results.empty());
  EXPECT_FALSE(ads.IsShowing());
}

}  // namespace
}  // namespace engine
