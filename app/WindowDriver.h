// Plays a script in the real window on the same virtual clock as a headless run: every frame is 1/60 s
// of game time, run as fast as the machine allows, with no frame pacing. A single frame (the one after a
// press, a back key or a load) is always drawn. In a run of frames (`frames`, `wait`) the window is
// drawn at most once per 1/60 s of real time, and always on the run's last frame, so a long wait costs
// little and a screenshot shows the state as it is. Input from the window itself is ignored, so nothing
// but the script plays; closing the window stops the script. Made by the app around its SDL platform.
#pragma once

#include <chrono>
#include <vector>

#include "app/ScriptDriver.h"
#include "engine/backends/sdl2/SdlPlatform.h"
#include "engine/scene/Engine.h"

namespace chalkbloom {

class WindowDriver final : public ScriptDriver {
 public:
  WindowDriver(engine::Engine& engine, engine::SdlPlatform& platform)
      : engine_(engine), platform_(platform) {}

  void Frame() override { RunFrame(true); }
  void Frames(long count) override;
  void Advance(double seconds) override;
  void PushBack() override;
  bool SaveScreenshot(const std::filesystem::path& file, std::string& error) override;
  bool Closed() const override { return closed_; }

 private:
  using SteadyClock = std::chrono::steady_clock;
  // The real time between two drawn frames of a run: the window keeps the pace of a 60 Hz display
  // while the game's clock runs ahead of it.
  static constexpr std::chrono::microseconds kDrawInterval{16667};

  void RunFrame(bool draw);
  // Takes the window's events: only a close request counts.
  void PollWindow();

  engine::Engine& engine_;
  engine::SdlPlatform& platform_;
  std::vector<engine::InputEvent> queued_;
  std::vector<engine::InputEvent> events_;
  std::vector<engine::InputEvent> windowEvents_;
  SteadyClock::time_point lastDraw_{};
  bool closed_ = false;
};

}  // namespace chalkbloom
