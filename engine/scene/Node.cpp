/*
 * Keeps the scene tree and its layout. A parent owns its children through unique_ptr, so moving a
 * node between lists or positions never changes its address. World rectangles and scales are
 * worked out afresh on each call by recursing to the root, whose rectangle is the canvas. Attach
 * and the destructor tell the engine about components, and active changes run down only through
 * children that are active themselves.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Engine.h"

namespace engine {

RectF RectTransform::Resolve(const RectF& parent, Vec2 parentScale) const {
  float left = parent.x + parent.w * anchorMin.x;
  float top = parent.y + parent.h * anchorMin.y;
  float right = parent.x + parent.w * anchorMax.x;
  float bottom = parent.y + parent.h * anchorMax.y;
  float w = (right - left) + size.x * parentScale.x;
  float h = (bottom - top) + size.y * parentScale.y;
  // The anchor point the pivot sits on lies between the anchors at the pivot's fractions.
  float anchorX = left + (right - left) * pivot.x + position.x * parentScale.x;
  float anchorY = top + (bottom - top) * pivot.y + position.y * parentScale.y;
  // Scaled after the anchor point is fixed, so the node grows around its pivot: in a 720-wide
  // parent a centred 100-wide node at scale 2 spans 260 to 460.
  w *= scale.x;
  h *= scale.y;
  return {anchorX - w * pivot.x, anchorY - h * pivot.y, w, h};
}

RectTransform RectTransform::Fill(float left, float top, float right, float bottom) {
  RectTransform t;
  t.anchorMin = {0, 0};
  t.anchorMax = {1, 1};
  t.pivot = {0, 0};
  t.position = {left, top};
  // Anchors at 0 and 1 already give the full width, so the margins are taken off: 10 left and 30
  // right in 720 make 680 wide, from 10 to 690.
  t.size = {-(left + right), -(top + bottom)};
  return t;
}

RectTransform RectTransform::AtBottom(float x, float bottomGap, float w, float h) {
  // Negative because y runs downwards: a gap of 30 in a 1280-high parent puts the bottom edge at
  // 1250.
  RectTransform t = At(x, -bottomGap, w, h);
  t.anchorMin.y = t.anchorMax.y = 1;
  t.pivot.y = 1;
  return t;
}

RectTransform RectTransform::At(float x, float y, float w, float h) {
  RectTransform t;
  t.anchorMin = {0, 0};
  t.anchorMax = {0, 0};
  t.pivot = {0, 0};
  t.position = {x, y};
  t.size = {w, h};
  return t;
}

Node::Node(Engine* engine, std::string name) : engine_(engine), name_(std::move(name)) {}

Node::~Node() {
  // OnDestroy runs while the node's children and all its components still exist; a parent hears it
  // before its children.
  for (auto& component : components_) component->OnDestroy();
  children_.clear();
  for (auto& component : components_) {
    if (engine_) engine_->OnComponentDetached(*component);
  }
  components_.clear();
}

bool Node::ActiveInHierarchy() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (!n->active_) return false;
  }
  return true;
}

void Node::SetActive(bool active) {
  if (active_ == active) return;
  // Under an inactive parent only the flag changes; the handlers run later, when that parent
  // becomes active.
  bool parentActive = !parent_ || parent_->ActiveInHierarchy();
  active_ = active;
  if (parentActive) NotifyActiveChanged(active);
}

void Node::NotifyActiveChanged(bool nowActive) {
  for (auto& component : components_) {
    if (nowActive) {
      component->OnEnable();
    } else {
      component->OnDisable();
      if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) behaviour->StopAllSequences();
    }
  }
  for (auto& child : children_) {
    if (child->active_) child->NotifyActiveChanged(nowActive);
  }
}

Node& Node::AddChild(std::string name) {
  children_.push_back(std::make_unique<Node>(engine_, std::move(name)));
  Node& child = *children_.back();
  child.parent_ = this;
  return child;
}

void Node::SetParent(Node& parent) {
  if (&parent == parent_ || !parent_) return;
  for (const Node* n = &parent; n; n = n->parent_) {
    if (n == this) return;  // never under its own subtree
  }
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  parent_ = &parent;
  parent.children_.push_back(std::move(self));
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  int from = SiblingIndex();
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  std::unique_ptr<Node> self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + from);
  // The index counts positions after removal: moving A to 2 in A, B, C, D gives B, C, A, D.
  siblings.insert(siblings.begin() + index, std::move(self));
}

Node* Node::Find(std::string_view path) const {
  const Node* current = this;
  while (!path.empty() && current) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    // The first child with the name is taken without backtracking, so a second "Panel" is not
    // searched when the first lacks the rest of the path.
    for (const auto& child : current->children_) {
      if (!child->destroyed_ && child->name_ == part) {
        next = child.get();
        break;
      }
    }
    current = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Node*>(current);
}

Node* Node::FindDescendant(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->destroyed_) continue;
    if (child->name_ == name) return child.get();
    if (Node* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

std::string Node::Path() const {
  if (!parent_) return "";
  std::string parentPath = parent_->Path();
  return parentPath.empty() ? name_ : parentPath + "/" + name_;
}

Node& Node::CloneUnder(Node& parent) const {
  Node& copy = parent.AddChild(name_);
  copy.tag_ = tag_;
  // Written directly and before components attach, so this triggers no OnEnable or OnDisable.
  copy.active_ = active_;
  copy.rect = rect;
  for (const auto& child : children_) {
    if (!child->destroyed_) child->CloneUnder(copy);
  }
  // Components attach after the subtree exists, so their Awake can find their children.
  for (const auto& component : components_) copy.Attach(component->Clone());
  return copy;
}

RectF Node::WorldRect() const {
  if (!parent_) return engine_ ? engine_->CanvasRect() : RectF{0, 0, kCanvasWidth, kCanvasHeight};
  return rect.Resolve(parent_->WorldRect(), parent_->WorldScale());
}

Vec2 Node::WorldScale() const {
  if (!parent_) return {1, 1};
  Vec2 above = parent_->WorldScale();
  return {above.x * rect.scale.x, above.y * rect.scale.y};
}

void Node::Attach(std::unique_ptr<Component> component) {
  // The back pointer and the list entry come first, because the engine may run Awake inside
  // OnComponentAttached and that may use both.
  component->node_ = this;
  components_.push_back(std::move(component));
  if (engine_) engine_->OnComponentAttached(*components_.back());
}

void Node::MarkDestroyed() {
  // The whole subtree is marked at once, so a check of one node's own flag is enough until
  // FlushDestroyed frees it.
  destroyed_ = true;
  for (auto& child : children_) child->MarkDestroyed();
}

}  // namespace engine
