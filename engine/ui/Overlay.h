// Lifts its node's subtree above everything else on the canvas: the UiSystem draws it after the screen
// and the survivors, and hit-tests it before them, so it stays on top even of pop-ups and survivors made
// after it. Overlays are stacked by `order` (higher on top; equal orders keep tree order, screen before
// survivors). A lifted subtree is placed in its parent as usual, but a clipping ancestor no longer clips
// it. Owned by its node; an exit confirmation or an ad panel carries one.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Overlay : public ComponentOf<Overlay> {
 public:
  Overlay() = default;
  explicit Overlay(int stackOrder) : order(stackOrder) {}

  int order = 0;
};

}  // namespace engine
