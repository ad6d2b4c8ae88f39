// The back key on every screen the game registers, on the headless session with the shipped content:
// it opens one exit confirmation however often it is pressed, also over a pop-up, the confirmation takes
// every press before what lies beneath, closing it lets play go on, and its quit button ends the app.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Session.h"
#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/ui/Button.h"
#include "game/core/screens/ExitScreen.h"
#include "tests/fixtures/HeadlessLaunch.h"
#include "tests/fixtures/TestFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::Node;

// The screens the game itself registers, in index order: a screen added later is swept as well.
std::vector<std::string> GameScreens() {
  engine::HeadlessPlatform platform;
  engine::Engine engine(platform);
  chalkbloom::DefaultGameHooks().registerScreens(engine);
  return engine.SceneNames();
}

bool Within(const Node* node, const Node& ancestor) {
  for (; node != nullptr; node = node->Parent()) {
    if (node == &ancestor) return true;
  }
  return false;
}

void CollectButtons(const Node& node, std::vector<Node*>& out) {
  for (const auto& child : node.Children()) {
    if (child->Destroyed() || !child->ActiveSelf()) continue;
    if (child->GetComponent<engine::Button>() != nullptr) out.push_back(child.get());
    CollectButtons(*child, out);
  }
}

// One launch of the whole game on a fresh data folder; screen 0 has run, so the store exists.
class BackKeyTest : public ::testing::Test {
 protected:
  BackKeyTest() {
    config_.savePassword = "back-key-test";
    launch_ = std::make_unique<chalkbloom::testing::HeadlessLaunch>(
        dir_ / "data", config_, [](chalkbloom::Session& session) {
          chalkbloom::DefaultGameHooks().registerScreens(session.Engine());
        });
  }
  ~BackKeyTest() override {
    launch_.reset();
    fs::remove_all(dir_);
  }

  engine::Engine& Engine() { return launch_->GetSession().Engine(); }
  engine::UiSystem& Ui() { return launch_->GetSession().Ui(); }
  bool Run(const std::string& script) { return launch_->Run(script); }
  std::vector<Node*> Confirmations() { return Engine().FindAllWithTag(kExitTag); }

  void Tap(const std::string& name) { launch_->Tap(name); }

  // Twice pressed, one confirmation, and it lies over everything: every button shown beneath it, in the
  // screen or among the survivors, is covered by it where a finger would press that button.
  void ExpectOneConfirmationOnTop() {
    ASSERT_TRUE(Run("back\nback\nwait 0.5\n"));
    const std::vector<Node*> open = Confirmations();
    ASSERT_EQ(open.size(), 1u);
    std::vector<Node*> buttons;
    CollectButtons(Engine().SceneRoot(), buttons);
    CollectButtons(Engine().PersistentRoot(), buttons);
    const engine::RectF canvas = Engine().CanvasRect();
    int beneath = 0;
    for (Node* button : buttons) {
      const engine::RectF r = button->WorldRect();
      const engine::Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
      // A button still sliding in from beyond the canvas cannot be pressed at all.
      if (Within(button, *open[0]) || !canvas.Contains(centre)) continue;
      ++beneath;
      EXPECT_TRUE(Within(Ui().HitTest(centre), *open[0])) << button->Path();
    }
    EXPECT_GT(beneath, 0) << "the screen shows no button to cover";
  }

  fs::path dir_ = chalkbloom::testing::MakeTestFolder("chalkbloom-back-key");
  chalkbloom::Config config_;
  std::unique_ptr<chalkbloom::testing::HeadlessLaunch> launch_;
};

class EveryScreen : public BackKeyTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(EveryScreen, BackOpensOneConfirmationThatClosesAndThenQuits) {
  const std::string& screen = GetParam();
  ASSERT_TRUE(Run("set pref string Player 선생\nload " + screen + "\nexpect screen " + screen +
                  "\nwait 2\nexpect screen " + screen + "\n"));
  ExpectOneConfirmationOnTop();

