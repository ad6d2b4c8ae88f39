/*
 * Draws take a queued scripted value first and fall back to the seeded generator.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

int Random::Range(int lo, int hi) {
  if (lo > hi) std::swap(lo, hi);
  if (!scripted_.empty()) {
    double value = scripted_.front();
    scripted_.pop_front();
    // A scripted 2.5 rounds away from zero to 3, and Range(1, 2) then clamps it to 2.
    return std::clamp(static_cast<int>(std::lround(value)), lo, hi);
  }
  return std::uniform_int_distribution<int>(lo, hi)(engine_);
}

float Random::Range(float lo, float hi) {
  if (lo > hi) std::swap(lo, hi);
  if (!scripted_.empty()) {
    double value = scripted_.front();
    scripted_.pop_front();
    return std::clamp(static_cast<float>(value), lo, hi);
  }
  // Equal bounds leave the generator's state untouched.
  if (lo == hi) return lo;
  // uniform_real_distribution excludes hi; nextafter makes the upper end reachable.
  return std::uniform_real_distribution<float>(lo, std::nextafter(hi, hi + 1.0f))(engine_);
}

}  // namespace engine
