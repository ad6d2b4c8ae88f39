// How the 720 × 1280 reference canvas sits in a window of any shape: scaled to fit whole and centred, so
// the bars fall left and right on a wide window and above and below on a tall one. Both the renderer
// and the hit-testing of presses use this one mapping.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

struct CanvasFit {
  float scale = 1;
  float offsetX = 0;
  float offsetY = 0;

  static CanvasFit For(int windowWidth, int windowHeight);
  Vec2 WindowToCanvas(Vec2 windowPoint) const;
  RectF CanvasToWindow(const RectF& canvasRect) const;
};

}  // namespace engine
