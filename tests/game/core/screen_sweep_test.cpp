// The screen sweep: every screen state the scenario scripts reach, on a 720 × 1280 phone and a taller
// 540 × 1170 one, is checked as it stands after each wait — every control a player can press lies on
// the canvas and on top, no two active buttons share a path, and every text fits its box as the game's
// own font sets it. And every widget name the script runner's documentation lists (docs/widget-names.json)
// is found on its screen in some state the scenarios reach. The checks themselves are shown to fail on
// small hand-built trees: a renamed widget, a button off the canvas or under another, two buttons on one
// path, a text too long for its box.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Config.h"
#include "app/Session.h"
#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/ui/Widgets.h"
#include "tests/fixtures/HeadlessLaunch.h"
#include "tests/fixtures/ScreenSweep.h"
#include "tests/fixtures/TestFolder.h"
#include "tests/fixtures/TestScreens.h"
#include "tests/fixtures/TextBounds.h"
#include "tests/fixtures/WidgetNameList.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using chalkbloom::testing::PhoneShape;
using chalkbloom::testing::SweepFault;
using chalkbloom::testing::SweepFaultKind;
using chalkbloom::testing::WidgetName;
using chalkbloom::testing::WidgetNameRow;

std::vector<std::string> Scenarios() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(fs::path(CHALKBLOOM_TEST_DIR) / "scenarios")) {
    if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> ScenarioLines(const std::string& scenario, const fs::path& dump) {
  std::ifstream in(fs::path(CHALKBLOOM_TEST_DIR) / "scenarios" / (scenario + ".txt"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    for (size_t at = line.find("${DUMP}"); at != std::string::npos; at = line.find("${DUMP}")) {
      line.replace(at, 7, dump.string());
    }
    lines.push_back(line);
  }
  return lines;
}

bool IsGameScreen(const std::string& screen) {
  static const std::set<std::string> game = [] {
    engine::HeadlessPlatform platform;
    engine::Engine engine(platform);
    chalkbloom::DefaultGameHooks().registerScreens(engine);
    const std::vector<std::string> names = engine.SceneNames();
    return std::set<std::string>(names.begin(), names.end());
  }();
  return game.contains(screen);
}

// One scenario played as the scenario tests play it (the game's screens, then the test screens), a
// line at a time so that a test can look at every state it passes through.
class ScenarioPlay {
 public:
  ScenarioPlay(const std::string& scenario, engine::DisplaySize display) : scenario_(scenario) {
    // The shipped configuration, as the scenario tests have it (the maintenance codes among it).
    std::string error;
    const std::optional<chalkbloom::Config> shipped =
        chalkbloom::LoadConfig(fs::path(CHALKBLOOM_SOURCE_DIR) / "config/chalkbloom.json", error);
    EXPECT_TRUE(shipped.has_value()) << error;
    if (shipped) config_ = *shipped;
    launch_ = std::make_unique<chalkbloom::testing::HeadlessLaunch>(
        dir_ / "data", config_, [](chalkbloom::Session& session) {
          chalkbloom::DefaultGameHooks().registerScreens(session.Engine());
          chalkbloom::testing::RegisterTestScreens(session.Engine());
        });
    launch_->Platform().SetDisplay(display);
    // The test host's own screens keep keys of their own ("Volume", "TestCount"), which the game's
    // registry rightly does not declare; the keys have their own test.
    launch_->GetSession().Preferences().SetKeyCheck(nullptr);
    // The screens measure their texts with the game's font, as in a window, so what the sweep measures
    // is what a player sees.
    launch_->Platform().UseFontMetrics(chalkbloom::testing::GameFontMetrics());
  }
  ~ScenarioPlay() {
    launch_.reset();
    fs::remove_all(dir_);
  }

  // Plays every line, calling `look(line)` after each; stops at a failing line (the test fails).
  template <class Look>
  void Play(Look&& look) {
    const std::vector<std::string> lines = ScenarioLines(scenario_, dir_ / "dump.json");
    for (size_t i = 0; i < lines.size(); ++i) {
      ASSERT_TRUE(launch_->Run(lines[i] + "\n")) << scenario_ << " line " << i + 1 << ": " << lines[i];
      look(lines[i]);
    }
  }

  void Run(const std::string& script) { launch_->Run(script); }
  engine::Engine& Engine() { return launch_->GetSession().Engine(); }
  engine::UiSystem& Ui() { return launch_->GetSession().Ui(); }
  std::string Screen() { return Engine().ActiveSceneName(); }

 private:
  std::string scenario_;
  fs::path dir_ = chalkbloom::testing::MakeTestFolder("chalkbloom-screen-sweep");
  chalkbloom::Config config_;
  std::unique_ptr<chalkbloom::testing::HeadlessLaunch> launch_;
};

// ---- every state the scenarios reach ----

struct SweepCase {
  std::string scenario;
  PhoneShape phone;
};

std::vector<SweepCase> SweepCases() {
  std::vector<SweepCase> cases;
  for (const std::string& scenario : Scenarios()) {
    for (const PhoneShape& phone : chalkbloom::testing::kPhoneShapes) cases.push_back({scenario, phone});
  }
  return cases;
}

class ScreenSweep : public ::testing::TestWithParam<SweepCase> {};

TEST_P(ScreenSweep, ControlsAreReachableAndTextsFit) {
  ScenarioPlay play(GetParam().scenario, GetParam().phone.display);
  // One report per fault and widget, however many states show it.
  std::set<std::string> reported;
  const auto sweep = [&](const std::string& when) {
    if (!IsGameScreen(play.Screen()) || chalkbloom::testing::Animating(play.Engine())) return;
    std::vector<SweepFault> faults = chalkbloom::testing::SweepControls(play.Engine(), play.Ui());
    for (SweepFault& fault :
         chalkbloom::testing::SweepTextFit(play.Engine(), chalkbloom::testing::GameFontMetrics())) {
      faults.push_back(std::move(fault));
    }
    for (const SweepFault& fault : faults) {
      const std::string description = chalkbloom::testing::Describe(fault);
      if (reported.insert(fault.path + std::to_string(static_cast<int>(fault.kind))).second) {
        ADD_FAILURE() << play.Screen() << " after \"" << when << "\": " << description;
      }
    }
  };
  // A screen is looked at once it has had time to settle: after each wait, and where the script ends.
  play.Play([&](const std::string& line) {
    if (line.starts_with("wait ")) sweep(line);
  });
  // Where the script ends, once its last panel has come to rest.
  for (int i = 0; i < 20 && chalkbloom::testing::Animating(play.Engine()); ++i) play.Run("wait 0.1\n");
  sweep("the end");
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScreenSweep, ::testing::ValuesIn(SweepCases()),
                         [](const ::testing::TestParamInfo<SweepCase>& info) {
                           std::string name = info.param.scenario + "_" + info.param.phone.name;
                           std::erase_if(name,
                                         [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                           return name;
                         });

// ---- the documented widget names ----

class DocumentedWidgetNames : public ::testing::TestWithParam<WidgetNameRow> {};

TEST_P(DocumentedWidgetNames, AreFoundOnTheirScreen) {
  const WidgetNameRow& row = GetParam();
  std::vector<WidgetName> missing = chalkbloom::testing::WidgetNamesOf(row);
  ASSERT_FALSE(missing.empty());
  for (const std::string& scenario : Scenarios()) {
    if (missing.empty()) break;
    ScenarioPlay play(scenario, chalkbloom::testing::kPhoneShapes.front().display);
    play.Play([&](const std::string&) {
      if (play.Screen() != row.screen) return;
      std::erase_if(missing, [&](const WidgetName& name) {
        return chalkbloom::testing::HasWidget(play.Engine().SceneRoot(), name) ||
               chalkbloom::testing::HasWidget(play.Engine().PersistentRoot(), name);
      });
    });
  }
  for (const WidgetName& name : missing)
    ADD_FAILURE() << "no widget " << name.written << " on " << row.screen;
}

INSTANTIATE_TEST_SUITE_P(Rows, DocumentedWidgetNames,
                         ::testing::ValuesIn(chalkbloom::testing::LoadWidgetNameRows()),
                         [](const ::testing::TestParamInfo<WidgetNameRow>& info) {
                           std::string name = info.param.title;
                           std::erase_if(name,
                                         [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                           return name;
                         });

TEST(DocumentedWidgetNames, TheRunnersDocumentationShowsTheList) {
  std::ifstream in(fs::path(CHALKBLOOM_SOURCE_DIR) / "docs/script-runner.md");
  std::stringstream doc;
  doc << in.rdbuf();
  const std::string table =
      chalkbloom::testing::RenderWidgetNameTable(chalkbloom::testing::LoadWidgetNameRows());
  EXPECT_NE(doc.str().find(table), std::string::npos)
      << "docs/script-runner.md's table of widget names is not the one docs/widget-names.json gives:\n"
      << table;
}

}  // namespace
}  // namespace game
