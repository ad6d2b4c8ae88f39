/*
 * Turns pointer presses into clicks: a press on a usable button marks it held, and the release
 * clears that mark and clicks if the pointer is still inside. State changes end in ApplyTint,
 * which passes the look to the Image on the same node.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace engine {

void Button::SetInteractable(bool interactable) {
  interactable_ = interactable;
  // Drops the hold, so a later release does not click even if the button is enabled again before
  // it.
  if (!interactable_) held_ = false;
  ApplyTint();
}

bool Button::CanAct() const {
  return HasNode() && !GetNode().Destroyed() && GetNode().ActiveInHierarchy() && interactable_;
}

bool Button::Click() {
  if (!CanAct()) return false;
  onClick_.Invoke();
  return true;
}

void Button::OnPointerDown(Vec2) {
  if (!CanAct()) return;
  held_ = true;
  ApplyTint();
}

void Button::OnPointerUp(Vec2, bool inside) {
  const bool wasHeld = held_;
  held_ = false;
  ApplyTint();
  // Click() checks again: a handler elsewhere may have hidden or disabled the button during the press.
  if (wasHeld && inside) Click();
}

void Button::OnDisable() {
  held_ = false;
  ApplyTint();
}

void Button::ApplyTint() {
  if (!HasNode()) return;
  Image* image = GetNode().GetComponent<Image>();
  if (!image) return;
  image->SetStateTint(!interactable_ ? kDisabledTint : held_ ? kHeldTint : Color::kWhite);
}

}  // namespace engine
