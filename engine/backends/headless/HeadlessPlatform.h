// The headless backend: no window, no sound card, a virtual clock. It draws nothing, measures text
// with ApproxFontMetrics (or metrics a test gives it: a real font's, to lay screens out as a window
// would) and keeps audio state as a real device would (what plays, how loud, until
// when), so tests and the script runner can inspect it. Owned by the app or a test.
#pragma once

#include <vector>

#include "engine/platform/ApproxFontMetrics.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SilentAudioDevice.h"

namespace engine {

class HeadlessRenderer : public IRenderer {
 public:
  void BeginFrame(Color) override {}
  void DrawImage(const ImageDraw&) override {}
  void DrawText(std::string_view, float, float, int, Color, Vec2) override {}
  void PushClip(const RectF&) override {}
  void PopClip() override {}
  void EndFrame() override {}
  const IFontMetrics& Metrics() const override { return metrics_ != nullptr ? *metrics_ : approx_; }
  // Text is measured with `metrics` from now on; they must outlive the renderer's use of them.
  void UseMetrics(const IFontMetrics& metrics) { metrics_ = &metrics; }
  bool SaveScreenshot(const std::filesystem::path& file) override;

 private:
  ApproxFontMetrics approx_;
  const IFontMetrics* metrics_ = nullptr;
};

class HeadlessPlatform : public IPlatform {
 public:
  explicit HeadlessPlatform(DisplaySize display = {720, 1280});

  bool Headless() const override { return true; }
  DisplaySize Display() const override { return display_; }
  void SetDisplay(DisplaySize display) { display_ = display; }
  void PollEvents(std::vector<InputEvent>& out) override;
  double Now() const override { return now_; }
  IRenderer& Renderer() override { return renderer_; }
  // Screens and texts measure with `metrics` instead of the estimate (see HeadlessRenderer::UseMetrics).
  void UseFontMetrics(const IFontMetrics& metrics) { renderer_.UseMetrics(metrics); }
  IAudioDevice& Audio() override { return audio_; }
  void SetTextInput(bool enabled, const RectF&) override { textInput_ = enabled; }
  bool TextInputEnabled() const { return textInput_; }
  void SetVSync(bool enabled) override { vsync_ = enabled; }
  bool VSync() const { return vsync_; }
  void SetTargetFrameRate(int fps) override { targetFrameRate_ = fps; }
  int TargetFrameRate() const override { return targetFrameRate_; }

  // The virtual clock and the queue of input the runner feeds in.
  void AdvanceTime(double seconds) { now_ += seconds; }
  void Push(InputEvent event) { queued_.push_back(std::move(event)); }
  bool HasQueuedInput() const { return !queued_.empty(); }

 private:
  DisplaySize display_;
  double now_ = 0;
  HeadlessRenderer renderer_;
  SilentAudioDevice audio_;
  std::vector<InputEvent> queued_;
  bool textInput_ = false;
  bool vsync_ = true;
  int targetFrameRate_ = 60;
};

}  // namespace engine
