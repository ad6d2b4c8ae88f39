// A scrolling viewport: the component sits on the viewport node, which clips its subtree; its child
// `content` moves under a drag or the wheel, always kept inside its bounds, and may glide on briefly
// after a fling. Owned by the viewport node. Scrolling follows real (unscaled) time: the class speed
// does not change how a list under the finger behaves.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/UiInterfaces.h"

namespace engine {

class ScrollView : public BehaviourOf<ScrollView>,
                   public IDragHandler,
                   public IClipper,
                   public IPointerTarget,
                   public ILayoutController {
 public:
  // The content node, as a path of child names below the viewport.
  std::string contentPath = "Content";
  bool vertical = true;
  bool horizontal = false;
  // After a fling the content keeps moving and slows down; it stops at a bound.
  bool inertia = true;
  // The fraction of the glide speed left after one second.
  float decelerationRate = 0.05f;
  // Canvas pixels per step of the wheel.
  float scrollSensitivity = 40;

  Node* Content() const;
  // `content` must lie below the viewport; it is kept by path, so a cloned scroll view finds its own.
  void SetContent(const Node& content);

  // How far the content is scrolled from its top-left bound, in canvas pixels (>= 0), and the most
  // it can be. Content smaller than the viewport cannot scroll.
  Vec2 ScrollOffset() const;
  Vec2 MaxScrollOffset() const;
  // Moves the content to the offset, clamped to its bounds, on the axes that scroll.
  void SetScrollOffset(Vec2 offset);
  // Brings a content that shrank back inside its bounds, without laying the content out first (for
  // the content's own layout, which has just set its size).
  void ClampContent() { MoveContent({}); }

  // 0..1 on each axis: horizontal 0 = left edge, vertical 1 = top edge (0 = bottom). Content that
  // cannot scroll reads as left / top.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float position);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float position);
  void ScrollToTop() { SetVerticalNormalizedPosition(1); }
  void ScrollToBottom() { SetVerticalNormalizedPosition(0); }

  // Whether the content is gliding after a fling, and at what speed (canvas pixels per second).
  bool Moving() const { return UpdateEnabled(); }
  Vec2 Velocity() const { return motion_.velocity; }
  void StopMovement();

  void OnDrag(Vec2 delta) override;
  void OnDragEnd() override;
  // A positive delta scrolls towards the top (or the left, for a view that scrolls only sideways).
  void OnScrollWheel(float delta) override;
  // A touch stops a glide, as a finger stops a sliding sheet.
  void OnPointerDown(Vec2 canvasPoint) override;
  // Settles the content's own layout and keeps the content inside its bounds when it shrank.
  void ApplyLayout() override;
  void Update() override;
  void OnDisable() override { StopMovement(); }

 private:
  // What a fling left behind; a cloned scroll view starts at rest.
  struct Motion {
    Motion() = default;
    Motion(const Motion&) {}
    Vec2 velocity;
    Vec2 frameDrag;  // drag distance gathered in the frame `dragFrame`
    long dragFrame = -1;
    bool notifying = false;  // guards against a layout that scrolls while it hears of a scroll
  };

  // Lays out the content's controllers so that its size is up to date before it is measured.
  void SettleContent() const;
  // Moves the content by `delta` canvas pixels, clamped; returns how far it really moved.
  Vec2 MoveContent(Vec2 delta);
  // Tells the lists beside and inside the content that it moved, so they show the right lines.
  void NotifyScrolled();

  Motion motion_;
};

}  // namespace engine
