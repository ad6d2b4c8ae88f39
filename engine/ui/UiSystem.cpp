#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/platform/CanvasFit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Overlay.h"

namespace engine {
namespace {

// A node's world rectangle and accumulated scale, from its parent's.
struct Placement {
  RectF rect;
  Vec2 scale{1, 1};
};

// A root's placement is the canvas itself, which the caller passes in as the parent.
Placement PlaceIn(const Node& node, const Placement& parent) {
  if (!node.Parent()) return parent;
  return {node.rect.Resolve(parent.rect, parent.scale),
          {parent.scale.x * node.rect.scale.x, parent.scale.y * node.rect.scale.y}};
}

// Every component of the node with the role T, collected first so that what they do when called
// (adding components, say) cannot disturb the loop.
template <class T>
std::vector<T*> RolesOf(const Node& node) {
  std::vector<T*> roles;
  for (const auto& component : node.Components()) {
    if (auto* role = dynamic_cast<T*>(component.get())) roles.push_back(role);
  }
  return roles;
}

bool StopsPresses(const Node& node) {
  for (IPointerTarget* target : RolesOf<IPointerTarget>(node)) {
    if (target->BlocksPresses()) return true;
  }
  return false;
}

// A plain image only stops presses; anything else that takes pointer events handles them.
bool HandlesPresses(const Node& node) {
  for (const auto& component : node.Components()) {
    if (dynamic_cast<IPointerTarget*>(component.get()) && !dynamic_cast<Image*>(component.get())) return true;
  }
  return false;
}

// Where a press on `hit` goes: the hit node when it handles presses, otherwise its nearest ancestor
// that does, so an icon or a background inside a button passes the press on to the button.
Node* PressHandler(Node* hit) {
  for (Node* node = hit; node; node = node->Parent()) {
    if (HandlesPresses(*node)) return node;
  }
  return hit;
}

Node* NearestDragNode(Node* hit) {
  for (Node* node = hit; node; node = node->Parent()) {
    if (node->GetComponent<IDragHandler>()) return node;
  }
  return nullptr;
}

// The root of an overlay, with where its parent lies: overlays are drawn and hit-tested apart from the
// tree that holds them.
struct LiftedTree {
  Node* node;
  Placement parent;
  int order;
};

void CollectLifted(Node& node, const Placement& parent, std::vector<LiftedTree>& out) {
  if (node.Destroyed() || !node.ActiveSelf()) return;
  const Placement placement = PlaceIn(node, parent);
  if (const Overlay* overlay = node.GetComponent<Overlay>()) out.push_back({&node, parent, overlay->order});
  for (size_t i = 0; i < node.Children().size(); ++i) CollectLifted(*node.Children()[i], placement, out);
}

// The shown overlays of the screen and the survivors, lowest first; equal orders keep tree order, the
// screen's before the survivors', as the two trees are drawn.
std::vector<LiftedTree> LiftedTrees(Engine& engine, const Placement& canvas) {
  std::vector<LiftedTree> lifted;
  CollectLifted(engine.SceneRoot(), canvas, lifted);
  CollectLifted(engine.PersistentRoot(), canvas, lifted);
  std::stable_sort(lifted.begin(), lifted.end(),
                   [](const LiftedTree& a, const LiftedTree& b) { return a.order < b.order; });
  return lifted;
}

// Whether a pass over a tree leaves the node out: an overlay is passed over where it stands and visited
// on its own, as `liftedRoot`.
bool PassedOver(const Node& node, const Node* liftedRoot) {
  return node.Destroyed() || !node.ActiveSelf() || (&node != liftedRoot && node.GetComponent<Overlay>());
}

Node* HitNode(Node& node, const Placement& parent, Vec2 point, const Node* liftedRoot = nullptr) {
  if (PassedOver(node, liftedRoot)) return nullptr;
  const Placement placement = PlaceIn(node, parent);
  const RectF& rect = placement.rect;
  const bool inside = rect.Contains(point);
  if (!inside && node.GetComponent<IClipper>()) return nullptr;
  const auto& children = node.Children();
  for (size_t i = children.size(); i-- > 0;) {
    if (Node* hit = HitNode(*children[i], placement, point, liftedRoot)) return hit;
  }
  return inside && StopsPresses(node) ? &node : nullptr;
}

// Indexes rather than iterators: a recycling list may add its lines while it lays them out.
void ApplyLayouts(Node& node) {
  if (node.Destroyed() || !node.ActiveSelf()) return;
  for (ILayoutController* controller : RolesOf<ILayoutController>(node)) controller->ApplyLayout();
  for (size_t i = 0; i < node.Children().size(); ++i) ApplyLayouts(*node.Children()[i]);
}

void DrawTree(Node& node, const Placement& parent, IRenderer& renderer, const Node* liftedRoot = nullptr) {
  if (PassedOver(node, liftedRoot)) return;
  const Placement placement = PlaceIn(node, parent);
  const RectF& rect = placement.rect;
  for (IDrawable* drawable : RolesOf<IDrawable>(node)) drawable->Draw(renderer, rect, placement.scale);
  const bool clips = node.GetComponent<IClipper>() != nullptr;
  if (clips) renderer.PushClip(rect);
  for (size_t i = 0; i < node.Children().size(); ++i) {
    DrawTree(*node.Children()[i], placement, renderer, liftedRoot);
  }
  if (clips) renderer.PopClip();
}

// Compares addresses only, so it is safe to ask about a node that may already have been freed.
bool InTree(const Node& root, const Node* target) {
  if (&root == target) return true;
  for (const auto& child : root.Children()) {
    if (InTree(*child, target)) return true;
  }
  return false;
}

bool HasReceiver(const Node& node, const ITextReceiver* receiver) {
  for (ITextReceiver* candidate : RolesOf<ITextReceiver>(node)) {
    if (candidate == receiver) return true;
  }
  return false;
}

bool Usable(const Node& node) { return !node.Destroyed() && node.ActiveInHierarchy(); }

std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> segments;
  while (true) {
    const size_t slash = path.find('/');
    segments.push_back(path.substr(0, slash));
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return segments;
}

// Whether the node's own name and its ancestors' names end with the segments; the roots have no
// place in a path.
bool PathEndsWith(const Node& node, const std::vector<std::string_view>& segments) {
  const Node* current = &node;
  for (size_t i = segments.size(); i-- > 0;) {
    if (!current->Parent() || current->Name() != segments[i]) return false;
    current = current->Parent();
  }
  return true;
}

void CollectMatches(const Node& node, bool parentShown, const std::vector<std::string_view>& segments,
                    std::vector<Node*>& shown, std::vector<Node*>& hidden) {
  for (const auto& child : node.Children()) {
    if (child->Destroyed()) continue;
    const bool childShown = parentShown && child->ActiveSelf();
    if (PathEndsWith(*child, segments)) (childShown ? shown : hidden).push_back(child.get());
    CollectMatches(*child, childShown, segments, shown, hidden);
  }
}

}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
  engine_.AddSystem(*this);
  engine_.Provide<UiSystem>(this);
}

