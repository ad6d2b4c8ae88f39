// The UI's part of the frame loop: maps presses from window pixels into the reference canvas, finds
// what was pressed, turns long moves into drags, keeps the text focus and the IME, and draws the widget
// trees: the screen, then the survivors, then the overlays lifted out of either. It also finds widgets
// by name for the script runner and the tests.
// Owned by the app (or a test) next to the Engine it serves, which must outlive it; it registers itself
// as an engine system and as the service `UiSystem` while it exists.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiInterfaces.h"

namespace engine {

class Button;

class UiSystem : public IEngineSystem {
 public:
  // A press that moves further than this (canvas pixels) becomes a drag of the nearest drag handler.
  static constexpr float kDragThreshold = 12;

  explicit UiSystem(Engine& engine);
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;
  ~UiSystem() override;

  void OnInput(const std::vector<InputEvent>& events) override;
  void Render(IRenderer& renderer) override;
  // The old screen's widgets are about to go: the focus and a press in progress are dropped silently.
  void OnSceneUnloading() override;

  // The topmost node under the point that stops presses (layout applied first), or null. Overlays lie
  // above everything (see Overlay), survivors above the screen; hidden subtrees, destroyed nodes and
  // points outside a clipping node's rectangle are passed over.
  Node* HitTest(Vec2 canvasPoint);
  // The node a tap at the point reaches: the hit node, or its nearest ancestor that handles presses (so a
  // button's icon passes the tap on to the button); null where nothing stops presses.
  Node* PressTarget(Vec2 canvasPoint);

  // Nodes named `nameOrPathSuffix`, or whose path ends in it on whole names ("Panel/Button" matches
  // ".../Panel/Button" but not ".../MyPanel/Button"), survivors and screen; destroyed nodes are never
  // found. Nodes shown on screen come first, hidden ones after them, each group in tree order, so the
  // visible copy of a template wins over the hidden template. Several matches mean the name is ambiguous.
  std::vector<Node*> FindNodes(std::string_view nameOrPathSuffix) const;
  Node* FindNode(std::string_view nameOrPathSuffix) const;
  // The buttons of FindNodes' nodes, in the same order.
  std::vector<Button*> FindButtons(std::string_view nameOrPathSuffix) const;

  // The receiver that has the focus, or null (never one whose node is gone).
  ITextReceiver* Focused();
  // Moves the focus (null to drop it); the platform's text input follows, placed at the receiver.
  void Focus(ITextReceiver* receiver);

 private:
  struct Press {
    Node* node = nullptr;      // where pointer down and up go
    Node* dragNode = nullptr;  // the nearest node with a drag handler, if any
    Vec2 start;
    Vec2 last;
    bool dragging = false;
  };

  void PointerDown(Vec2 point);
  void PointerMove(Vec2 point);
  void PointerUp(Vec2 point);
  void Scroll(Vec2 point, float delta);
  void CancelPress();
  // Forgets a press or a focus whose node is gone, hidden or destroyed since the last frame.
  void DropStale();
  void DropFocusSilently();
  bool Alive(const Node* node) const;
  void RunLayout();
  Node* HitTestNoLayout(Vec2 point) const;

  Engine& engine_;
  std::optional<Press> press_;
  ITextReceiver* focused_ = nullptr;
  Node* focusedNode_ = nullptr;
};

}  // namespace engine
