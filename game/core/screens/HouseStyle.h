// The look every screen of the game shares: the palette, the card and button pictures, and the small
// builders the screens lay their widgets out with (a group, a label, a card, a backdrop, a styled button,
// a text input). Each builder adds one named node under `parent` and returns it (or its main component);
// the node belongs to `parent` like any other child, and the builders keep nothing. A colour or a picture
// used by one screen alone stays in that screen's builder.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/scene/Node.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace game::house {

// ---- the palette ----

// Body text, and what is typed into an input.
inline constexpr engine::Color kInk{58, 52, 48};
// Headings and the main action of a screen; the school-day band.
inline constexpr engine::Color kChalkGreen{47, 93, 80};
// The accent: the first start, highlights, the selection frame and the band's edge.
inline constexpr engine::Color kBloom{226, 110, 140};
// Hints, counters and the buttons that step back or close.
inline constexpr engine::Color kQuiet{120, 132, 128};
// A yes: starting in year one, keeping the new game, going ahead.
inline constexpr engine::Color kSprout{62, 142, 110};
// Plain actions: starting in year two, quitting, filling the empty periods.
inline constexpr engine::Color kSky{74, 127, 193};
// Starting in year three.
inline constexpr engine::Color kLilac{138, 107, 190};
// Giving up and deleting.
inline constexpr engine::Color kCoral{214, 112, 96};
// Wiping the data, and a refusal's reason.
inline constexpr engine::Color kAlarm{209, 84, 84};
// The paper of cards and panels.
inline constexpr engine::Color kCard{255, 253, 248};
// The paper of a sticky note.
inline constexpr engine::Color kNote{255, 241, 184};
// What is not lit yet: a tab not shown, the empty part of the tutorial's progress.
inline constexpr engine::Color kSand{226, 218, 204};
// The field of a text input.
inline constexpr engine::Color kInputPaper{244, 239, 228};
// The backdrop laid behind a pop-up; it dims the screen and takes every press.
inline constexpr engine::Color kDim{0, 0, 0, 150};

// ---- the pictures ----

inline constexpr const char* kSmallButton = "title/button_small.svg";
inline constexpr const char* kWideButton = "title/button_wide.svg";
inline constexpr const char* kOfferCard = "title/card_offer.svg";
inline constexpr const char* kPanelCard = "title/card_panel.svg";
inline constexpr const char* kWindowCard = "title/card_window.svg";
inline constexpr const char* kNoteCard = "title/card_note.svg";
inline constexpr const char* kPopupCard = "teacherroom/popup_card.svg";

// The button pictures carry a 6-pixel shadow at their foot; a styled button's label is centred above it.
inline constexpr float kButtonShadow = 6;
// The line spacing of the house's labels: a little air between the lines of a wrapped Korean text.
inline constexpr float kLineSpacing = 1.2f;

// ---- the builders ----

// An empty node over the whole of `parent`, shown or hidden: a group of widgets that a screen shows and
// hides together.
engine::Node& Group(engine::Node& parent, std::string name, bool shown = true);

// A fixed-size rectangle in the middle of the parent.
engine::RectTransform Centred(float w, float h);

// How a label sets its text: by default centred both ways, with the house's line spacing.
struct TextLook {
  engine::HorizontalAlignment align = engine::HorizontalAlignment::Center;
  engine::VerticalAlignment vertical = engine::VerticalAlignment::Middle;
  float lineSpacing = kLineSpacing;
};

engine::Text& Label(engine::Node& parent, std::string name, const engine::RectTransform& rect,
                    std::string_view text, int size, engine::Color color, const TextLook& look = {});

// A card: a picture tinted with its paper.
engine::Node& Card(engine::Node& parent, std::string name, const engine::RectTransform& rect,
                   std::string sprite, engine::Color paper = kCard);

// The dimmed backdrop over the whole of `parent`.
engine::Node& Backdrop(engine::Node& parent, std::string name = "Backdrop");

enum class ButtonShape { Small, Wide };

struct ButtonLook {
  ButtonLook(engine::Color tint, ButtonShape pictureShape = ButtonShape::Small,
             std::optional<int> labelSize = {})
      : color(tint), shape(pictureShape), fontSize(labelSize) {}

  engine::Color color;
  ButtonShape shape;
  // The label's size; without one, the shape's own (28 on the small picture, 36 on the wide one).
  std::optional<int> fontSize;
};

// A button on the small or wide picture tinted `look.color`, its white label (the child "Text") above
// the picture's shadow; `handler` is its authored handler (none when empty).
engine::Node& StyledButton(engine::Node& parent, std::string name, const engine::RectTransform& rect,
                           std::string_view label, const ButtonLook& look,
                           std::function<void()> handler = {});

// A text input on the input paper, typed in ink, taking at most `characterLimit` characters.
engine::InputField& TextInput(engine::Node& parent, std::string name, const engine::RectTransform& rect,
                              std::string placeholder, int characterLimit);

}  // namespace game::house
