/*
 * Moves a content node under a viewport and keeps its offset within 0 and the content's overhang.
 * Drag, wheel, glide and the position setters all end in MoveContent, which clamps the step,
 * shifts the content and notifies the layout controllers on both nodes if it really moved. OnDrag
 * records a speed, OnDragEnd decides whether to enable Update, and Update then glides until a
 * bound or low speed ends it. Code that needs the content's current size calls SettleContent
 * before measuring.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Below this glide speed (canvas pixels per second) the content stops.
constexpr float kStopSpeed = 10;
// A drag older than this many frames at release means the finger rested: no fling.
constexpr long kFlingFrames = 2;

// The result is a separate list, so running the controllers does not iterate over the node's own
// component container.
std::vector<ILayoutController*> ControllersOf(const Node& node, const ILayoutController* except) {
  std::vector<ILayoutController*> controllers;
  for (const auto& component : node.Components()) {
    auto* controller = dynamic_cast<ILayoutController*>(component.get());
    if (controller && controller != except) controllers.push_back(controller);
  }
  return controllers;
}

}  // namespace

Node* ScrollView::Content() const { return GetNode().Find(contentPath); }

// Climbs from the content to the viewport, putting each name in front: a node "Lines" inside
// "Body" gives "Body/Lines". The path is stored only once the viewport is reached.
void ScrollView::SetContent(const Node& content) {
  std::string path = content.Name();
  for (const Node* n = content.Parent(); n != &GetNode(); n = n->Parent()) {
    if (!n) return;  // not below the viewport: the content stays as it was
    path = n->Name() + "/" + path;
  }
  contentPath = path;
}

void ScrollView::SettleContent() const {
  if (Node* content = Content()) {
    for (ILayoutController* controller : ControllersOf(*content, nullptr)) controller->ApplyLayout();
  }
}

Vec2 ScrollView::ScrollOffset() const {
  const Node* content = Content();
  if (!content) return {};
  const RectF view = GetNode().WorldRect();
  const RectF rect = content->WorldRect();
  return {view.x - rect.x, view.y - rect.y};
}

Vec2 ScrollView::MaxScrollOffset() const {
  const Node* content = Content();
  if (!content) return {};
  const RectF view = GetNode().WorldRect();
  const RectF rect = content->WorldRect();
  return {std::max(0.0f, rect.w - view.w), std::max(0.0f, rect.h - view.h)};
}

// Moving by nothing clamps: the new offset is the present one brought inside the bounds.
Vec2 ScrollView::MoveContent(Vec2 delta) {
  Node* content = Content();
  if (!content) return {};
  const Vec2 offset = ScrollOffset();
  const Vec2 most = MaxScrollOffset();
  // Moving the content by +d scrolls the offset by -d.
  Vec2 moved;
  // With offset 30 and delta +50 the target -20 is clamped to 0, so the content moves by 30 only.
  // With offset 250, a maximum of 200 and delta 0 it moves by 50, which pulls a shrunken content
  // back. An axis that does not scroll keeps a move of 0.
  if (horizontal) moved.x = offset.x - std::clamp(offset.x - delta.x, 0.0f, most.x);
  if (vertical) moved.y = offset.y - std::clamp(offset.y - delta.y, 0.0f, most.y);
  content->rect.position.x += moved.x;
  content->rect.position.y += moved.y;
  if (moved.x != 0 || moved.y != 0) NotifyScrolled();
  return moved;
}

// This view is left out because its own ApplyLayout would settle and clamp again. A move made
// during the notification still takes effect but sends no second one.
void ScrollView::NotifyScrolled() {
  if (motion_.notifying) return;
  motion_.notifying = true;
  for (ILayoutController* controller : ControllersOf(GetNode(), this)) controller->ApplyLayout();
  if (Node* content = Content()) {
    for (ILayoutController* controller : ControllersOf(*content, nullptr)) controller->ApplyLayout();
  }
  motion_.notifying = false;
}

void ScrollView::SetScrollOffset(Vec2 offset) {
  SettleContent();
  const Vec2 current = ScrollOffset();
  // The difference is reversed because content and offset move in opposite ways: from 120 to 200
  // needs a delta of -80.
  MoveContent({current.x - offset.x, current.y - offset.y});
}

Vec2 ScrollView::NormalizedPosition() const {
  const Vec2 offset = ScrollOffset();
  const Vec2 most = MaxScrollOffset();
  // The vertical value is flipped: offset 50 of 200 reads as 0.75. The test for a positive range
  // also avoids dividing by zero.
  return {most.x > 0 ? offset.x / most.x : 0.0f, most.y > 0 ? 1 - offset.y / most.y : 1.0f};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  // The fraction is turned into pixels with the maximum offset, so the content must have its final
  // size first.
  SettleContent();
  const Vec2 most = MaxScrollOffset();
  SetScrollOffset(
      {std::clamp(position.x, 0.0f, 1.0f) * most.x, (1 - std::clamp(position.y, 0.0f, 1.0f)) * most.y});
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
  SetNormalizedPosition({HorizontalNormalizedPosition(), position});
}

void ScrollView::SetHorizontalNormalizedPosition(float position) {
  SetNormalizedPosition({position, VerticalNormalizedPosition()});
}

// Disabling updates is what ends the glide, and Moving reads the same switch.
void ScrollView::StopMovement() {
  motion_.velocity = {};
  SetUpdateEnabled(false);
}

void ScrollView::OnDrag(Vec2 delta) {
  StopMovement();
  // The glide speed is the drag of the latest frame over that frame's duration.
  GameClock& clock = GetEngine().Clock();
  // Several drag events can arrive in one frame and are summed: 6 and 4 pixels in a frame of 0.02
  // s make 500 pixels per second. The duration is held at 1 ms or more, so a zero frame time
  // cannot divide.
  if (clock.FrameCount() != motion_.dragFrame) {
    motion_.dragFrame = clock.FrameCount();
    motion_.frameDrag = {};
  }
  motion_.frameDrag.x += delta.x;
  motion_.frameDrag.y += delta.y;
  const float frameSeconds = static_cast<float>(std::max(clock.UnscaledDeltaTime(), 1e-3));
  motion_.velocity = {horizontal ? motion_.frameDrag.x / frameSeconds : 0.0f,
                      vertical ? motion_.frameDrag.y / frameSeconds : 0.0f};
  MoveContent(delta);
}

void ScrollView::OnDragEnd() {
  // True when the last drag came in this frame or the one before.
  const bool recent = GetEngine().Clock().FrameCount() - motion_.dragFrame < kFlingFrames;
  const float speed = std::hypot(motion_.velocity.x, motion_.velocity.y);
  if (inertia && recent && speed >= kStopSpeed) {
    SetUpdateEnabled(true);
  } else {
    StopMovement();
  }
}

void ScrollView::OnScrollWheel(float delta) {
  StopMovement();
  SettleContent();
  const float distance = delta * scrollSensitivity;
  // A positive distance moves the content down or right, which lowers the offset. Two steps at
  // sensitivity 40 move 80 pixels; when both axes scroll, the wheel drives the vertical one.
  MoveContent(vertical ? Vec2{0, distance} : Vec2{distance, 0});
}

void ScrollView::OnPointerDown(Vec2) { StopMovement(); }

void ScrollView::ApplyLayout() {
  SettleContent();
  ClampContent();
}

void ScrollView::Update() {
  const float dt = static_cast<float>(GetEngine().Clock().UnscaledDeltaTime());
  const Vec2 step{motion_.velocity.x * dt, motion_.velocity.y * dt};
  const Vec2 moved = MoveContent(step);
  // A bound stops the glide on its axis.
  if (std::abs(moved.x - step.x) > 1e-3f) motion_.velocity.x = 0;
  if (std::abs(moved.y - step.y) > 1e-3f) motion_.velocity.y = 0;
  // Raising the rate to the elapsed time makes the slowdown independent of the frame rate: at
  // 0.05, a speed of 1000 falls to about 224 after half a second, in however many frames.
  const float keep = std::pow(decelerationRate, dt);
  motion_.velocity.x *= keep;
  motion_.velocity.y *= keep;
  if (std::hypot(motion_.velocity.x, motion_.velocity.y) < kStopSpeed) StopMovement();
}

}  // namespace engine