  Tap("CloseExit");
  Run("frames 1\n");
  EXPECT_TRUE(Confirmations().empty());
  EXPECT_FALSE(Engine().QuitRequested());
  EXPECT_EQ(Engine().ActiveSceneName(), screen);

  Run("back\nwait 0.5\n");
  ASSERT_EQ(Confirmations().size(), 1u);
  Tap("QuitApplication");
  EXPECT_TRUE(Engine().QuitRequested());
}

INSTANTIATE_TEST_SUITE_P(Game, EveryScreen, ::testing::ValuesIn(GameScreens()),
                         [](const auto& info) { return "Screen" + info.param; });

// Letters typed while the question is open must not land in the name field beneath it.
TEST_F(BackKeyTest, TheQuestionPutsAwayTheKeyboardOfAFieldBeneath) {
  ASSERT_TRUE(
      Run("press MovingScene:0Tutorial\nwait 3\npress ChatNextButtonOnClick\nwait 3\n"
          "press ChatNextButtonOnClick\nwait 3\npress ChatNextButtonOnClick\nwait 3\n"
          "press ChatNextButtonOnClick\nwait 2\nexpect visible NameInputCard\n"));
  Tap("NameInput");
  ASSERT_NE(Ui().Focused(), nullptr);
  Run("back\n");
  EXPECT_EQ(Ui().Focused(), nullptr);
}

// A pop-up open beneath, how it is opened, and a line that shows play goes on with it once the
// confirmation is closed.
struct PopupCase {
  const char* name;
  const char* open;
  const char* popup;
  const char* goOn;
};

void PrintTo(const PopupCase& c, std::ostream* os) { *os << c.name; }

class WithAPopupOpen : public BackKeyTest, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(WithAPopupOpen, TheConfirmationLiesAboveItAndPlayGoesOnAfterwards) {
  const PopupCase& c = GetParam();
  ASSERT_TRUE(Run(c.open));
  ASSERT_TRUE(Run(std::string("expect visible ") + c.popup + "\n"));
  ExpectOneConfirmationOnTop();
  Tap("CloseExit");
  Run("frames 1\n");
  EXPECT_TRUE(Confirmations().empty());
  EXPECT_TRUE(Run(std::string("expect visible ") + c.popup + "\n" + c.goOn));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WithAPopupOpen,
    ::testing::Values(
        // The ad stand-in is a survivor of its own, made after the screen.
        PopupCase{"ItemsAdGift", "set para 143 15\nset nowday 5\nload 2Items\npress ShowAd\n", "AdPanel",
                  "wait 5.5\npress AdClose\nexpect visible AdsRewardManager\n"},
        PopupCase{
            "HomeWeeklyReport",
            "set dayinfo 1 0 0 0 5 100\nset nowday 5\nload 1Home\nwait 1.5\npress WeeklyNewsPanelOnClick\n"
            "wait 0.5\n",
            "WeeklyNewsPanel", "press WeeklyNewsClose\nwait 0.5\nexpect hidden WeeklyNewsPanel\n"},
        PopupCase{
            "ClassRoomStudentQuest",
            "set pref string Player 선생\nset dayinfo 1 0 0 0 2 70\nset timetable k1k1k1k1k1k1kkkkkkkk\n"
            "set para 16 40\nload 1ClassRoom\nwait 1\nrng 0 2 1 0 2 0 1 2 1 0\npress QuestRequestOnClick\n"
            "wait 0.5\n",
            "QuestRequestObj", "press ClosePanel\nwait 0.5\nexpect hidden QuestPanelCard\n"},
        PopupCase{"HubSnackOffer",
                  "set pref string Player 하늘\nset dayinfo 1 0 2 2 1 100\nset pref int TeacherMinis 1\n"
                  "load 1TimeTable\nrng 1\npress TeacherMiniIconOnClick\n",
                  "TeacherAdvertisement", "press CloseSnackOffer\nexpect hidden TeacherAdvertisement\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
