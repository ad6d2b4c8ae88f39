// Lays styled text out in a box: splits it into lines the way Korean is set (at the spaces between
// words, breaking a word only when it is wider than the line, never starting a line with closing
// punctuation when that can be avoided) and positions each run of one style on its line. The text
// component owns the result and redraws from it until its text, style or box changes.
// Positions are reference-canvas pixels relative to the box's top-left corner.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/platform/FontMetrics.h"
#include "engine/ui/RichText.h"

namespace engine {

enum class HorizontalAlignment { Left, Center, Right };

struct TextLayoutOptions {
  float width = 0;  // the box width that lines wrap at
  // With wrapping off, only explicit line breaks start a new line and lines may run past the box.
  bool wrap = true;
  HorizontalAlignment alignment = HorizontalAlignment::Left;
  // Multiplies the distance from one line to the next; 1 keeps the font's own line height.
  float lineSpacing = 1;
  // When set, the box truncates instead of overflowing: lines that do not fit entirely are dropped.
  std::optional<float> maxHeight;
  // The component's own style, for LayOutRichText. Runs passed to LayOutText carry their own.
  Color baseColor;
  int baseSize = 30;
};

// A piece of one line in one style, drawn as one call.
struct GlyphRun {
  std::string text;
  Color color;
  int size = 0;
  float x = 0;  // left edge
  float baselineY = 0;
  float width = 0;
};

struct TextLine {
  std::vector<GlyphRun> runs;  // empty for an empty line
  float top = 0;
  float height = 0;     // the line height of the largest size on the line
  float baselineY = 0;  // shared by all runs, so mixed sizes stand on one line
  float width = 0;      // without trailing spaces
};

struct TextLayout {
  std::vector<TextLine> lines;
  float width = 0;         // of the widest line
  float height = 0;        // from the first line's top to the last kept line's bottom
  bool truncated = false;  // lines were dropped for maxHeight
};

TextLayout LayOutText(std::span<const TextRun> runs, const IFontMetrics& metrics,
                      const TextLayoutOptions& options);

// Parses the rich-text tags of `text` under the options' base style, then lays it out.
TextLayout LayOutRichText(std::string_view text, const IFontMetrics& metrics,
                          const TextLayoutOptions& options);

}  // namespace engine
