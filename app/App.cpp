#include "app/App.h"

#include <cstdio>
#include <fstream>
#include <future>
#include <iostream>
#include <random>

#include "app/ContentCheck.h"
#include "app/GameStoreBridge.h"
#include "app/HeadlessDriver.h"
#include "app/Options.h"
#include "app/Paths.h"
#include "app/SaveLog.h"
#include "app/ScriptRunner.h"
#include "engine/core/Log.h"
#include "game/classhours/screens/ClassRoomScreen.h"
#include "game/core/screens/TitleScreen.h"
#include "game/exams/screens/ExamScreen.h"
#include "game/home/screens/HomeScreen.h"
#include "game/items/screens/ItemScreen.h"
#include "game/planning/screens/TimeTableScreen.h"
#include "game/planning/screens/TutorialScreen.h"
#include "game/quests/screens/TeacherRoomScreen.h"
#include "game/town/screens/GoOutScreen.h"
#ifdef CHALKBLOOM_WITH_SDL
#include "app/WindowDriver.h"
#include "engine/backends/sdl2/SdlPlatform.h"
#include "engine/backends/sdl2/SdlRunner.h"
#endif

namespace chalkbloom {
namespace {

constexpr const char* kUsage =
    "usage: chalkbloom [--data-dir DIR] [--seed N] [--window WxH] [--frames N] [--screenshot FILE]\n"
    "                  [--shot-frame N] [--screen NAME]\n"
    "       chalkbloom --headless --data-dir DIR [--seed N] [--save-log FILE] --script FILE\n"
    "                                                         (FILE \"-\" reads stdin)\n"
    "       chalkbloom --window WxH --data-dir DIR [--seed N] --script FILE (the script in a window)\n"
    "       chalkbloom --check-data\n";

// Script runs keep the log to warnings and errors unless asked, so a script's output stays readable.
void QuietInfoLines() {
  engine::SetLogSink([](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Info) return;
    std::fprintf(stderr, "[%s] %.*s\n", level == engine::LogLevel::Error ? "error" : "warning",
                 static_cast<int>(line.size()), line.data());
  });
}

// Where a run finds its things: the installation (config, authored content), its assets and the
// player's data folder.
struct RunPaths {
  std::filesystem::path root;
  std::filesystem::path assets;
  std::filesystem::path data;
};

// The authored content is loaded once per run, before the first screen; without it nothing can start.
bool UseContent(Session& session, const RunPaths& paths, game::GameContentLoadResult loaded) {
  std::string error;
  if (session.UseGameContent(paths.root, std::move(loaded), error)) return true;
  std::fprintf(stderr, "%s\n", error.c_str());
  return false;
}
bool LoadContent(Session& session, const RunPaths& paths) {
  return UseContent(session, paths, game::LoadGameContent(paths.root));
}

// Opens the script a run plays: the file, or standard input for "-". Nothing when the file cannot be
// read (the reason is printed).
std::istream* OpenScript(const std::string& name, std::ifstream& file) {
  if (name == "-") return &std::cin;
  file.open(name);
  if (file) return &file;
  std::fprintf(stderr, "cannot read the script %s\n", name.c_str());
  return nullptr;
}

// Plays a script on a session whose content is loaded: screen 0 first (one frame), then every line.
int PlayScript(Session& session, ScriptDriver& driver, const GameHooks& hooks, std::istream& script) {
  hooks.registerScreens(session.Engine());
  std::unique_ptr<IGameBridge> bridge = hooks.makeBridge ? hooks.makeBridge(session) : nullptr;
  ScriptRunner runner(session, driver, bridge.get());
  session.Engine().LoadScene(0);
  runner.Settle();
  if (!runner.Run(script) || !runner.Finish()) {
    std::fprintf(stderr, "%s\n", runner.Error().c_str());
    return 1;
  }
  return 0;
}

int RunHeadless(const Options& options, const Config& config, const RunPaths& paths, const GameHooks& hooks) {
  if (!options.verbose) QuietInfoLines();
  std::ifstream file;
  std::istream* script = OpenScript(options.script, file);
  if (!script) return 2;
  engine::HeadlessPlatform platform;
  Session session(platform, config, paths.data, paths.assets, options.seed);
  if (!LoadContent(session, paths)) return 2;
  std::optional<SaveLog> saveLog;
  if (!options.saveLog.empty() && !saveLog.emplace(session, options.saveLog).Ok()) {
    std::fprintf(stderr, "cannot write the save log %s\n", options.saveLog.c_str());
    return 2;
  }
  HeadlessDriver driver(session.Engine(), platform);
  return PlayScript(session, driver, hooks, *script);
}

int RunWindow(const Options& options, const Config& config, const RunPaths& paths, const GameHooks& hooks) {
#ifdef CHALKBLOOM_WITH_SDL
  std::ifstream file;
  std::istream* script = nullptr;
  if (!options.script.empty()) {
    if (!options.verbose) QuietInfoLines();
    script = OpenScript(options.script, file);
    if (!script) return 2;
  }
  // The content is read and checked on a thread of its own while SDL opens the window and starts its
  // renderer, most of which is waiting for the GL driver to load and start.
  std::future<game::GameContentLoadResult> content =
      std::async(std::launch::async, [root = paths.root] { return game::LoadGameContent(root); });
  engine::SdlWindowOptions window;
  window.width = options.windowWidth;
  window.height = options.windowHeight;
  window.assetRoot = paths.assets;
  window.rasterCacheFolder = SpriteCacheFolder(paths.data);
  // The window's platform is the last thing the run closes, after the session has written its saves.
  window.endsWithProcess = true;
  std::unique_ptr<engine::SdlPlatform> platform = engine::SdlPlatform::Open(window);
  if (!platform) return 1;
  // A script plays as it would headless, on the same seed; a player's game gets a fresh one.
  uint64_t seed = options.seedGiven || script ? options.seed : std::random_device{}();
  Session session(*platform, config, paths.data, paths.assets, seed);
  if (!UseContent(session, paths, content.get())) return 2;
  if (script) {
    WindowDriver driver(session.Engine(), *platform);
    return PlayScript(session, driver, hooks, *script);
  }
  hooks.registerScreens(session.Engine());
  session.Engine().LoadScene(0);
  engine::SdlRunOptions run;
  run.maxFrames = options.frames;
  run.screenshotFile = options.screenshot;
  run.screenshotAfterFrames = options.shotFrame;
  // Screen 0 creates the game-data store; a start screen given on the command line follows it.
  if (!options.screen.empty()) {
    run.afterFrame = [&session, screen = options.screen](long frames) {
      if (frames == 1) session.Engine().LoadScene(screen);
    };
  }
  run.screenshotFolder = paths.data / "screenshots";
  engine::SdlRunner runner(*platform);
  engine::SdlRunResult result = runner.Run(session.Engine(), run);
  return options.screenshot.empty() || result.screenshotSaved ? 0 : 1;
#else
  (void)options, (void)config, (void)paths, (void)hooks;
  std::fprintf(stderr, "this build has no window; use --headless\n");
  return 2;
#endif
}

}  // namespace

