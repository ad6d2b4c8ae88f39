// The size a node asks of the layout that arranges it (a layout group or a scroll view's content), and
// the few size helpers every layout shares. Owned by its node; without one, a node is as large as its
// own rectangle. A chat line sets its minimum height to 0 when it follows a line of the same speaker,
// so the follow-up line is only as tall as its text.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

class Node;

enum class Axis { Horizontal, Vertical };

inline float Along(const Vec2& v, Axis axis) { return axis == Axis::Horizontal ? v.x : v.y; }
inline float& Along(Vec2& v, Axis axis) { return axis == Axis::Horizontal ? v.x : v.y; }
inline Axis Across(Axis axis) { return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal; }
// A point whose component along `axis` is `along` and whose other component is `across`.
inline Vec2 MakeVec(Axis axis, float along, float across) {
  return axis == Axis::Horizontal ? Vec2{along, across} : Vec2{across, along};
}

class LayoutElement : public ComponentOf<LayoutElement> {
 public:
  // Negative values are unset.
  float minWidth = -1;
  float minHeight = -1;
  float preferredWidth = -1;
  float preferredHeight = -1;
  // The node keeps its own rectangle and takes no space in its parent's layout.
  bool ignoreLayout = false;

  float Min(Axis axis) const { return axis == Axis::Horizontal ? minWidth : minHeight; }
  float Preferred(Axis axis) const { return axis == Axis::Horizontal ? preferredWidth : preferredHeight; }
};

// Whether a layout arranges the node: it is active and does not ignore layout.
bool TakesPartInLayout(const Node& node);

// The node's extent along the axis as a layout sees it: the preferred size if set, else the node's
// own rectangle (without its scale, so a panel that a tween shrinks keeps its place), and never less
// than the minimum if one is set.
float LayoutSize(const Node& node, Axis axis);

// The node's rectangle resolved in its parent without its scale.
RectF UnscaledRect(const Node& node);

// Changes the node's rectangle so that it resolves to `size` along the axis whatever its anchors; the
// pivot stays where it is, so a content rectangle pivoted at its top grows downwards.
void SetResolvedSize(Node& node, Axis axis, float size);

}  // namespace engine
