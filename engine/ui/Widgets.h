// Builders for the screens' widget trees declared in code: each adds one named node under `parent`
// with the components of the widget and returns it, so a screen reads as its layout. The nodes
// belong to `parent` like any other child; the builders keep nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/scene/Node.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// A plain coloured rectangle (an Image without a sprite) that stops presses to what lies beneath.
Node& MakePanel(Node& parent, std::string name, const RectTransform& rect, Color color);

// A Text with the given size, colour and horizontal alignment.
Node& MakeLabel(Node& parent, std::string name, const RectTransform& rect, std::string_view text, int size,
                Color color, HorizontalAlignment align = HorizontalAlignment::Left);

// An Image showing `sprite` (a path under assets/art).
Node& MakeImage(Node& parent, std::string name, const RectTransform& rect, std::string sprite,
                Color color = Color::kWhite);

// An Image background, a centred Text child named "Text" holding the label, and a Button whose
// authored handler is `handler` (none when empty).
Node& MakeButton(Node& parent, std::string name, const RectTransform& rect, std::string_view label,
                 std::function<void()> handler);

// An Image background with an InputField showing `placeholder` while it is empty.
Node& MakeInput(Node& parent, std::string name, const RectTransform& rect, std::string placeholder);

}  // namespace engine
