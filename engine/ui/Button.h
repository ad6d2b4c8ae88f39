// A pressable widget. A click (pointer down and up over it while it is shown and interactable) calls
// its handlers: first the authored ones, which are part of the button's set-up and go with it when
// a template is cloned, then the runtime ones that screens add and remove while they run.
// Owned by its node; the UiSystem delivers the presses and the script runner presses through Click().
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiInterfaces.h"

namespace engine {

// The two layers of handlers of one widget event (a button's click, an input field's submit).
// Copying keeps the authored layer only: a clone is the set-up, not what a screen attached at run time.
template <class... Args>
class HandlerList {
 public:
  using Handler = std::function<void(Args...)>;

  HandlerList() = default;
  HandlerList(const HandlerList& other) : authored_(other.authored_) {}
  HandlerList& operator=(const HandlerList&) = delete;

  void AddAuthoredListener(Handler handler) {
    if (handler) authored_.push_back({std::string(), std::move(handler)});
  }
  // The authored handler known as `key`, replacing the one of that key: a link binding a press (Presses.h)
  // sets its handler this way, so the clone of a template, which copies the template's handlers and is
  // then bound by its own component, calls its own component once and not the template's.
  void SetAuthoredListener(const std::string& key, Handler handler) {
    for (auto& [known, existing] : authored_) {
      if (known == key) {
        existing = std::move(handler);
        return;
      }
    }
    authored_.push_back({key, std::move(handler)});
  }
  void AddListener(Handler handler) {
    if (handler) runtime_.push_back(std::move(handler));
  }
  // Removes the runtime handlers only; the authored set-up stays, as the screens expect.
  void RemoveAllListeners() { runtime_.clear(); }

  // Calls the authored handlers, then the runtime ones, each in the order added. The loop runs over a
  // copy, so a handler may add or remove handlers, or hide or destroy the widget, and every handler
  // that was there when the event happened still runs exactly once.
  void Invoke(Args... args) const {
    std::vector<Handler> handlers;
    handlers.reserve(authored_.size() + runtime_.size());
    for (const auto& entry : authored_) handlers.push_back(entry.second);
    handlers.insert(handlers.end(), runtime_.begin(), runtime_.end());
    for (const Handler& handler : handlers) handler(args...);
  }

 private:
  std::vector<std::pair<std::string, Handler>> authored_;
  std::vector<Handler> runtime_;
};

class Button : public ComponentOf<Button>, public IPointerTarget {
 public:
  using Handler = HandlerList<>::Handler;

  // Tints of the node's Image: multiplied over its colour while disabled and while held.
  static constexpr Color kDisabledTint{200, 200, 200, 128};
  static constexpr Color kHeldTint{200, 200, 200, 255};

  Button() = default;
  // A clone keeps the authored handlers and the interactable flag, and is not held.
  Button(const Button& other)
      : ComponentOf<Button>(other),
        IPointerTarget(other),
        onClick_(other.onClick_),
        interactable_(other.interactable_) {}

  void SetInteractable(bool interactable);
  bool IsInteractable() const { return interactable_; }
  // Held: pressed down and not yet released or cancelled.
  bool IsHeld() const { return held_; }

  void AddAuthoredListener(Handler handler) { onClick_.AddAuthoredListener(std::move(handler)); }
  void SetAuthoredListener(const std::string& key, Handler handler) {
    onClick_.SetAuthoredListener(key, std::move(handler));
  }
  void AddListener(Handler handler) { onClick_.AddListener(std::move(handler)); }
  void RemoveAllListeners() { onClick_.RemoveAllListeners(); }

  // Clicks as a press would: only when the node is active in the hierarchy, not destroyed and the
  // button interactable. Returns whether the handlers ran.
  bool Click();

  void OnPointerDown(Vec2 canvasPoint) override;
  void OnPointerUp(Vec2 canvasPoint, bool inside) override;
  void Start() override { ApplyTint(); }
  void OnDisable() override;

 private:
  bool CanAct() const;
  void ApplyTint();

  HandlerList<> onClick_;
  bool interactable_ = true;
  bool held_ = false;
};

}  // namespace engine
