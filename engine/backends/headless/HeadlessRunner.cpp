#include "engine/backends/headless/HeadlessRunner.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

void HeadlessRunner::Frame() {
  platform_.AdvanceTime(kFrameSeconds);
  events_.clear();
  platform_.PollEvents(events_);
  engine_.RunFrame(kFrameSeconds, events_);
  ++framesRun_;
}

void HeadlessRunner::Frames(long count) {
  while (count > 0) {
    long idle = IdleFrames(count - 1);
    if (idle > 0) {
      platform_.AdvanceTime(idle * kFrameSeconds);
      engine_.SkipIdleFrames(idle, kFrameSeconds);
      framesSkipped_ += idle;
      count -= idle;
    }
    Frame();
    --count;
  }
}

void HeadlessRunner::Advance(double seconds) { Frames(std::lround(seconds / kFrameSeconds)); }

long HeadlessRunner::IdleFrames(long budget) const {
  if (budget <= 0 || platform_.HasQueuedInput() || engine_.NeedsEveryFrame()) return 0;
  GameClock& clock = engine_.Clock();
  double step = kFrameSeconds * std::max(0.0f, clock.timeScale);
  double wake = engine_.Scheduler().NextWakeTime();
  if (step <= 0 || std::isinf(wake)) return budget;
  // Frames strictly before the one whose time reaches the wake-up can be skipped; one frame of margin
  // keeps floating-point rounding from ever skipping the frame that is due.
  double framesToWake = (wake - clock.Time()) / step;
  long idle = static_cast<long>(std::floor(framesToWake)) - 2;
  return std::clamp(idle, 0L, budget);
}

}  // namespace engine
