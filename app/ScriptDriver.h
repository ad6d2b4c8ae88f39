// What the script runner needs from the platform it plays on: run frames of the virtual clock, press
// the back key and save what the window shows. A headless driver plays without drawing; a window driver
// draws the frames it runs. The runner owns no platform of its own, so one runner plays both ways.
#pragma once

#include <filesystem>
#include <string>

namespace chalkbloom {

class ScriptDriver {
 public:
  // A script's frames are 1/60 s of game time, whatever the machine's speed.
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  virtual ~ScriptDriver() = default;

  // Runs one frame with the input queued so far.
  virtual void Frame() = 0;
  virtual void Frames(long count) = 0;
  // Advances game time by `seconds` of frames (rounded to whole frames).
  virtual void Advance(double seconds) = 0;
  // Queues the back key for the next frame.
  virtual void PushBack() = 0;
  // Saves the frame the player sees now as a PNG; on failure returns false and says why in `error`.
  virtual bool SaveScreenshot(const std::filesystem::path& file, std::string& error) = 0;
  // Whether the player closed the window; a script stops then.
  virtual bool Closed() const { return false; }
};

}  // namespace chalkbloom