GameHooks DefaultGameHooks() {
  GameHooks hooks;
  // The title "0Main" is registered first: it is screen 0, where every run starts.
  hooks.registerScreens = [](engine::Engine& engine) {
    game::RegisterCoreScreens(engine);
    game::RegisterTimeTableScreen(engine);
    game::RegisterTutorialScreen(engine);
    game::RegisterTeacherRoomScreen(engine);
    game::RegisterClassRoomScreen(engine);
    game::RegisterExamScreen(engine);
    game::RegisterHomeScreen(engine);
    game::RegisterItemScreen(engine);
    game::RegisterGoOutScreen(engine);
  };
  hooks.makeBridge = [](Session&) { return MakeGameStoreBridge(); };
  return hooks;
}

int RunApp(int argc, char** argv, const GameHooks& hooks) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  std::optional<Options> options = ParseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "%s\n%s", error.c_str(), kUsage);
    return 2;
  }
  std::filesystem::path root = InstallRoot();
  std::filesystem::path assets =
      options->assetsDir.empty() ? root / "assets" : std::filesystem::path(options->assetsDir);
  std::filesystem::path configFile = options->configFile.empty() ? root / "config" / "chalkbloom.json"
                                                                 : std::filesystem::path(options->configFile);
  std::optional<Config> config = LoadConfig(configFile, error);
  if (!config) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  if (options->checkData) return CheckContent(assets, root) ? 0 : 1;

  RunPaths paths{root, assets, DataDirectory(options->dataDir)};
  std::error_code ec;
  std::filesystem::create_directories(paths.data, ec);
  if (ec) {
    std::fprintf(stderr, "cannot create the data folder %s: %s\n", paths.data.c_str(), ec.message().c_str());
    return 2;
  }
  return options->headless ? RunHeadless(*options, *config, paths, hooks)
                           : RunWindow(*options, *config, paths, hooks);
}

}  // namespace chalkbloom
