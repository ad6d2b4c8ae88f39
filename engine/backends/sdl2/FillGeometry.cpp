/*
 * Turns a fill amount into geometry with matching sprite coordinates. Both functions clamp the
 * amount first and keep no state between calls. One shrinks the rectangle and its uv window
 * together; the other walks the rectangle's outline by angle, in double precision, and emits a
 * triangle fan.
 */
#include "engine/backends/sdl2/FillGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {
namespace {

// NaN becomes 0 first, because std::clamp would pass it through.
float Clamp01(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

}  // namespace

FillQuad CropFill(const RectF& rect, FillMethod method, float amount, bool fromEnd) {
  const float share = Clamp01(amount);
  FillQuad quad{rect, {0, 0, 1, 1}};
  if (method == FillMethod::Horizontal) {
    quad.rect.w = rect.w * share;
    quad.uv.w = share;
    if (fromEnd) {
      // Anchored at the far edge: x 10, width 200 and amount 0.25 give width 50 at x 160, with u
      // running from 0.75 to 1.
      quad.rect.x = rect.x + rect.w - quad.rect.w;
      quad.uv.x = 1 - share;
    }
  } else if (method == FillMethod::Vertical) {
    quad.rect.h = rect.h * share;
    quad.uv.h = share;
    if (fromEnd) {
      quad.rect.y = rect.y + rect.h - quad.rect.h;
      quad.uv.y = 1 - share;
    }
  }
  return quad;
}

std::vector<FanPoint> RadialFan(const RectF& rect, float amount, bool fromEnd) {
  const float share = Clamp01(amount);
  std::vector<FanPoint> fan;
  if (share <= 0 || rect.w <= 0 || rect.h <= 0) return fan;

  const double halfW = rect.w / 2.0;
  const double halfH = rect.h / 2.0;
  const double centreX = rect.x + halfW;
  const double centreY = rect.y + halfH;
  constexpr double kTurn = 2 * std::numbers::pi;
  const double end = share * kTurn;

  // Points are worked out clockwise; a counter-clockwise pie is the same pie mirrored left to right.
  auto add = [&](double x, double y) {
    if (fromEnd) x = 2 * centreX - x;
    fan.push_back({{static_cast<float>(x), static_cast<float>(y)},
                   {static_cast<float>((x - rect.x) / rect.w), static_cast<float>((y - rect.y) / rect.h)}});
  };
  // Where the ray at `angle` (clockwise from 12 o'clock) leaves the rectangle.
  auto addEdgePoint = [&](double angle) {
    const double dx = std::sin(angle);
    const double dy = -std::cos(angle);
    constexpr double kFar = std::numeric_limits<double>::infinity();
    // The nearer edge wins. A ray almost parallel to a pair of edges never reaches them, so that
    // distance counts as infinite instead of dividing by nearly zero.
    const double reach = std::min(std::abs(dx) > 1e-12 ? halfW / std::abs(dx) : kFar,
                                  std::abs(dy) > 1e-12 ? halfH / std::abs(dy) : kFar);
    add(centreX + dx * reach, centreY + dy * reach);
  };

  add(centreX, centreY);
  addEdgePoint(0);
  const double toCorner = std::atan2(halfW, halfH);
  const struct {
    double angle;
    double x;
    double y;
  } corners[] = {
      {toCorner, centreX + halfW, centreY - halfH},
      {std::numbers::pi - toCorner, centreX + halfW, centreY + halfH},
      {std::numbers::pi + toCorner, centreX - halfW, centreY + halfH},
      {kTurn - toCorner, centreX - halfW, centreY - halfH},
  };
  for (const auto& corner : corners) {
    // A square at amount 0.5 ends at 180°, so it gets the centre, top middle, both right corners
    // and then the bottom middle.
    if (corner.angle < end) add(corner.x, corner.y);
  }
  addEdgePoint(end);
  return fan;
}

}  // namespace engine
