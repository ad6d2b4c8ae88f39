// A picture or a plain coloured rectangle filling its node's rectangle: panel backgrounds, icons, value
// bars (through the fill amount). A visible image stops presses from reaching what lies beneath it
// unless `raycastTarget` is off. Owned by its node; a Button on the same node tints it.
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/platform/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiInterfaces.h"

namespace engine {

class Image : public ComponentOf<Image>, public IDrawable, public IPointerTarget {
 public:
  Image() = default;
  Image(std::string spritePath, Color tint) : sprite(std::move(spritePath)), color(tint) {}

  // Asset path relative to assets/art; empty draws a plain rectangle in `color`.
  std::string sprite;
  Color color;
  FillMethod fillMethod = FillMethod::None;
  // The fill grows from the far end: right to left, bottom to top, or counter-clockwise.
  bool fillFromEnd = false;
  bool raycastTarget = true;

  // Alpha of `color` as a fraction, 0 (invisible) to 1 (opaque); values outside are clamped.
  void SetAlpha(float alpha);
  float Alpha() const;
  // Clamped to 0..1 (a NaN counts as 0), so a bar fed a ratio past its reference shows full.
  void SetFillAmount(float amount);
  float FillAmount() const { return fillAmount_; }

  // A multiplier over `color` for the state of a button on the same node (held, disabled). It is
  // kept apart so that a screen's own colour survives the button's state changes.
  void SetStateTint(Color tint) { stateTint_ = tint; }
  Color StateTint() const { return stateTint_; }
  // What is drawn: `color` multiplied by the state tint.
  Color DrawnColor() const;

  bool BlocksPresses() const override { return raycastTarget; }
  // The picture fills the world rectangle, so it scales with its node without help.
  void Draw(IRenderer& renderer, const RectF& worldRect, Vec2 worldScale) override;

 private:
  float fillAmount_ = 1;
  Color stateTint_;
};

}  // namespace engine
