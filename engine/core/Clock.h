// Game time of the frame loop. Scaled time drives every timed sequence and follows `timeScale` (the class
// speed); unscaled time follows the real clock (or the headless virtual clock) and serves double-press
// detection. Owned by the Engine; advanced once per frame.
#pragma once

namespace engine {

class GameClock {
 public:
  // The physics step of the fixed-update waits.
  static constexpr double kFixedStep = 0.02;

  // Advances by one frame of the given real duration. Returns how many fixed steps fell in the frame.
  int Advance(double realSeconds);

  double Time() const { return time_; }
  double UnscaledTime() const { return unscaledTime_; }
  double DeltaTime() const { return deltaTime_; }
  double UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  long FrameCount() const { return frameCount_; }
  long FixedStepCount() const { return fixedSteps_; }

  float timeScale = 1.0f;

 private:
  double time_ = 0;
  double unscaledTime_ = 0;
  double deltaTime_ = 0;
  double unscaledDeltaTime_ = 0;
  double fixedAccumulator_ = 0;
  long frameCount_ = 0;
  long fixedSteps_ = 0;
};

}  // namespace engine
