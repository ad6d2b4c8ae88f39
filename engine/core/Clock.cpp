/*
 * Advances both clocks by one frame and counts its fixed steps.
 */
#include "engine/core/Clock.h"

#include <algorithm>

namespace engine {

int GameClock::Advance(double realSeconds) {
  realSeconds = std::max(0.0, realSeconds);
  unscaledDeltaTime_ = realSeconds;
  unscaledTime_ += realSeconds;
  deltaTime_ = realSeconds * std::max(0.0f, timeScale);
  time_ += deltaTime_;
  ++frameCount_;
  fixedAccumulator_ += deltaTime_;
  int steps = 0;
  // A 0.05 s frame at scale 1 gives 2 steps and carries 0.01 s over.
  while (fixedAccumulator_ >= kFixedStep) {
    fixedAccumulator_ -= kFixedStep;
    ++steps;
  }
  fixedSteps_ += steps;
  return steps;
}

}  // namespace engine