UiSystem::~UiSystem() {
  engine_.RemoveSystem(*this);
  if (engine_.Service<UiSystem>() == this) engine_.Provide<UiSystem>(nullptr);
  if (focused_) engine_.Platform().SetTextInput(false, {});
}

void UiSystem::OnInput(const std::vector<InputEvent>& events) {
  DropStale();
  const DisplaySize display = engine_.Platform().Display();
  const CanvasFit fit = CanvasFit::For(display.width, display.height);
  for (const InputEvent& event : events) {
    switch (event.type) {
      case InputType::PointerDown:
        PointerDown(fit.WindowToCanvas(event.position));
        break;
      case InputType::PointerMove:
        PointerMove(fit.WindowToCanvas(event.position));
        break;
      case InputType::PointerUp:
        PointerUp(fit.WindowToCanvas(event.position));
        break;
      case InputType::Scroll:
        Scroll(fit.WindowToCanvas(event.position), event.delta);
        break;
      case InputType::TextInput:
        if (focused_) focused_->OnTextInput(event.text);
        break;
      case InputType::TextEditing:
        if (focused_) focused_->OnComposition(event.text);
        break;
      case InputType::Backspace:
        if (focused_) focused_->OnBackspace();
        break;
      case InputType::Submit:
        if (focused_) focused_->OnSubmit();
        break;
      case InputType::Back:
      case InputType::Quit:
        break;
    }
  }
}

