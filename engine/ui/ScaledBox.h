// A node's box as a drawable lays itself out in it: in the node's own, unscaled pixels, mapped onto the
// world rectangle that the scale accumulated from the root (a panel's opening tween, say) has shrunk or
// grown. A text laid out in the box keeps its line breaks at every scale and is drawn as a scaled
// picture of itself. A plain value made by a drawable for one draw.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/platform/Renderer.h"

namespace engine {

class ScaledBox {
 public:
  ScaledBox(const RectF& worldRect, Vec2 worldScale) : world_(worldRect), scale_(worldScale) {}

  // False while the box is scaled to (nearly) nothing: there is nothing to see, and its own size could
  // not be recovered from the world rectangle.
  bool Visible() const { return scale_.x >= kSmallestDrawnScale && scale_.y >= kSmallestDrawnScale; }
  // The box's own size, as laid out at scale 1.
  float Width() const { return world_.w / scale_.x; }
  float Height() const { return world_.h / scale_.y; }
  Vec2 Scale() const { return scale_; }

  // A point or a rectangle given in the box's own pixels from its top-left corner, on the canvas.
  Vec2 WorldPoint(Vec2 local) const { return {world_.x + local.x * scale_.x, world_.y + local.y * scale_.y}; }
  RectF WorldRect(const RectF& local) const {
    const Vec2 corner = WorldPoint({local.x, local.y});
    return {corner.x, corner.y, local.w * scale_.x, local.h * scale_.y};
  }

 private:
  RectF world_;
  Vec2 scale_;
};

}  // namespace engine
