#ifdef CHALKBLOOM_WITH_SDL
#include "app/WindowDriver.h"

#include <algorithm>
#include <cmath>

namespace chalkbloom {

void WindowDriver::RunFrame(bool draw) {
  // Before the first screen is loaded there is nothing to draw (see SdlRunner).
  draw = draw && !engine_.ActiveSceneName().empty();
  if (draw) PollWindow();
  events_.swap(queued_);
  queued_.clear();
  engine_.SetRendering(draw);
  engine_.RunFrame(kFrameSeconds, events_);
  engine_.SetRendering(true);
  if (draw) lastDraw_ = SteadyClock::now();
}

void WindowDriver::Frames(long count) {
  for (long i = 0; i < count && !closed_; ++i) {
    const bool last = i == count - 1;
    RunFrame(last || SteadyClock::now() - lastDraw_ >= kDrawInterval);
  }
}

// Rounds to whole frames: 1.4 s runs 84, and less than half a frame runs none.
void WindowDriver::Advance(double seconds) { Frames(std::lround(seconds / kFrameSeconds)); }

void WindowDriver::PushBack() {
  engine::InputEvent back;
  back.type = engine::InputType::Back;
  queued_.push_back(back);
}

void WindowDriver::PollWindow() {
  windowEvents_.clear();
  platform_.PollEvents(windowEvents_);
  closed_ =
      closed_ || std::any_of(windowEvents_.begin(), windowEvents_.end(),
                             [](const engine::InputEvent& e) { return e.type == engine::InputType::Quit; });
}

bool WindowDriver::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
  // The last frame run was drawn (see Frames), so the picture read back is the state as it is.
  if (platform_.Renderer().SaveScreenshot(file)) return true;
  error = "cannot save the screenshot \"" + file.string() + "\"";
  return false;
}

}  // namespace chalkbloom
#endif
