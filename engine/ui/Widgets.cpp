/*
 * Each builder adds a child node with its rectangle, then attaches the components that make it a
 * panel, label, image, button or input. They share one helper for the node step, and the button
 * builder reuses the label builder for its caption.
 */
#include "engine/ui/Widgets.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr Color kButtonBackground{240, 240, 240};
constexpr Color kInputBackground = Color::kWhite;
constexpr Color kLabelColor = Color::kBlack;
constexpr int kLabelSize = 30;

Node& MakeNode(Node& parent, std::string name, const RectTransform& rect) {
  Node& node = parent.AddChild(std::move(name));
  node.rect = rect;
  return node;
}

}  // namespace

Node& MakePanel(Node& parent, std::string name, const RectTransform& rect, Color color) {
  Node& node = MakeNode(parent, std::move(name), rect);
  node.AddComponent<Image>("", color);
  return node;
}

Node& MakeLabel(Node& parent, std::string name, const RectTransform& rect, std::string_view text, int size,
                Color color, HorizontalAlignment align) {
  Node& node = MakeNode(parent, std::move(name), rect);
  Text& label = node.AddComponent<Text>(text);
  // The constructor takes only the string, so the style is set afterwards; the vertical alignment
  // keeps the component's default.
  label.fontSize = size;
  label.color = color;
  label.alignment = align;
  return node;
}

Node& MakeImage(Node& parent, std::string name, const RectTransform& rect, std::string sprite, Color color) {
  Node& node = MakeNode(parent, std::move(name), rect);
  node.AddComponent<Image>(std::move(sprite), color);
  return node;
}

Node& MakeButton(Node& parent, std::string name, const RectTransform& rect, std::string_view label,
                 std::function<void()> handler) {
  Node& node = MakeNode(parent, std::move(name), rect);
  node.AddComponent<Image>("", kButtonBackground);
  // The caption is a child of the button's node, so its fill rectangle is relative to the button
  // and not to `parent`.
  Node& labelNode = MakeLabel(node, "Text", RectTransform::Fill(), label, kLabelSize, kLabelColor,
                              HorizontalAlignment::Center);
  // MakeLabel has no parameter for the vertical alignment. The lookup can be dereferenced directly
  // because MakeLabel has just added the Text.
  labelNode.GetComponent<Text>()->verticalAlignment = VerticalAlignment::Middle;
  node.AddComponent<Button>().AddAuthoredListener(std::move(handler));
  return node;
}

Node& MakeInput(Node& parent, std::string name, const RectTransform& rect, std::string placeholder) {
  Node& node = MakeNode(parent, std::move(name), rect);
  node.AddComponent<Image>("", kInputBackground);
  node.AddComponent<InputField>().placeholder = std::move(placeholder);
  return node;
}

}  // namespace engine
