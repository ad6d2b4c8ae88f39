// The window backend: a resizable portrait window titled "Chalkbloom", high-DPI aware, with its SDL
// renderer and its sound on SDL's audio device. Input arrives in drawable pixels (the same pixels Display()
// reports and the renderer draws in): mouse and touch as pointer events, the wheel as scrolling, Escape and
// the Android back key as Back, the IME's commits and composition as text events. Vsync starts off; the frame
// rate cap is applied by PaceFrame, which the runner calls once per frame. Made with Open and owned by the
// app, which hands it to the Engine and the SdlRunner.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/backends/sdl2/SdlAudioDevice.h"
#include "engine/backends/sdl2/SdlHandles.h"
#include "engine/backends/sdl2/SdlRenderer.h"
#include "engine/platform/Platform.h"

union SDL_Event;
struct SDL_KeyboardEvent;

namespace engine {

struct SdlWindowOptions {
  // The window's size in screen coordinates; a size larger than the desktop is shrunk to fit it,
  // keeping its shape.
  int width = 540;
  int height = 960;
  // The folder holding fonts/ and art/.
  std::filesystem::path assetRoot;
  // Where rasterised sprites are kept between runs (see RasterDiskCache); empty keeps none.
  std::filesystem::path rasterCacheFolder;
  // The process ends when the platform closes (the game's own run, not a test that opens several):
  // the sound card is then left to the end of the process instead of waiting for SDL to drain it.
  bool endsWithProcess = false;
};

class SdlPlatform final : public IPlatform {
  struct Token {
    explicit Token() = default;
  };

 public:
  static constexpr const char* kTitle = "Chalkbloom";

  // Opens the window, its renderer and the sound; nothing (and the reason in the log) when SDL
  // cannot give a window or a renderer. A missing sound device only makes the sound silent.
  static std::unique_ptr<SdlPlatform> Open(const SdlWindowOptions& options);
  SdlPlatform(Token, const SdlWindowOptions& options);
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;
  ~SdlPlatform() override;

  bool Headless() const override { return false; }
  DisplaySize Display() const override;
  void PollEvents(std::vector<InputEvent>& out) override;
  double Now() const override;
  IRenderer& Renderer() override { return *renderer_; }
  IAudioDevice& Audio() override { return *audio_; }
  // `area` is the focused field in reference-canvas coordinates; the IME places its candidates there.
  void SetTextInput(bool enabled, const RectF& area) override;
  void SetVSync(bool enabled) override;
  // 0 or below: uncapped.
  void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate_ = framesPerSecond; }
  int TargetFrameRate() const override { return targetFrameRate_; }

  SdlRenderer& WindowRenderer() { return *renderer_; }
  SdlAudioDevice& Sound() { return *audio_; }
  // Sleeps out the rest of the frame at the target frame rate (nothing when uncapped). A frame that
  // ran late is not made up for by rushing the next ones.
  void PaceFrame();
  // Whether F12 was pressed since the last call.
  bool TakeScreenshotRequest();

 private:
  void Translate(const SDL_Event& event, std::vector<InputEvent>& out);
  void TranslateKey(const SDL_KeyboardEvent& key, std::vector<InputEvent>& out);
  // Window coordinates (the mouse's, SDL_SetTextInputRect's) against drawable pixels.
  Vec2 PixelsPerWindowUnit() const;

  using SteadyClock = std::chrono::steady_clock;
  SteadyClock::time_point start_;
  SteadyClock::time_point nextFrame_;
  SdlSubsystems video_;
  SdlWindowPtr window_;
  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<SdlAudioDevice> audio_;
  bool ready_ = false;
  bool endsWithProcess_;
  int targetFrameRate_ = 60;
  bool textInput_ = false;
  bool composing_ = false;  // the IME holds a composition, which owns Backspace and Enter
  bool mouseDown_ = false;
  std::optional<int64_t> finger_;  // the one finger that acts as the pointer
  bool screenshotRequested_ = false;
};

}  // namespace engine
