/*
 * Measures text at its rounded window pixel size, then divides by the unrounded scale to return
 * canvas units.
 */
#include "engine/backends/sdl2/WindowTextMetrics.h"

#include <algorithm>
#include <cmath>

namespace engine {

int WindowTextMetrics::PixelSize(int size, float scale) {
  // Halves round up: size 15 at scale 1.5 gives 23.
  return std::max(1, static_cast<int>(std::lround(size * scale)));
}

float WindowTextMetrics::Advance(char32_t codePoint, int size) const {
  if (size <= 0) return 0;
  return font_.Advance(codePoint, PixelSize(size, scale_)) / scale_;
}

float WindowTextMetrics::LineHeight(int size) const {
  if (size <= 0) return 0;
  return font_.LineHeight(PixelSize(size, scale_)) / scale_;
}

}  // namespace engine
