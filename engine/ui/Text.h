// A text on screen: UTF-8 (the game's texts are Korean), optional rich-text tags, wrapped and aligned
// inside its node's rectangle. Owned by its node; screens set the text, the UiSystem draws it.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiInterfaces.h"

namespace engine {

enum class VerticalAlignment { Top, Middle, Bottom };

class Text : public ComponentOf<Text>, public IDrawable {
 public:
  Text() = default;
  explicit Text(std::string_view text) { SetText(text); }

  // Broken UTF-8 is repaired on the way in (U+FFFD), so every later step works on valid text.
  void SetText(std::string_view text);
  const std::string& GetText() const { return text_; }
  // The text as the player reads it, without rich-text tags (the text itself when tags are off).
  std::string PlainText() const;

  int fontSize = 30;
  Color color = Color::kBlack;
  HorizontalAlignment alignment = HorizontalAlignment::Left;
  VerticalAlignment verticalAlignment = VerticalAlignment::Top;
  bool richText = true;
  bool wrap = true;
  float lineSpacing = 1;

  // The lines for a box of `width`, laid out again only when something that shapes them changed.
  // Layout helpers read it to size a line to its text.
  const TextLayout& Layout(const IFontMetrics& metrics, float width);

  // Laid out at the box's own width and drawn scaled, so a panel that a tween grows shows the same lines.
  void Draw(IRenderer& renderer, const RectF& worldRect, Vec2 worldScale) override;

 private:
  // Everything the cached layout was made from, besides the text itself.
  struct LayoutKey {
    const IFontMetrics* metrics = nullptr;
    float width = 0;
    int fontSize = 0;
    Color color;
    HorizontalAlignment alignment = HorizontalAlignment::Left;
    bool richText = false;
    bool wrap = false;
    float lineSpacing = 0;
    friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
  };

  std::string text_;
  TextLayout layout_;
  LayoutKey layoutKey_;
  bool layoutValid_ = false;
};

}  // namespace engine
