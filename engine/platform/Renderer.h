// What a backend draws with. Every call takes reference-canvas coordinates; the backend applies the
// window's CanvasFit. The headless backend draws nothing.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/platform/FontMetrics.h"

namespace engine {

// How an image is cut by its fill amount (a bar, a gauge, a clock face).
enum class FillMethod { None, Horizontal, Vertical, Radial };

struct ImageDraw {
  std::string sprite;  // asset path under assets/art (SVG or PNG); empty draws a plain rectangle
  RectF rect;
  Color color;
  FillMethod fill = FillMethod::None;
  float fillAmount = 1;
  bool fillFromEnd = false;  // right to left / bottom to top / counter-clockwise
  // A turn of the whole picture about `pivot` (fractions of `rect`, from its top left), counter-clockwise
  // as seen on the screen. Only an unfilled picture turns; the headless backend draws nothing anyway.
  float rotationDegrees = 0;
  Vec2 pivot{0.5f, 0.5f};
  friend bool operator==(const ImageDraw&, const ImageDraw&) = default;
};

// Below this scale a text or a box shows nothing worth drawing; it is skipped rather than drawn as a
// speck (or, at 0, divided by).
constexpr float kSmallestDrawnScale = 1e-3f;

class IRenderer {
 public:
  virtual ~IRenderer() = default;
  virtual void BeginFrame(Color clear) = 0;
  virtual void DrawImage(const ImageDraw& image) = 0;
  // One run of text in one style, its baseline starting at (x, baselineY). `size` is the font size it
  // was laid out at; `scale` shrinks or grows the drawn line about that point like a picture (a panel's
  // opening tween), so its glyphs and their advances scale together and the line stays the same line.
  // A scale below kSmallestDrawnScale draws nothing.
  virtual void DrawText(std::string_view utf8, float x, float baselineY, int size, Color color,
                        Vec2 scale) = 0;
  virtual void PushClip(const RectF& rect) = 0;
  virtual void PopClip() = 0;
  virtual void EndFrame() = 0;
  virtual const IFontMetrics& Metrics() const = 0;
  // Writes the last drawn frame as PNG. Returns false (and logs) where nothing can be captured.
  virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
};

}  // namespace engine
