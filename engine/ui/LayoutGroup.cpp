#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// The alignment as fractions of the free space: 0 = left/top, 0.5 = centre, 1 = right/bottom.
Vec2 AlignmentFractions(ChildAlignment alignment) {
  const int index = static_cast<int>(alignment);
  return {0.5f * static_cast<float>(index % 3), 0.5f * static_cast<float>(index / 3)};
}

float PaddingBefore(const Padding& padding, Axis axis) {
  return axis == Axis::Horizontal ? padding.left : padding.top;
}
float PaddingAfter(const Padding& padding, Axis axis) {
  return axis == Axis::Horizontal ? padding.right : padding.bottom;
}

std::vector<Node*> LaidOutChildren(const Node& node) {
  std::vector<Node*> children;
  for (const auto& child : node.Children()) {
    if (TakesPartInLayout(*child)) children.push_back(child.get());
  }
  return children;
}

}  // namespace

float LayoutGroup::ContentSize(Axis which) const {
  const std::vector<Node*> children = LaidOutChildren(GetNode());
  float content = 0;
  for (Node* child : children) {
    const float size = LayoutSize(*child, which);
    content = which == axis ? content + size : std::max(content, size);
  }
  if (which == axis && children.size() > 1) content += spacing * static_cast<float>(children.size() - 1);
  return PaddingBefore(padding, which) + content + PaddingAfter(padding, which);
}

void LayoutGroup::ApplyLayout() {
  Node& node = GetNode();
  // The UiSystem lays parents out before children; a nested group that fits its own size therefore
  // settles first here, so this group measures its present size rather than last pass's.
  for (const auto& child : node.Children()) {
    if (!TakesPartInLayout(*child)) continue;
    if (auto* nested = child->GetComponent<LayoutGroup>();
        nested && (nested->fitWidth || nested->fitHeight)) {
      nested->ApplyLayout();
    }
  }
  if (fitWidth) SetResolvedSize(node, Axis::Horizontal, ContentSize(Axis::Horizontal));
  if (fitHeight) SetResolvedSize(node, Axis::Vertical, ContentSize(Axis::Vertical));

  const Axis across = Across(axis);
  const RectF own = UnscaledRect(node);
  const Vec2 ownSize{own.w, own.h};
  const Vec2 align = AlignmentFractions(childAlignment);
  const bool controlsAlong = axis == Axis::Horizontal ? controlChildWidth : controlChildHeight;
  const bool controlsAcross = axis == Axis::Horizontal ? controlChildHeight : controlChildWidth;
  const float innerAcross =
      Along(ownSize, across) - PaddingBefore(padding, across) - PaddingAfter(padding, across);

  // When the content is shorter than the group, the alignment places the whole run.
  const float freeAlong = Along(ownSize, axis) - ContentSize(axis);
  float cursor = PaddingBefore(padding, axis) + std::max(0.0f, freeAlong) * Along(align, axis);
  for (Node* child : LaidOutChildren(node)) {
    const RectF current = UnscaledRect(*child);
    const Vec2 currentSize{current.w, current.h};
    const float along = LayoutSize(*child, axis);
    const float acrossSize = controlsAcross ? innerAcross : Along(currentSize, across);
    const float acrossPos =
        PaddingBefore(padding, across) + std::max(0.0f, innerAcross - acrossSize) * Along(align, across);

    // Anchored at the group's top-left corner, so the position is the offset inside the group.
    RectTransform placed = RectTransform::At(0, 0, 0, 0);
    placed.scale = child->rect.scale;
    placed.position = MakeVec(axis, cursor, acrossPos);
    placed.size = MakeVec(axis, controlsAlong ? along : Along(currentSize, axis), acrossSize);
    child->rect = placed;
    cursor += along + spacing;
  }
}

}  // namespace engine
