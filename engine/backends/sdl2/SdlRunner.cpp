#include "engine/backends/sdl2/SdlRunner.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// "screenshot-20250314-093000-123.png": sortable, and two presses in one second still differ.
std::string TimestampName() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  std::ostringstream name;
  // The zero padding keeps names in time order: 7 milliseconds are written as 007.
  name << "screenshot-" << std::put_time(&local, "%Y%m%d-%H%M%S") << '-' << std::setw(3) << std::setfill('0')
       << millis << ".png";
  return name.str();
}

}  // namespace

SdlRunResult SdlRunner::Run(Engine& engine, const SdlRunOptions& options) {
  SdlRunResult result;
  std::vector<InputEvent> events;
  double last = platform_.Now();
  while (!engine.QuitRequested()) {
    events.clear();
    platform_.PollEvents(events);
    const double now = platform_.Now();
    const double delta = std::clamp(now - last, 0.0, kLongestFrameSeconds);
    last = now;
    // A frame before any screen is loaded (the first: screen 0 loads at its end) has nothing to show.
    // Drawing and presenting it, an empty window, was a tenth of the start-up.
    engine.SetRendering(!engine.ActiveSceneName().empty());
    engine.RunFrame(delta, events);
    ++result.frames;
    if (options.afterFrame) options.afterFrame(result.frames);

    if (!options.screenshotFile.empty() && result.frames == std::max(1L, options.screenshotAfterFrames)) {
      result.screenshotSaved = platform_.Renderer().SaveScreenshot(options.screenshotFile);
    }
    if (platform_.TakeScreenshotRequest()) SaveRequestedScreenshot(options.screenshotFolder);
    if (options.maxFrames > 0 && result.frames >= options.maxFrames) break;
    platform_.PaceFrame();
  }
  return result;
}

void SdlRunner::SaveRequestedScreenshot(const std::filesystem::path& folder) {
  if (folder.empty()) {
    LogInfo("F12: no screenshot folder was given");
    return;
  }
  platform_.Renderer().SaveScreenshot(folder / TimestampName());
}

}  // namespace engine
