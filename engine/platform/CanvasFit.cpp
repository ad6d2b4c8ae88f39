#include "engine/platform/CanvasFit.h"

#include <algorithm>

namespace engine {

CanvasFit CanvasFit::For(int windowWidth, int windowHeight) {
  CanvasFit fit;
  if (windowWidth <= 0 || windowHeight <= 0) return fit;
  fit.scale = std::min(windowWidth / kCanvasWidth, windowHeight / kCanvasHeight);
  fit.offsetX = (windowWidth - kCanvasWidth * fit.scale) / 2;
  fit.offsetY = (windowHeight - kCanvasHeight * fit.scale) / 2;
  return fit;
}

Vec2 CanvasFit::WindowToCanvas(Vec2 p) const { return {(p.x - offsetX) / scale, (p.y - offsetY) / scale}; }

RectF CanvasFit::CanvasToWindow(const RectF& r) const {
  return {r.x * scale + offsetX, r.y * scale + offsetY, r.w * scale, r.h * scale};
}

}  // namespace engine
