// How the 720 × 1280 reference canvas sits in a window of any shape. The canvas is always 720 wide. On a
// window wider than 9:16 it keeps its height and is centred between bars left and right; on a taller
// one (a modern phone) it fills the width and grows downwards to fill the height, so stretched panels
// reach the bottom of the display and nothing is letterboxed. Both the renderer and the hit-testing of
// presses use this one mapping.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

struct CanvasFit {
  float scale = 1;
  float offsetX = 0;
  float offsetY = 0;
  // The canvas's size in reference pixels: 720 × 1280, or 720 × more on a tall window.
  float width = kCanvasWidth;
  float height = kCanvasHeight;

  RectF Canvas() const { return {0, 0, width, height}; }
  static CanvasFit For(int windowWidth, int windowHeight);
  Vec2 WindowToCanvas(Vec2 windowPoint) const;
  RectF CanvasToWindow(const RectF& canvasRect) const;
};

}  // namespace engine
