// Every text of every screen the game registers reads against what it is drawn on (4.5:1, 3:1 for large
// text), as the screen stands once it has opened, and over the pop-ups the weekend and the class room
// open most. The screens' own tests sweep their deeper states; this one keeps a screen added later from
// going unmeasured.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Session.h"
#include "engine/backends/headless/HeadlessPlatform.h"
#include "tests/fixtures/HeadlessLaunch.h"
#include "tests/fixtures/TestFolder.h"
#include "tests/fixtures/TextContrastSweep.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using chalkbloom::testing::Describe;
using chalkbloom::testing::TextContrast;

std::vector<std::string> GameScreens() {
  engine::HeadlessPlatform platform;
  engine::Engine engine(platform);
  chalkbloom::DefaultGameHooks().registerScreens(engine);
  return engine.SceneNames();
}

struct ScreenState {
  std::string name;
  // Played after the teacher's name is set; the sweep follows.
  std::string script;
};

std::vector<ScreenState> States() {
  std::vector<ScreenState> states;
  for (const std::string& screen : GameScreens()) {
    std::string name;
    for (char c : screen) {
      if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    }
    states.push_back({"Opened" + name, "set dayinfo 1 0 0 0 1 208\nload " + screen + "\nwait 3\n"});
  }
  states.push_back(
      {"HomeWeeklyReport",
       "set dayinfo 1 0 0 0 5 208\nset nowday 5\nload 1Home\nwait 1.5\npress WeeklyNewsPanelOnClick\n"
       "wait 1\n"});
  states.push_back({"HomeForecast",
                    "set dayinfo 1 0 0 0 5 208\nset nowday 5\nset para 130 2\nload 1Home\n"
                    "wait 1.5\npress SideMenuOnClick:3\nwait 1\npress ForecastOnClick\nwait 1\n"});
  states.push_back({"HomeLevels",
                    "set dayinfo 1 0 0 0 5 208\nset nowday 5\nload 1Home\nwait 1.5\n"
                    "press SideMenuOnClick:0\nwait 1\n"});
  states.push_back({"ClassRoomStudentQuest",
                    "set dayinfo 1 0 0 0 2 208\nset timetable k1k1k1k1k1k1kkkkkkkk\nload 1ClassRoom\nwait 1\n"
                    "rng 0 2 1 0 2 0 1 2 1 0\npress QuestRequestOnClick\nwait 1\n"});
  states.push_back({"ClassRoomInClass",
                    "set dayinfo 1 0 0 0 0 208\nset timetable k1k1k1m1m1m1gggggggg\n"
                    "load 1ClassRoom\nwait 1\npress StartOnClick\nwait 3\n"});
  return states;
}

class ScreenContrast : public ::testing::TestWithParam<ScreenState> {
 protected:
  ScreenContrast() {
    config_.savePassword = "screen-contrast-test";
    launch_ = std::make_unique<chalkbloom::testing::HeadlessLaunch>(
        dir_ / "data", config_, [](chalkbloom::Session& session) {
          chalkbloom::DefaultGameHooks().registerScreens(session.Engine());
        });
  }
  ~ScreenContrast() override {
    launch_.reset();
    fs::remove_all(dir_);
  }

  fs::path dir_ = chalkbloom::testing::MakeTestFolder("chalkbloom-screen-contrast");
  chalkbloom::Config config_;
  std::unique_ptr<chalkbloom::testing::HeadlessLaunch> launch_;
};

TEST_P(ScreenContrast, EveryTextReadsOnItsBackground) {
  ASSERT_TRUE(launch_->Run("set pref string Player 선생\n" + GetParam().script));
  engine::Engine& engine = launch_->GetSession().Engine();
  for (engine::Node* root : {&engine.SceneRoot(), &engine.PersistentRoot()}) {
    const auto sweep = chalkbloom::testing::SweepTextContrast(*root);
    for (const TextContrast& failure : sweep.Failures()) ADD_FAILURE() << Describe(failure);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenContrast, ::testing::ValuesIn(States()),
                         [](const ::testing::TestParamInfo<ScreenState>& info) { return info.param.name; });

}  // namespace
}  // namespace game