void UiSystem::PointerDown(Vec2 point) {
  if (press_) CancelPress();
  RunLayout();
  Node* hit = HitTestNoLayout(point);
  Node* handler = PressHandler(hit);
  // The focus follows the press: a pressed field takes it, a press anywhere else takes it away.
  Focus(handler ? handler->GetComponent<ITextReceiver>() : nullptr);
  if (!handler) return;
  press_ = Press{handler, NearestDragNode(hit), point, point, false};
  for (IPointerTarget* target : RolesOf<IPointerTarget>(*handler)) target->OnPointerDown(point);
}

void UiSystem::PointerMove(Vec2 point) {
  if (!press_ || !press_->dragNode) return;
  Press& press = *press_;
  Vec2 delta{point.x - press.last.x, point.y - press.last.y};
  if (!press.dragging) {
    const float dx = point.x - press.start.x;
    const float dy = point.y - press.start.y;
    if (dx * dx + dy * dy <= kDragThreshold * kDragThreshold) return;
    press.dragging = true;
    // The drag takes the press over: the click is cancelled, and the content follows the finger
    // from where it went down.
    for (IPointerTarget* target : RolesOf<IPointerTarget>(*press.node)) target->OnPointerUp(point, false);
    delta = {dx, dy};
  }
  press.last = point;
  if (auto* drag = press.dragNode->GetComponent<IDragHandler>()) drag->OnDrag(delta);
}

void UiSystem::PointerUp(Vec2 point) {
  if (!press_) return;
  const Press press = *press_;
  press_.reset();
  if (press.dragging) {
    if (auto* drag = press.dragNode->GetComponent<IDragHandler>()) drag->OnDragEnd();
    return;
  }
  RunLayout();
  const bool inside = PressHandler(HitTestNoLayout(point)) == press.node;
  for (IPointerTarget* target : RolesOf<IPointerTarget>(*press.node)) target->OnPointerUp(point, inside);
}

void UiSystem::Scroll(Vec2 point, float delta) {
  RunLayout();
  if (Node* dragNode = NearestDragNode(HitTestNoLayout(point))) {
    dragNode->GetComponent<IDragHandler>()->OnScrollWheel(delta);
  }
}

void UiSystem::CancelPress() {
  if (!press_) return;
  const Press press = *press_;
  press_.reset();
  if (press.dragging) {
    if (auto* drag = press.dragNode->GetComponent<IDragHandler>()) drag->OnDragEnd();
  } else {
    for (IPointerTarget* target : RolesOf<IPointerTarget>(*press.node))
      target->OnPointerUp(press.last, false);
  }
}

bool UiSystem::Alive(const Node* node) const {
  return node && (InTree(engine_.PersistentRoot(), node) || InTree(engine_.SceneRoot(), node));
}

void UiSystem::DropStale() {
  // A node freed at the end of the last frame is only compared, never touched; one that still exists
  // but was hidden or destroyed hears that its press or its focus ended.
  if (press_) {
    if (!Alive(press_->node) || (press_->dragNode && !Alive(press_->dragNode))) {
      press_.reset();
    } else if (!Usable(*press_->node)) {
      CancelPress();
    }
  }
  if (focused_) {
    if (!Alive(focusedNode_) || !HasReceiver(*focusedNode_, focused_) || focusedNode_->Destroyed()) {
      DropFocusSilently();
    } else if (!focusedNode_->ActiveInHierarchy()) {
      Focus(nullptr);
    }
  }
}

void UiSystem::DropFocusSilently() {
  focused_ = nullptr;
  focusedNode_ = nullptr;
  engine_.Platform().SetTextInput(false, {});
}

