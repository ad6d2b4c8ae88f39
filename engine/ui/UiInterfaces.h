// The roles a UI component can play for the UiSystem. A component implements the interfaces of what it
// does: draw itself, take presses, take drags, arrange its children, clip its subtree.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/platform/Renderer.h"

namespace engine {

class UiSystem;

// Drawn in tree order (parents before children, earlier siblings first), so later ones lie on top.
// `worldRect` is the node's rectangle on the canvas and `worldScale` the scale accumulated from the root
// (a tween opening a panel): what a drawable lays out, it lays out at its box's own size (ScaledBox)
// and draws scaled, so a half-open panel shows the same picture, only smaller.
class IDrawable {
 public:
  virtual ~IDrawable() = default;
  virtual void Draw(IRenderer& renderer, const RectF& worldRect, Vec2 worldScale) = 0;
};

// Takes presses. Hit-testing walks the tree in reverse drawing order and stops at the first active
// component whose node rectangle contains the point and that `BlocksPresses()`; a plain image blocks
// presses (a panel background stops presses reaching what lies below) without handling them.
class IPointerTarget {
 public:
  virtual ~IPointerTarget() = default;
  virtual bool BlocksPresses() const { return true; }
  virtual void OnPointerDown(Vec2 canvasPoint) { (void)canvasPoint; }
  // `inside` tells whether the pointer was released over the same target (a click).
  virtual void OnPointerUp(Vec2 canvasPoint, bool inside) {
    (void)canvasPoint;
    (void)inside;
  }
};

// Takes drags: the UiSystem hands a press that moves more than a few pixels to the nearest drag
// handler among the pressed node and its ancestors (a scroll view), and cancels the click.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(Vec2 delta) = 0;
  virtual void OnDragEnd() {}
  virtual void OnScrollWheel(float delta) { (void)delta; }
};

// Arranges its children before each hit-test and each drawing pass (layout groups, recycling lists).
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void ApplyLayout() = 0;
};

// Clips the drawing and the hit-testing of its node's subtree to the node's rectangle (a scroll view's
// viewport).
class IClipper {
 public:
  virtual ~IClipper() = default;
};

// Receives text typed while it has the focus (input fields). The UiSystem turns the IME on for it.
class ITextReceiver {
 public:
  virtual ~ITextReceiver() = default;
  virtual void OnFocus(bool focused) = 0;
  virtual void OnTextInput(const std::string& text) = 0;
  virtual void OnComposition(const std::string& composing) = 0;
  virtual void OnBackspace() = 0;
  virtual void OnSubmit() = 0;
};

}  // namespace engine
