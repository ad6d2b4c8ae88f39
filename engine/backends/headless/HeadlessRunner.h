// Drives an Engine on the headless platform: frames of 1/60 s on the virtual clock, as fast as the CPU
// allows. Where nothing is due before the next timed wake-up and no per-frame work is registered, the
// clock jumps straight there, so a long wait costs almost nothing.
#pragma once

#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/scene/Engine.h"

namespace engine {

class HeadlessRunner {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  HeadlessRunner(Engine& engine, HeadlessPlatform& platform) : engine_(engine), platform_(platform) {}

  // Runs one frame with whatever input is queued.
  void Frame();
  void Frames(long count);
  // Advances game time by `seconds` of frames (rounded to whole frames).
  void Advance(double seconds);
  long FramesRun() const { return framesRun_; }
  long FramesSkipped() const { return framesSkipped_; }

 private:
  // How many of the next `budget` frames can pass without anything happening.
  long IdleFrames(long budget) const;

  Engine& engine_;
  HeadlessPlatform& platform_;
  std::vector<InputEvent> events_;
  long framesRun_ = 0;
  long framesSkipped_ = 0;
};

}  // namespace engine
