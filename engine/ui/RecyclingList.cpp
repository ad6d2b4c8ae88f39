/*
 * Keeps a pool of line nodes and, on each layout, works out from the view's and the content's
 * world rectangles which indexes cross the view. ApplyLayout is the single entry: SetCount,
 * Refresh, ScrollToIndex and the scroll view's notifications all go through it, and it runs Layout
 * under a re-entrancy guard. Layout sizes the content, clamps the scroll, hides slots that fell
 * out of range, then fills missing indexes from idle slots before cloning new ones. A slot index
 * of -1 marks a line free for reuse.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Template.h"

namespace engine {
namespace {

// Keeps a line that only touches the view's edge from counting as shown.
constexpr float kEdgeTolerance = 1e-3f;

float Before(const Padding& padding, Axis axis) {
  return axis == Axis::Horizontal ? padding.left : padding.top;
}
float After(const Padding& padding, Axis axis) {
  return axis == Axis::Horizontal ? padding.right : padding.bottom;
}

// Marks the lines a list built, so that the list of a cloned node takes over the cloned lines
// instead of leaving them shown beside its own.
class RecycledLine : public ComponentOf<RecycledLine> {};

bool IsChildOf(const Node& parent, const Node* node) {
  return std::any_of(parent.Children().begin(), parent.Children().end(),
                     [node](const auto& child) { return child.get() == node; });
}

}  // namespace

// The list's own node is tried first, so a list on the viewport finds its own scroll view before
// one that may sit on the parent.
ScrollView* RecyclingList::Scroll() const {
  if (auto* scroll = GetNode().GetComponent<ScrollView>()) return scroll;
  return GetNode().Parent() ? GetNode().Parent()->GetComponent<ScrollView>() : nullptr;
}

Node* RecyclingList::ContentNode() const {
  if (auto* scroll = GetNode().GetComponent<ScrollView>()) return scroll->Content();
  return &GetNode();
}

// Three lines of 100 with spacing 10 and margins of 5 need 5 + 300 + 20 + 5 = 330; with no lines
// only the margins remain.
float RecyclingList::ContentExtent() const {
  const float lines = static_cast<float>(pool_.count);
  const float gaps = static_cast<float>(std::max(0, pool_.count - 1));
  return Before(padding, axis) + lines * itemSize + gaps * spacing + After(padding, axis);
}

void RecyclingList::SetCount(int count) {
  pool_.count = std::max(0, count);
  pool_.rebindAll = true;
  ApplyLayout();
}

void RecyclingList::Refresh() {
  pool_.rebindAll = true;
  ApplyLayout();
}

// The first layout gives the content its full extent, because the scroll offset is clamped against
// it. An empty list returns early, since the clamp to count - 1 needs at least one line; an index
// past the end goes to the last line.
void RecyclingList::ScrollToIndex(int index) {
  ScrollView* scroll = Scroll();
  if (!scroll || pool_.count == 0) return;
  ApplyLayout();
  index = std::clamp(index, 0, pool_.count - 1);
  Vec2 offset = scroll->ScrollOffset();
  Along(offset, axis) = Before(padding, axis) + static_cast<float>(index) * (itemSize + spacing);
  scroll->SetScrollOffset(offset);
  ApplyLayout();
}

Node* RecyclingList::ItemAt(int index) const {
  for (const Slot& slot : pool_.slots) {
    // Idle slots hold -1, so without the index >= 0 test a request for -1 would return a hidden
    // line.
    if (slot.index == index && index >= 0) return slot.node;
  }
  return nullptr;
}

std::vector<int> RecyclingList::ShownIndexes() const {
  std::vector<int> shown;
  for (const Slot& slot : pool_.slots) {
    if (slot.index >= 0) shown.push_back(slot.index);
  }
  std::sort(shown.begin(), shown.end());
  return shown;
}

void RecyclingList::ApplyLayout() {
  // The scroll view calls back into the list while the list clamps it; that call is folded into the
  // one in progress, and a change asked for by the binder gets one more pass.
  if (pool_.laying) {
    // The running pass loop reads this flag after Layout returns. At most three passes run per
    // call, so a binder that keeps asking for changes cannot loop forever.
    pool_.layoutAgain = true;
    return;
  }
  pool_.laying = true;
  for (int pass = 0; pass < 3; ++pass) {
    pool_.layoutAgain = false;
    Layout();
    if (!pool_.layoutAgain) break;
  }
  pool_.laying = false;
}

void RecyclingList::Adopt(const Node& content) {
  // Membership is tested first by comparing pointers only; the node is dereferenced just when the
  // content still holds it, so a stale pointer is never followed.
  std::erase_if(pool_.slots, [&content](const Slot& slot) {
    return !IsChildOf(content, slot.node) || slot.node->Destroyed();
  });
  for (const auto& child : content.Children()) {
    if (child->Destroyed() || !child->GetComponent<RecycledLine>()) continue;
    const bool known = std::any_of(pool_.slots.begin(), pool_.slots.end(),
                                   [&child](const Slot& slot) { return slot.node == child.get(); });
    if (known) continue;
    // With index -1 the line is bound afresh when it is next used, whatever data it was cloned
    // with.
    child->SetActive(false);
    pool_.slots.push_back({child.get(), -1});
  }
}

void RecyclingList::Place(Node& item, int index, const RectF& content) const {
  const Axis across = Across(axis);
  const float start = Before(padding, axis) + static_cast<float>(index) * (itemSize + spacing);
  const float acrossStart = Before(padding, across);
  const float contentAcross = across == Axis::Horizontal ? content.w : content.h;
  // A content 400 wide with side margins 10 and 20 gives lines of 370; margins wider than the
  // content give 0, not a negative size.
  const float acrossSize = std::max(0.0f, contentAcross - acrossStart - After(padding, across));
  RectTransform placed = RectTransform::At(0, 0, 0, 0);
  placed.position = MakeVec(axis, start, acrossStart);
  placed.size = MakeVec(axis, itemSize, acrossSize);
  item.rect = placed;
}

void RecyclingList::Layout() {
  Node* content = ContentNode();
  if (!content) return;
  Node* model = templatePath.empty() ? nullptr : GetNode().Find(templatePath);
  if (!model) {
    if (!pool_.reportedMissingTemplate)
      LogError("recycling list " + GetNode().Path() + ": no template \"" + templatePath + "\"");
    pool_.reportedMissingTemplate = true;
    return;
  }
  model->SetActive(false);
  Adopt(*content);

  // The size must be set before the clamp, which measures it. If the clamp moves the content, the
  // scroll view calls ApplyLayout again, which only requests another pass.
  SetResolvedSize(*content, axis, ContentExtent());
  ScrollView* scroll = Scroll();
  if (scroll) scroll->ClampContent();  // the content may have shrunk

  // Which lines cross the view: line i spans [start + i * stride, start + i * stride + itemSize).
  const Node* viewNode = scroll ? &scroll->GetNode() : (content->Parent() ? content->Parent() : content);
  const RectF view = viewNode->WorldRect();
  const RectF contentRect = content->WorldRect();
  const Vec2 viewOrigin{view.x, view.y};
  const Vec2 contentOrigin{contentRect.x, contentRect.y};
  const Vec2 viewSize{view.w, view.h};
  const float scrolled = Along(viewOrigin, axis) - Along(contentOrigin, axis) - Before(padding, axis);
  // The lower limit keeps the divisions below valid when size and spacing add up to zero or less.
  const float stride = std::max(itemSize + spacing, kEdgeTolerance);
  int first = static_cast<int>(std::floor((scrolled - itemSize + kEdgeTolerance) / stride)) + 1;
  int last = static_cast<int>(std::ceil((scrolled + Along(viewSize, axis) - kEdgeTolerance) / stride)) - 1;
  // One line beyond each edge is ready before it scrolls into view.
  first = std::max(0, first - 1);
  last = std::min(pool_.count - 1, last + 1);

  // Lines are released before any are requested, so those that just left the range can serve the
  // indexes that came in.
  for (Slot& slot : pool_.slots) {
    if (slot.index >= 0 && (slot.index < first || slot.index > last)) {
      slot.index = -1;
      slot.node->SetActive(false);
    }
  }
  // Cleared before the binder runs, so that a Refresh or SetCount made from within it sets the
  // flag anew for the next pass.
  const bool rebindAll = pool_.rebindAll;
  pool_.rebindAll = false;
  for (int index = first; index <= last; ++index) {
    auto shown = std::find_if(pool_.slots.begin(), pool_.slots.end(),
                              [index](const Slot& s) { return s.index == index; });
    bool bind = rebindAll;
    if (shown == pool_.slots.end()) {
      shown = std::find_if(pool_.slots.begin(), pool_.slots.end(), [](const Slot& s) { return s.index < 0; });
      if (shown == pool_.slots.end()) {
        Node& line = Instantiate(*model, *content);
        line.AddComponent<RecycledLine>();
        pool_.slots.push_back({&line, -1});
        // push_back may reallocate the slots, so the iterator is taken again.
        shown = pool_.slots.end() - 1;
      }
      shown->index = index;
      shown->node->SetActive(true);
      shown->node->SetName(model->Name() + "_" + std::to_string(index));
      bind = true;
    }
    Node& item = *shown->node;
    Place(item, index, contentRect);
    // Binding comes last: the binder finds the line active, named and at its final size. A line
    // that kept its index is not bound again unless all are.
    if (bind && pool_.binder) pool_.binder(item, index);
  }
}

}  // namespace engine
