// Class-room benchmarks on the real screens, content and scripts:
// - a whole school day played headless, from opening "1ClassRoom" to the timetable that follows the
//   day's end (target 50 ms or less);
// - one frame of a class hour while the four inspectors are open: in the window backend, drawn and
//   presented (target 1 ms of CPU or less on the main thread; it needs a display — run it under Xvfb,
//   docs/performance.md — and is skipped without one), and the same frame on the headless backend, which
//   is the engine's own share of it (layout, updates, sequences, the draw walk).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/App.h"
#include "app/Config.h"
#include "app/GameStoreBridge.h"
#include "app/HeadlessDriver.h"
#include "app/Paths.h"
#include "app/ScriptRunner.h"
#include "app/Session.h"
#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#ifdef CHALKBLOOM_WITH_SDL
#include "app/WindowDriver.h"
#include "engine/backends/sdl2/SdlPlatform.h"
#endif

namespace {

namespace fs = std::filesystem;
using chalkbloom::Session;

// A day of every kind of period: regular classes of two subjects, an activity, a rest, both after-school
// periods with two students staying.
constexpr const char* kPrepareDay = R"(set pref string Player 선생
set pref int DDay 5
set pref int Stress0 1
set pref int Stress1 1
set pref int Stress2 1
set pref int Stress3 1
set dayinfo 1 0 0 0 0 70
set timetable k1k1m1lbrrm1kmgggkeg
)";

constexpr const char* kPlayDay = R"(load 1ClassRoom
wait 1
press StartOnClick
wait 60
expect screen 1TimeTable
)";

// The class room mid-try: the inspectors of the first period are open and filled.
constexpr const char* kIntoFirstPeriod = R"(load 1ClassRoom
wait 1
press StartOnClick
wait 1.4
expect visible inspectorItems:3
)";

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "chalkbloom-classroom-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a scratch folder");
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

chalkbloom::Config LoadShippedConfig() {
  std::string error;
  std::optional<chalkbloom::Config> config =
      chalkbloom::LoadConfig(chalkbloom::InstallRoot() / "config" / "chalkbloom.json", error);
  if (!config) throw std::runtime_error(error);
  return *config;
}

// The session of one run with the game's screens, its bridge and a runner over `driver`; screen 0 has
// run its first frame, so the game-data store exists.
struct Game {
  Game(Session& session, chalkbloom::ScriptDriver& driver) {
    std::string error;
    if (!session.LoadGameContent(chalkbloom::InstallRoot(), error)) throw std::runtime_error(error);
    chalkbloom::GameHooks hooks = chalkbloom::DefaultGameHooks();
    hooks.registerScreens(session.Engine());
    bridge = hooks.makeBridge ? hooks.makeBridge(session) : nullptr;
    runner = std::make_unique<chalkbloom::ScriptRunner>(session, driver, bridge.get());
    session.Engine().LoadScene(0);
    runner->Settle();
  }
  void Play(const char* script) {
    std::istringstream lines(script);
    if (!runner->Run(lines)) throw std::runtime_error(runner->Error());
  }
  std::unique_ptr<chalkbloom::IGameBridge> bridge;
  std::unique_ptr<chalkbloom::ScriptRunner> runner;
};

void BM_SchoolDayHeadless(benchmark::State& state) {
  engine::SetLogSink([](engine::LogLevel, std::string_view) {});
  const chalkbloom::Config config = LoadShippedConfig();
  for (auto _ : state) {
    state.PauseTiming();
    {
      ScratchFolder folder;
      engine::HeadlessPlatform platform;
      Session session(platform, config, folder.Path() / "data", chalkbloom::InstallRoot() / "assets", 1);
      chalkbloom::HeadlessDriver driver(session.Engine(), platform);
      Game game(session, driver);
      game.Play(kPrepareDay);
      state.ResumeTiming();
      game.Play(kPlayDay);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SchoolDayHeadless)->Unit(benchmark::kMillisecond);

void BM_ClassHourFrameHeadless(benchmark::State& state) {
  engine::SetLogSink([](engine::LogLevel, std::string_view) {});
  const chalkbloom::Config config = LoadShippedConfig();
  ScratchFolder folder;
  engine::HeadlessPlatform platform;
  Session session(platform, config, folder.Path() / "data", chalkbloom::InstallRoot() / "assets", 1);
  chalkbloom::HeadlessDriver driver(session.Engine(), platform);
  Game game(session, driver);
  game.Play(kPrepareDay);
  game.Play(kIntoFirstPeriod);
  for (auto _ : state) driver.Frame();
}
BENCHMARK(BM_ClassHourFrameHeadless)->Iterations(240)->Unit(benchmark::kMicrosecond);

#ifdef CHALKBLOOM_WITH_SDL
void BM_ClassHourFrameWindow(benchmark::State& state) {
  if (getenv("DISPLAY") == nullptr) {
    state.SkipWithError("no display: run under Xvfb");
    return;
  }
  engine::SetLogSink([](engine::LogLevel, std::string_view) {});
  const chalkbloom::Config config = LoadShippedConfig();
  ScratchFolder folder;
  engine::SdlWindowOptions window;
  window.width = 720;
  window.height = 1280;
  window.assetRoot = chalkbloom::InstallRoot() / "assets";
  std::unique_ptr<engine::SdlPlatform> platform = engine::SdlPlatform::Open(window);
  if (!platform) {
    state.SkipWithError("SDL gave no window");
    return;
  }
  Session session(*platform, config, folder.Path() / "data", window.assetRoot, 1);
  chalkbloom::WindowDriver driver(session.Engine(), *platform);
  Game game(session, driver);
  game.Play(kPrepareDay);
  game.Play(kIntoFirstPeriod);
  // Each iteration is one frame of 1/60 s; the fixed count keeps every frame inside the first period,
  // while the inspectors stay open. A frame that draws what the last one drew shows the kept picture
  // again; the share of frames drawn anew is reported with the time.
  const long redrawnBefore = platform->WindowRenderer().FramesRedrawn();
  for (auto _ : state) driver.Frame();
  state.counters["redrawn"] =
      static_cast<double>(platform->WindowRenderer().FramesRedrawn() - redrawnBefore) /
      static_cast<double>(state.iterations());
}
BENCHMARK(BM_ClassHourFrameWindow)->Iterations(240)->Unit(benchmark::kMicrosecond);

// The window's own share: a drawn and presented frame of an empty screen, the floor under the figure above.
void BM_EmptyFrameWindow(benchmark::State& state) {
  if (getenv("DISPLAY") == nullptr) {
    state.SkipWithError("no display: run under Xvfb");
    return;
  }
  engine::SdlWindowOptions window;
  window.width = 720;
  window.height = 1280;
  window.assetRoot = chalkbloom::InstallRoot() / "assets";
  std::unique_ptr<engine::SdlPlatform> platform = engine::SdlPlatform::Open(window);
  if (!platform) {
    state.SkipWithError("SDL gave no window");
    return;
  }
  engine::Engine engine(*platform);
  engine.RegisterScene("Empty", [](engine::Node&) {});
  engine.LoadScene("Empty");
  chalkbloom::WindowDriver driver(engine, *platform);
  driver.Frame();
  for (auto _ : state) driver.Frame();
}
BENCHMARK(BM_EmptyFrameWindow)->Iterations(240)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
