// The platform a backend provides to the engine: window facts, input, real time, drawing and sound.
// Implemented by backends/sdl2 (a window) and backends/headless (no window, virtual clock).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/Input.h"
#include "engine/platform/Renderer.h"

namespace engine {

struct DisplaySize {
  int width = 720;
  int height = 1280;
};

class IPlatform {
 public:
  virtual ~IPlatform() = default;
  virtual bool Headless() const = 0;
  // The drawable size in pixels (the phone's display, or the window).
  virtual DisplaySize Display() const = 0;
  // Appends every input event that arrived since the last call.
  virtual void PollEvents(std::vector<InputEvent>& out) = 0;
  // Seconds of real time since start (virtual time in the headless backend).
  virtual double Now() const = 0;
  virtual IRenderer& Renderer() = 0;
  virtual IAudioDevice& Audio() = 0;
  // Text entry with the IME: on while an input field is focused; `area` is where the field is.
  virtual void SetTextInput(bool enabled, const RectF& area) = 0;
  virtual void SetVSync(bool enabled) = 0;
  virtual void SetTargetFrameRate(int framesPerSecond) = 0;
  virtual int TargetFrameRate() const = 0;
};

}  // namespace engine
