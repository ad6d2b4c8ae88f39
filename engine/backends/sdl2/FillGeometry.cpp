/*
 * Works out the shape of a partly filled image as positions paired with texture coordinates; it
 * draws nothing. A straight fill becomes one cropped quad, a radial fill a fan of points around
 * the rectangle's centre. Such a fan can then be cut to a box in texture space, which turns it
 * into separate triangles of three points each.
 */
#include "engine/backends/sdl2/FillGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {
namespace {

// std::clamp would let a NaN through, so it counts as an empty fill.
float Clamp01(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

}  // namespace

// With x 10, width 200, amount 0.25 and fromEnd, the quad gets width 50, x 160 and u from 0.75 to
// 1. A method that is neither horizontal nor vertical returns the whole rectangle, whatever the
// amount.
FillQuad CropFill(const RectF& rect, FillMethod method, float amount, bool fromEnd) {
  const float share = Clamp01(amount);
  FillQuad quad{rect, {0, 0, 1, 1}};
  if (method == FillMethod::Horizontal) {
    quad.rect.w = rect.w * share;
    quad.uv.w = share;
    if (fromEnd) {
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

// An empty share or rectangle gives an empty fan. A square at 0.5 gives five points: centre, top
// middle, the two right corners, bottom middle.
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
    // Texture coordinates come from the already mirrored x, so the pie's outline flips but the
    // picture does not.
    fan.push_back({{static_cast<float>(x), static_cast<float>(y)},
                   {static_cast<float>((x - rect.x) / rect.w), static_cast<float>((y - rect.y) / rect.h)}});
  };
  // Where the ray at `angle` (clockwise from 12 o'clock) leaves the rectangle.
  auto addEdgePoint = [&](double angle) {
    const double dx = std::sin(angle);
    const double dy = -std::cos(angle);
    constexpr double kFar = std::numeric_limits<double>::infinity();
    // The nearer side wins; a side the ray runs parallel to is never reached and counts as
    // infinitely far.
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
  // The strict comparison leaves out a corner exactly at the end angle, which the last edge point
  // supplies.
  for (const auto& corner : corners) {
    if (corner.angle < end) add(corner.x, corner.y);
  }
  addEdgePoint(end);
  return fan;
}

std::vector<FanPoint> ClipFanToUvBox(const std::vector<FanPoint>& fan, const RectF& uvBox) {
  std::vector<FanPoint> triangles;
  // Each triangle is cut by the box's four edges in turn (Sutherland and Hodgman), which leaves a convex
  // polygon that is laid out as a fan of triangles again.
  struct Edge {
    bool horizontal;  // an edge of constant v (else of constant u)
    float at;
    bool keepAbove;  // keeps the side of larger coordinates
  };
  const Edge edges[] = {{false, uvBox.x, true},
                        {false, uvBox.x + uvBox.w, false},
                        {true, uvBox.y, true},
                        {true, uvBox.y + uvBox.h, false}};
  auto inside = [](const Edge& edge, const FanPoint& point) {
    const float value = edge.horizontal ? point.uv.y : point.uv.x;
    return edge.keepAbove ? value >= edge.at : value <= edge.at;
  };
  auto crossing = [](const Edge& edge, const FanPoint& a, const FanPoint& b) {
    const float from = edge.horizontal ? a.uv.y : a.uv.x;
    const float to = edge.horizontal ? b.uv.y : b.uv.x;
    // Called only when a and b lie on different sides of the edge, so the divisor is not zero.
    const float t = (edge.at - from) / (to - from);
    auto lerp = [t](Vec2 p, Vec2 q) { return Vec2{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t}; };
    return FanPoint{lerp(a.position, b.position), lerp(a.uv, b.uv)};
  };
  for (size_t i = 1; i + 1 < fan.size(); ++i) {
    std::vector<FanPoint> polygon{fan[0], fan[i], fan[i + 1]};
    for (const Edge& edge : edges) {
      std::vector<FanPoint> kept;
      for (size_t j = 0; j < polygon.size(); ++j) {
        const FanPoint& current = polygon[j];
        const FanPoint& next = polygon[(j + 1) % polygon.size()];
        if (inside(edge, current)) kept.push_back(current);
        // Adding the crossing after the current point keeps the outline in order.
        if (inside(edge, current) != inside(edge, next)) kept.push_back(crossing(edge, current, next));
      }
      polygon = std::move(kept);
      if (polygon.empty()) break;
    }
    // Fewer than three points yield nothing; four yield two triangles sharing the first point.
    for (size_t j = 1; j + 1 < polygon.size(); ++j)
      triangles.insert(triangles.end(), {polygon[0], polygon[j], polygon[j + 1]});
  }
  return triangles;
}

}  // namespace engine
