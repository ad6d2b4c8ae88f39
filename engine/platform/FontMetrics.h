// Font metrics as the text layout needs them. The window backend measures with the real font; the
// headless backend uses ApproxFontMetrics so that layout stays deterministic without a display.
#pragma once

namespace engine {

class IFontMetrics {
 public:
  virtual ~IFontMetrics() = default;
  // Horizontal advance of one code point at the given pixel size, in reference-canvas pixels.
  virtual float Advance(char32_t codePoint, int size) const = 0;
  // Distance between two baselines at the given pixel size.
  virtual float LineHeight(int size) const = 0;
};

}  // namespace engine
