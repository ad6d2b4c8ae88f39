// The window's main loop: each frame polls the input, runs one engine frame over the real time that
// passed (the engine draws and the renderer presents at the end of it, once a screen is loaded) and
// sleeps out the rest of the frame at the target rate, until the window closes or the game asks to quit. It
// can stop after a number of frames and save a screenshot after another (start-up benchmarks, the window
// smoke test); F12 saves a screenshot into the chosen folder at any time. Made by the app around its
// platform.
#pragma once

#include <filesystem>
#include <functional>

#include "engine/backends/sdl2/SdlPlatform.h"
#include "engine/scene/Engine.h"

namespace engine {

struct SdlRunOptions {
  // Quit after this many frames; 0 runs until the window closes or the game quits.
  long maxFrames = 0;
  // Saved once, after `screenshotAfterFrames` frames; empty saves nothing.
  std::filesystem::path screenshotFile;
  long screenshotAfterFrames = 1;
  // Called after every frame with the number of frames run so far (the app loads a start screen).
  std::function<void(long frames)> afterFrame;
  // Where F12 saves its screenshots (named by the time they were taken); empty disables F12.
  std::filesystem::path screenshotFolder;
};

struct SdlRunResult {
  long frames = 0;
  // Whether the screenshot of `screenshotFile` was written (false when none was asked for).
  bool screenshotSaved = false;
};

class SdlRunner {
 public:
  // The longest frame the engine is told about: after a stall (a dragged window, a debugger) the
  // game goes on where it was instead of leaping its timed sequences ahead.
  static constexpr double kLongestFrameSeconds = 0.25;

  explicit SdlRunner(SdlPlatform& platform) : platform_(platform) {}

  SdlRunResult Run(Engine& engine, const SdlRunOptions& options);

 private:
  void SaveRequestedScreenshot(const std::filesystem::path& folder);

  SdlPlatform& platform_;
};

}  // namespace engine
