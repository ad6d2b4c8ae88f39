// The look every screen of the game shares: the palette, the card and button pictures, and the small
// builders the screens lay their widgets out with (a group, a label, a card, a backdrop, a styled button,
// a text input). Each builder adds one named node under `parent` and returns it (or its main component);
// the node belongs to `parent` like any other child, and the builders keep nothing. A colour or a picture
// used by one screen alone stays in that screen's builder.
#pragma once

#include <array>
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
// Every text colour below reads on every paper below, and a white label reads on every tint a button
// takes (see "legibility" at the end of this header); a new colour joins the lists there.

// Body text, and what is typed into an input.
inline constexpr engine::Color kInk{58, 52, 48};
// Headings and the main action of a screen; the school-day band.
inline constexpr engine::Color kChalkGreen{47, 93, 80};
// The accent: the first start, highlights, the selection frame and the band's edge.
inline constexpr engine::Color kBloom{187, 61, 93};
// Hints, counters and the buttons that step back or close; also the label of a tab not shown.
inline constexpr engine::Color kQuiet{88, 97, 94};
// A yes: starting in year one, keeping the new game, going ahead.
inline constexpr engine::Color kSprout{52, 119, 92};
// Plain actions: starting in year two, quitting, filling the empty periods.
inline constexpr engine::Color kSky{61, 109, 168};
// Starting in year three.
inline constexpr engine::Color kLilac{122, 91, 176};
// Giving up and deleting.
inline constexpr engine::Color kCoral{176, 76, 61};
// Wiping the data, and a refusal's reason.
inline constexpr engine::Color kAlarm{189, 62, 62};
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

// ---- legibility ----

// Every text stands out from what it is drawn on by a contrast ratio (engine::ContrastRatio) of at least
// 4.5:1, large text by at least 3:1. Large text is 32 px and up, in pixels of the 720-wide reference
// canvas: the accessibility guidelines also count bold text from 24 px, but the game's one face is
// regular, so here large text starts at 32 px.
inline constexpr double kTextContrast = 4.5;
inline constexpr double kLargeTextContrast = 3.0;
inline constexpr int kLargeTextSize = 32;

constexpr double RequiredContrast(int fontSize) {
  return fontSize >= kLargeTextSize ? kLargeTextContrast : kTextContrast;
}

struct NamedColor {
  const char* name;
  engine::Color color;
};

// The colours texts are written in, and the papers they are written on: each ink reads on each paper
// at the body-text ratio.
inline constexpr std::array kInks{
    NamedColor{"Ink", kInk},     NamedColor{"ChalkGreen", kChalkGreen}, NamedColor{"Quiet", kQuiet},
    NamedColor{"Bloom", kBloom}, NamedColor{"Sprout", kSprout},         NamedColor{"Sky", kSky},
    NamedColor{"Lilac", kLilac}, NamedColor{"Coral", kCoral},           NamedColor{"Alarm", kAlarm}};
inline constexpr std::array kPapers{NamedColor{"Card", kCard}, NamedColor{"Note", kNote},
                                    NamedColor{"InputPaper", kInputPaper},
                                    NamedColor{"White", engine::Color::kWhite}};
// Sand is darker than the papers: only these inks are written on it (a tab not shown, a covered panel).
inline constexpr std::array kSandInks{NamedColor{"Ink", kInk}, NamedColor{"ChalkGreen", kChalkGreen},
                                      NamedColor{"Quiet", kQuiet}};
// The tints of buttons (StyledButton) and of lit tabs, all of which carry white labels.
inline constexpr std::array kButtonTints{
    NamedColor{"ChalkGreen", kChalkGreen}, NamedColor{"Bloom", kBloom}, NamedColor{"Quiet", kQuiet},
    NamedColor{"Sprout", kSprout},         NamedColor{"Sky", kSky},     NamedColor{"Lilac", kLilac},
    NamedColor{"Coral", kCoral},           NamedColor{"Alarm", kAlarm}};

}  // namespace game::house
