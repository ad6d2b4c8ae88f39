// Plain 2-D geometry of the reference canvas: 720 × 1280 pixels, origin at the top left, y downwards.
#pragma once

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct RectF {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  friend bool operator==(const RectF&, const RectF&) = default;
};

constexpr float kCanvasWidth = 720.0f;
constexpr float kCanvasHeight = 1280.0f;

}  // namespace engine
