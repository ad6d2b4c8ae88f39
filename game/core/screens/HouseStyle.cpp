/*
 * Builds the shared widgets by calling the engine's stock makers and then overwriting the parts of
 * the result that carry the house look. Label, StyledButton and TextInput fetch the component they
 * restyle from the node just made, so they depend on the engine attaching it there and, for a
 * button, on a child called "Text".
 */
#include "game/core/screens/HouseStyle.h"

#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"

namespace game::house {

using engine::Node;
using engine::RectTransform;

Node& Group(Node& parent, std::string name, bool shown) {
  Node& group = parent.AddChild(std::move(name));
  group.rect = RectTransform::Fill();
  group.SetActive(shown);
  return group;
}

// Sets the size alone. The centring comes from RectTransform's default anchors, pivot and
// position, so changing those defaults would move each rectangle made here.
RectTransform Centred(float w, float h) {
  RectTransform rect;
  rect.size = {w, h};
  return rect;
}

engine::Text& Label(Node& parent, std::string name, const RectTransform& rect, std::string_view text,
                    int size, engine::Color color, const TextLook& look) {
  Node& node = engine::MakeLabel(parent, std::move(name), rect, text, size, color, look.align);
  engine::Text& label = *node.GetComponent<engine::Text>();
  label.verticalAlignment = look.vertical;
  label.lineSpacing = look.lineSpacing;
  return label;
}

Node& Card(Node& parent, std::string name, const RectTransform& rect, std::string sprite,
           engine::Color paper) {
  return engine::MakeImage(parent, std::move(name), rect, std::move(sprite), paper);
}

Node& Backdrop(Node& parent, std::string name) {
  return engine::MakePanel(parent, std::move(name), RectTransform::Fill(), kDim);
}

Node& StyledButton(Node& parent, std::string name, const RectTransform& rect, std::string_view label,
                   const ButtonLook& look, std::function<void()> handler) {
  // One flag picks both the picture and the default label size, which keeps the two matched.
  const bool wide = look.shape == ButtonShape::Wide;
  Node& node = engine::MakeButton(parent, std::move(name), rect, label, std::move(handler));
  engine::Image& image = *node.GetComponent<engine::Image>();
  image.sprite = wide ? kWideButton : kSmallButton;
  image.color = look.color;
  Node& text = *node.Find("Text");
  // The last inset keeps the label off the shadow: on a button 80 high, the text is centred in the
  // upper 74.
  text.rect = RectTransform::Fill(0, 0, 0, kButtonShadow);
  engine::Text& caption = *text.GetComponent<engine::Text>();
  caption.color = engine::Color::kWhite;
  // An optional holding 0 still counts as given; the fallback needs an absent size.
  caption.fontSize = look.fontSize.value_or(wide ? 36 : 28);
  return node;
}

engine::InputField& TextInput(Node& parent, std::string name, const RectTransform& rect,
                              std::string placeholder, int characterLimit) {
  Node& node = engine::MakeInput(parent, std::move(name), rect, std::move(placeholder));
  node.GetComponent<engine::Image>()->color = kInputPaper;
  engine::InputField& field = *node.GetComponent<engine::InputField>();
  field.textColor = kInk;
  field.characterLimit = characterLimit;
  return field;
}

}  // namespace game::house
