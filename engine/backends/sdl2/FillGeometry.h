// The part of an image its fill amount leaves visible, as plain geometry in whatever pixel space the
// rectangle is given in: a cropped rectangle for bars (Horizontal, Vertical) and a pie for gauges and
// clock faces (Radial). The window renderer draws from these; they need no SDL, so they are tested
// directly.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/platform/Renderer.h"

namespace engine {

// A rectangle to draw and the share of the sprite that goes into it (u, v, width, height in 0..1).
struct FillQuad {
  RectF rect;
  RectF uv;
};

// The visible part of a bar. Horizontal fills grow left to right and Vertical fills top to bottom,
// or the other way round with `fromEnd`. FillMethod::None (and Radial, which has no single rectangle)
// gives the whole rectangle. The amount is clamped to 0..1.
FillQuad CropFill(const RectF& rect, FillMethod method, float amount, bool fromEnd);

struct FanPoint {
  Vec2 position;
  Vec2 uv;  // where the point lies in the rectangle, 0..1, so a sprite maps onto the pie unchanged
};

// The pie of a radial fill: the rectangle's centre first, then points along the rectangle's edge
// from 12 o'clock clockwise (counter-clockwise with `fromEnd`) through every corner passed, up to the
// angle `amount` × 360°. Triangles (0, i, i + 1) cover the pie. Empty when nothing is visible.
std::vector<FanPoint> RadialFan(const RectF& rect, float amount, bool fromEnd);

// The part of a fan's triangles (0, i, i + 1) whose sprite coordinates lie inside `uvBox`, as a list of
// triangles (every three points one), positions and sprite coordinates cut together. A sprite kept as
// the box of its visible pixels is drawn as a pie this way: nothing outside the box is visible.
std::vector<FanPoint> ClipFanToUvBox(const std::vector<FanPoint>& fan, const RectF& uvBox);

}  // namespace engine
