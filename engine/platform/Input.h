// Input as the backends deliver it, in window pixels. The UI maps presses into the reference canvas.
#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {

enum class InputType {
  PointerDown,
  PointerUp,
  PointerMove,
  Scroll,       // wheel or two-finger scroll: delta in y
  Back,         // the device's back key (Escape on a desktop)
  TextInput,    // committed text, UTF-8
  TextEditing,  // the IME's composition in progress (may be empty when it ends)
  Backspace,
  Submit,  // Enter
  Quit,
};

struct InputEvent {
  InputType type = InputType::PointerDown;
  Vec2 position;  // window pixels, for pointer events
  float delta = 0;
  std::string text;
};

}  // namespace engine
