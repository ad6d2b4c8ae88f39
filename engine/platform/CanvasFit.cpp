#include "engine/platform/CanvasFit.h"

namespace engine {

CanvasFit CanvasFit::For(int windowWidth, int windowHeight) {
  CanvasFit fit;
  if (windowWidth <= 0 || windowHeight <= 0) return fit;
  const float byWidth = windowWidth / kCanvasWidth;
  const float byHeight = windowHeight / kCanvasHeight;
  if (byWidth <= byHeight) {
    // As tall as 9:16 or taller: the width decides and the canvas takes the whole height.
    fit.scale = byWidth;
    fit.height = windowHeight / fit.scale;
    return fit;
  }
  fit.scale = byHeight;
  fit.offsetX = (windowWidth - kCanvasWidth * fit.scale) / 2;
  return fit;
}

Vec2 CanvasFit::WindowToCanvas(Vec2 p) const { return {(p.x - offsetX) / scale, (p.y - offsetY) / scale}; }

RectF CanvasFit::CanvasToWindow(const RectF& r) const {
  return {r.x * scale + offsetX, r.y * scale + offsetY, r.w * scale, r.h * scale};
}

}  // namespace engine
