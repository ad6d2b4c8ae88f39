/*
 * Keeps one string and the layout last made from it, and draws that layout through the renderer.
 * Draw asks Layout for lines at the box's unscaled width, then maps each run onto the canvas.
 * Style fields are written directly and compared by key, while SetText drops the cache itself.
 */
#include "engine/ui/Text.h"

#include <vector>

#include "engine/core/Utf8.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScaledBox.h"

namespace engine {
namespace {

// Text taller than its box makes freeHeight negative: at -20, Middle starts 10 above the box and
// Bottom 20.
float VerticalOffset(VerticalAlignment alignment, float freeHeight) {
  switch (alignment) {
    case VerticalAlignment::Top:
      return 0;
    case VerticalAlignment::Middle:
      return freeHeight / 2;
    case VerticalAlignment::Bottom:
      return freeHeight;
  }
  return 0;
}

}  // namespace

void Text::SetText(std::string_view text) {
  std::string valid = ToValidUtf8(text);
  if (valid == text_) return;
  text_ = std::move(valid);
  layoutValid_ = false;
}

std::string Text::PlainText() const { return richText ? StripRichText(text_) : text_; }

// Only one layout is cached, so a call with another width or style overwrites what an earlier
// reference shows.
const TextLayout& Text::Layout(const IFontMetrics& metrics, float width) {
  // verticalAlignment stays out of the key because Draw applies it after layout.
  const LayoutKey key{&metrics, width, fontSize, color, alignment, richText, wrap, lineSpacing};
  if (layoutValid_ && key == layoutKey_) return layout_;

  TextLayoutOptions options;
  options.width = width;
  options.wrap = wrap;
  options.alignment = alignment;
  options.lineSpacing = lineSpacing;
  options.baseColor = color;
  options.baseSize = fontSize;
  if (richText) {
    layout_ = LayOutRichText(text_, metrics, options);
  } else {
    std::vector<TextRun> runs;
    if (!text_.empty()) runs.push_back({text_, color, fontSize});
    layout_ = LayOutText(runs, metrics, options);
  }
  layoutKey_ = key;
  layoutValid_ = true;
  return layout_;
}

void Text::Draw(IRenderer& renderer, const RectF& worldRect, Vec2 worldScale) {
  const ScaledBox box(worldRect, worldScale);
  if (!box.Visible()) return;
  const TextLayout& layout = Layout(renderer.Metrics(), box.Width());
  const float top = VerticalOffset(verticalAlignment, box.Height() - layout.height);
  for (const TextLine& line : layout.lines) {
    for (const GlyphRun& run : line.runs) {
      const Vec2 origin = box.WorldPoint({run.x, top + run.baselineY});
      renderer.DrawText(run.text, origin.x, origin.y, run.size, run.color, box.Scale());
    }
  }
}

}  // namespace engine
