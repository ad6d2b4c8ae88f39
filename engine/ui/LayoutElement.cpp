/*
 * Works out how much room a node asks for in a layout and writes a resolved size back into its
 * rectangle. Measuring and writing both go through the parent's world rectangle, so the parent
 * must have its size first.
 */
#include "engine/ui/LayoutElement.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

bool TakesPartInLayout(const Node& node) {
  if (!node.ActiveSelf() || node.Destroyed()) return false;
  const auto* element = node.GetComponent<LayoutElement>();
  return !element || !element->ignoreLayout;
}

RectF UnscaledRect(const Node& node) {
  if (!node.Parent()) return node.WorldRect();
  RectTransform unscaled = node.rect;
  unscaled.scale = {1, 1};
  return unscaled.Resolve(node.Parent()->WorldRect(), node.Parent()->WorldScale());
}

float LayoutSize(const Node& node, Axis axis) {
  const RectF rect = UnscaledRect(node);
  float size = axis == Axis::Horizontal ? rect.w : rect.h;
  if (const auto* element = node.GetComponent<LayoutElement>()) {
    // Zero counts as set. The minimum is applied afterwards, so it wins over a smaller preferred
    // size.
    if (element->Preferred(axis) >= 0) size = element->Preferred(axis);
    if (element->Min(axis) >= 0) size = std::max(size, element->Min(axis));
  }
  return size;
}

void SetResolvedSize(Node& node, Axis axis, float size) {
  // With stretched anchors the parent's extent between them is part of the resolved size.
  float anchorSpan = 0;
  if (node.Parent()) {
    const RectF parent = node.Parent()->WorldRect();
    const float parentExtent = axis == Axis::Horizontal ? parent.w : parent.h;
    anchorSpan = (Along(node.rect.anchorMax, axis) - Along(node.rect.anchorMin, axis)) * parentExtent;
  }
  // With anchors 0 to 1 in a parent 400 wide, a size of 300 is stored as 300 - 400 = -100.
  Along(node.rect.size, axis) = size - anchorSpan;
}

}  // namespace engine
