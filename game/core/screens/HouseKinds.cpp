/*
 * Teaches the layout system the house's vocabulary, so that a layout file can name colours and
 * widgets instead of calling the builders in code. AddHouseKinds registers the palette, the shared
 * screens' own kinds and one function per basic widget. Each of those functions reads its fields,
 * falls back to a house default where one is given, and hands the result to the matching house
 * builder, returning the node it made.
 */
#include "game/core/screens/HouseKinds.h"

#include "engine/ui/Image.h"
#include "game/core/screens/ExitScreen.h"
#include "game/core/screens/HouseStyle.h"
#include "game/core/screens/RewardItem.h"
#include "game/core/screens/ShortNotice.h"
#include "game/core/screens/ValueLineKinds.h"

namespace game {
namespace {

using engine::HorizontalAlignment;
using engine::Node;
using engine::VerticalAlignment;
using engine::WidgetFields;
using engine::WidgetSpec;

// Inks and papers are registered from their lists, so a colour added there gets its layout name
// here too. Sand and Dim stand in neither list and are added by hand.
void AddPalette(engine::WidgetKinds& kinds) {
  for (const house::NamedColor& named : house::kInks) kinds.AddColor(named.name, named.color);
  for (const house::NamedColor& named : house::kPapers) kinds.AddColor(named.name, named.color);
  kinds.AddColor("Sand", house::kSand);
  kinds.AddColor("Dim", house::kDim);
}

// Choice gives the position of the chosen word, which is cast straight to the enum, so the words
// must stay in the order of the enumerators. A field left out keeps the TextLook default: Center,
// Middle and a spacing of 1.2.
house::TextLook ReadTextLook(WidgetFields& fields) {
  house::TextLook look;
  look.align = static_cast<HorizontalAlignment>(
      fields.Choice("align", {"Left", "Center", "Right"}, static_cast<size_t>(look.align)));
  look.vertical = static_cast<VerticalAlignment>(
      fields.Choice("valign", {"Top", "Middle", "Bottom"}, static_cast<size_t>(look.vertical)));
  look.lineSpacing = fields.Float("lineSpacing", look.lineSpacing);
  return look;
}

}  // namespace

void AddHouseKinds(engine::WidgetKinds& kinds) {
  AddPalette(kinds);
  ShortNotice::AddKind(kinds);
  RewardItem::AddKinds(kinds);
  kinds.AddController<ExitScreen>("ExitScreen");
  AddValueLineKinds(kinds);
  kinds.AddKind("label", [](Node& parent, const WidgetSpec& spec, WidgetFields& fields) -> Node& {
    const std::string text = fields.Text("text", "");
    const int size = fields.Int("size");
    const engine::Color color = fields.ColorOf("color", house::kInk);
    engine::Text& label = house::Label(parent, spec.name, spec.rect, text, size, color, ReadTextLook(fields));
    // The field is the inverse of the flag: a label wraps unless its layout sets "oneLine" to
    // true.
    label.wrap = !fields.Bool("oneLine", false);
    return label.GetNode();
  });
  kinds.AddKind("card", [](Node& parent, const WidgetSpec& spec, WidgetFields& fields) -> Node& {
    const std::string sprite = fields.Text("sprite");
    Node& card = house::Card(parent, spec.name, spec.rect, sprite, fields.ColorOf("paper", house::kCard));
    card.GetComponent<engine::Image>()->raycastTarget = fields.Bool("blocksPresses", true);
    return card;
  });
  // The rectangle in the layout has no effect here, because a backdrop covers its whole parent.
  kinds.AddKind("backdrop", [](Node& parent, const WidgetSpec& spec, WidgetFields&) -> Node& {
    return house::Backdrop(parent, spec.name);
  });
  kinds.AddKind("button", [](Node& parent, const WidgetSpec& spec, WidgetFields& fields) -> Node& {
    const std::string text = fields.Text("text");
    // "wide" is at position 1 of the choices; without a "shape" field the position is 0 and the
    // button is small.
    house::ButtonLook look(fields.ColorOf("tint"), fields.Choice("shape", {"small", "wide"}, 0) == 1
                                                       ? house::ButtonShape::Wide
                                                       : house::ButtonShape::Small);
    // Left unset, the size follows the shape: 28 on a small button, 36 on a wide one.
    if (fields.Has("size")) look.fontSize = fields.Int("size");
    Node& button = house::StyledButton(parent, spec.name, spec.rect, text, look);
    // A label the screen rewrites may carry a name of its own, the one scripts read.
    if (fields.Has("label")) button.Find("Text")->SetName(fields.Text("label"));
    // A long answer written on a wide button keeps clear of the picture's rounded ends.
    if (fields.Has("labelInset")) {
      const float inset = fields.Float("labelInset");
      button.Find("Text")->rect = engine::RectTransform::Fill(inset, 0, inset, house::kButtonShadow);
    }
    return button;
  });
  kinds.AddKind("input", [](Node& parent, const WidgetSpec& spec, WidgetFields& fields) -> Node& {
    const std::string placeholder = fields.Text("placeholder");
    return house::TextInput(parent, spec.name, spec.rect, placeholder, fields.Int("limit")).GetNode();
  });
}

}  // namespace game