void UiSystem::OnSceneUnloading() {
  const Node& survivors = engine_.PersistentRoot();
  if (press_ &&
      !(InTree(survivors, press_->node) && (!press_->dragNode || InTree(survivors, press_->dragNode)))) {
    press_.reset();
  }
  if (focused_ && !InTree(survivors, focusedNode_)) DropFocusSilently();
}

ITextReceiver* UiSystem::Focused() {
  if (focused_ && (!Alive(focusedNode_) || !HasReceiver(*focusedNode_, focused_))) DropFocusSilently();
  return focused_;
}

void UiSystem::Focus(ITextReceiver* receiver) {
  Focused();  // never talk to a receiver that is gone
  if (receiver == focused_) return;
  Node* node = nullptr;
  if (receiver) {
    auto* component = dynamic_cast<Component*>(receiver);
    if (!component || !component->HasNode()) return;
    node = &component->GetNode();
  }
  ITextReceiver* previous = focused_;
  focused_ = receiver;
  focusedNode_ = node;
  if (previous) {
    previous->OnFocus(false);
    if (focused_ != receiver) return;  // an end-of-edit handler moved the focus on
  }
  if (receiver) {
    engine_.Platform().SetTextInput(true, node->WorldRect());
    receiver->OnFocus(true);
  } else {
    engine_.Platform().SetTextInput(false, {});
  }
}

void UiSystem::RunLayout() {
  ApplyLayouts(engine_.SceneRoot());
  ApplyLayouts(engine_.PersistentRoot());
}

Node* UiSystem::HitTestNoLayout(Vec2 point) const {
  const Placement canvas{engine_.CanvasRect()};
  const std::vector<LiftedTree> lifted = LiftedTrees(engine_, canvas);
  for (auto it = lifted.rbegin(); it != lifted.rend(); ++it) {
    if (Node* hit = HitNode(*it->node, it->parent, point, it->node)) return hit;
  }
  if (Node* hit = HitNode(engine_.PersistentRoot(), canvas, point)) return hit;
  return HitNode(engine_.SceneRoot(), canvas, point);
}

Node* UiSystem::HitTest(Vec2 canvasPoint) {
  RunLayout();
  return HitTestNoLayout(canvasPoint);
}

Node* UiSystem::PressTarget(Vec2 canvasPoint) { return PressHandler(HitTest(canvasPoint)); }

void UiSystem::Render(IRenderer& renderer) {
  if (engine_.Platform().Headless()) return;
  RunLayout();
  const Placement canvas{engine_.CanvasRect()};
  DrawTree(engine_.SceneRoot(), canvas, renderer);
  DrawTree(engine_.PersistentRoot(), canvas, renderer);
  for (const LiftedTree& tree : LiftedTrees(engine_, canvas))
    DrawTree(*tree.node, tree.parent, renderer, tree.node);
}

std::vector<Node*> UiSystem::FindNodes(std::string_view nameOrPathSuffix) const {
  const std::vector<std::string_view> segments = SplitPath(nameOrPathSuffix);
  for (std::string_view segment : segments) {
    if (segment.empty()) return {};
  }
  std::vector<Node*> shown;
  std::vector<Node*> hidden;
  CollectMatches(engine_.PersistentRoot(), true, segments, shown, hidden);
  CollectMatches(engine_.SceneRoot(), true, segments, shown, hidden);
  shown.insert(shown.end(), hidden.begin(), hidden.end());
  return shown;
}

Node* UiSystem::FindNode(std::string_view nameOrPathSuffix) const {
  const std::vector<Node*> found = FindNodes(nameOrPathSuffix);
  return found.empty() ? nullptr : found.front();
}

std::vector<Button*> UiSystem::FindButtons(std::string_view nameOrPathSuffix) const {
  std::vector<Button*> buttons;
  for (Node* node : FindNodes(nameOrPathSuffix)) {
    if (auto* button = node->GetComponent<Button>()) buttons.push_back(button);
  }
  return buttons;
}

}  // namespace engine
