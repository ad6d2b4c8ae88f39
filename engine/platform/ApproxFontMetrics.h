// Deterministic font metrics for headless runs: every code point gets a fixed share of the pixel
// size by its kind, so wrapping in tests and scripted play does not depend on a font file. The
// headless backend owns one; tests make their own.
#pragma once

#include "engine/platform/FontMetrics.h"

namespace engine {

class ApproxFontMetrics final : public IFontMetrics {
 public:
  // Hangul and other wide (CJK, fullwidth, emoji) code points 1.0 × size, ASCII letters and digits
  // 0.55 × size, the space 0.3 × size, anything else 0.6 × size.
  float Advance(char32_t codePoint, int size) const override;
  // 1.25 × size.
  float LineHeight(int size) const override;
};

}  // namespace engine
