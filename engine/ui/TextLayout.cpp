#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Utf8.h"

namespace engine {
namespace {

// Sums of advances pick up rounding error; a line that fits up to this much is taken as fitting.
constexpr float kWidthTolerance = 0.01f;
// IFontMetrics gives no ascent, so the baseline sits at this share of the line height, about where
// the game's body fonts put it. The renderer draws every run up from the same baseline.
constexpr float kBaselineShare = 0.8f;
constexpr size_t kNone = std::numeric_limits<size_t>::max();

struct Glyph {
  char32_t codePoint;
  uint32_t run;
  uint32_t offset;  // in bytes, within the run's text
  uint32_t length;  // in bytes
  float advance;
};

// A line as a range of glyphs; `end` leaves out trailing spaces, which take no room.
struct LineSpan {
  size_t begin;
  size_t end;
  int size;  // the largest size on the line, or the size of its line break when it is empty
};

bool IsLineBreak(char32_t c) { return c == U'\n' || c == U'\r'; }

// The spaces Korean text breaks at. The no-break space is left out on purpose.
bool IsBreakSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// Sentence punctuation, closing brackets and quotes, in their ASCII and full-width forms.
bool IsClosingPunctuation(char32_t c) {
  switch (c) {
    case U'.':
    case U',':
    case U'!':
    case U'?':
    case U':':
    case U';':
    case U')':
    case U']':
    case U'}':
    case U'~':
    case U'\u2019':  // ’
    case U'\u201D':  // ”
    case U'\u2026':  // …
    case U'\u3001':  // 、
    case U'\u3002':  // 。
    case U'\u3009':  // 〉
    case U'\u300B':  // 》
    case U'\u300D':  // 」
    case U'\u300F':  // 』
    case U'\u3011':  // 】
    case U'\uFF01':  // ！
    case U'\uFF09':  // ）
    case U'\uFF0C':  // ，
    case U'\uFF0E':  // ．
    case U'\uFF1F':  // ？
    case U'\uFF3D':  // ］
    case U'\uFF5E':  // ～
      return true;
    default:
      return false;
  }
}

std::vector<Glyph> CollectGlyphs(std::span<const TextRun> runs, const IFontMetrics& metrics) {
  size_t bytes = 0;
  for (const TextRun& run : runs) bytes += run.text.size();
  std::vector<Glyph> glyphs;
  glyphs.reserve(bytes);
  for (uint32_t runIndex = 0; runIndex < runs.size(); ++runIndex) {
    const TextRun& run = runs[runIndex];
    for (size_t offset = 0; offset < run.text.size();) {
      const DecodedCodePoint decoded = DecodeCodePoint(run.text, offset);
      const float advance =
          IsLineBreak(decoded.codePoint) ? 0.0f : metrics.Advance(decoded.codePoint, run.size);
      glyphs.push_back({decoded.codePoint, runIndex, static_cast<uint32_t>(offset),
                        static_cast<uint32_t>(decoded.length), advance});
      offset += decoded.length;
    }
  }
  return glyphs;
}

// Greedy line breaking over the glyphs of the whole text.
class LineBreaker {
 public:
  LineBreaker(std::span<const Glyph> glyphs, std::span<const TextRun> runs, const TextLayoutOptions& options)
      : glyphs_(glyphs), runs_(runs), options_(options) {}

  std::vector<LineSpan> Break() const {
    std::vector<LineSpan> lines;
    const size_t count = glyphs_.size();
    size_t lineStart = 0;
    while (lineStart < count) {
      size_t end = count;
      size_t next = count;
      bool explicitBreak = false;
      float width = 0;
      // A visible glyph is on the line, so breaking before the next one is allowed.
      bool hasInk = false;
      size_t wordStart = lineStart;
      size_t goodBreak = kNone;  // the last word start that is not closing punctuation
      size_t anyBreak = kNone;   // the last word start of any kind
      for (size_t i = lineStart; i < count; ++i) {
        const char32_t c = glyphs_[i].codePoint;
        if (IsLineBreak(c)) {
          end = i;
          next = i + 1;
          if (c == U'\r' && next < count && glyphs_[next].codePoint == U'\n') ++next;
          explicitBreak = true;
          break;
        }
        if (IsBreakSpace(c)) {
          width += glyphs_[i].advance;
          continue;
        }
        if (i == lineStart || IsBreakSpace(glyphs_[i - 1].codePoint)) {
          wordStart = i;
          if (hasInk) {
            anyBreak = i;
            if (!IsClosingPunctuation(c)) goodBreak = i;
          }
        }
        if (options_.wrap && hasInk && width + glyphs_[i].advance > options_.width + kWidthTolerance) {
          end = next = ChooseBreak(i, wordStart, goodBreak, anyBreak);
          break;
        }
        width += glyphs_[i].advance;
        hasInk = true;
      }
      lines.push_back(MakeSpan(lineStart, end));
      // A break at the very end still opens an empty last line, as the writer asked for one.
      if (explicitBreak && next == count) lines.push_back(MakeSpan(count, count));
      lineStart = next;
    }
    return lines;
  }

 private:
  // Where the next line starts when glyph `overflow` no longer fits, in order of preference: at
  // the last space whose word does not open with closing punctuation; inside the overflowing word,
  // before a glyph that is not closing punctuation; at any space; before the overflowing glyph.
  size_t ChooseBreak(size_t overflow, size_t wordStart, size_t goodBreak, size_t anyBreak) const {
    if (goodBreak != kNone) return goodBreak;
    size_t split = overflow;
    while (split > wordStart && IsClosingPunctuation(glyphs_[split].codePoint)) --split;
    if (split > wordStart) return split;
    if (anyBreak != kNone) return anyBreak;
    return overflow;
  }

  LineSpan MakeSpan(size_t begin, size_t end) const {
    size_t visibleEnd = end;
    while (visibleEnd > begin && IsBreakSpace(glyphs_[visibleEnd - 1].codePoint)) --visibleEnd;
    int size = 0;
    for (size_t i = begin; i < visibleEnd; ++i) size = std::max(size, SizeOf(i));
    if (visibleEnd == begin) size = SizeOf(std::min(end, glyphs_.size() - 1));
    return {begin, visibleEnd, size};
  }

  int SizeOf(size_t glyph) const { return runs_[glyphs_[glyph].run].size; }

  std::span<const Glyph> glyphs_;
  std::span<const TextRun> runs_;
  const TextLayoutOptions& options_;
};

float AlignmentOffset(HorizontalAlignment alignment, float boxWidth, float lineWidth) {
  switch (alignment) {
    case HorizontalAlignment::Left:
      return 0;
    case HorizontalAlignment::Center:
      return (boxWidth - lineWidth) / 2;
    case HorizontalAlignment::Right:
      return boxWidth - lineWidth;
  }
  return 0;
}

}  // namespace

TextLayout LayOutText(std::span<const TextRun> runs, const IFontMetrics& metrics,
                      const TextLayoutOptions& options) {
  const std::vector<Glyph> glyphs = CollectGlyphs(runs, metrics);
  const std::vector<LineSpan> spans = LineBreaker(glyphs, runs, options).Break();

  TextLayout layout;
  layout.lines.reserve(spans.size());
  float top = 0;
  for (const LineSpan& span : spans) {
    TextLine line;
    line.top = top;
    line.height = metrics.LineHeight(span.size);
    if (options.maxHeight && top + line.height > *options.maxHeight + kWidthTolerance) {
      layout.truncated = true;
      break;
    }
    line.baselineY = top + kBaselineShare * line.height;
    for (size_t i = span.begin; i < span.end; ++i) line.width += glyphs[i].advance;

    float x = AlignmentOffset(options.alignment, options.width, line.width);
    for (size_t first = span.begin; first < span.end;) {
      size_t last = first;
      float width = glyphs[first].advance;
      while (last + 1 < span.end && glyphs[last + 1].run == glyphs[first].run) {
        width += glyphs[++last].advance;
      }
      const TextRun& run = runs[glyphs[first].run];
      const size_t byteBegin = glyphs[first].offset;
      const size_t byteEnd = glyphs[last].offset + glyphs[last].length;
      line.runs.push_back(
          {run.text.substr(byteBegin, byteEnd - byteBegin), run.color, run.size, x, line.baselineY, width});
      x += width;
      first = last + 1;
    }

    layout.width = std::max(layout.width, line.width);
    layout.height = top + line.height;
    top += line.height * options.lineSpacing;
    layout.lines.push_back(std::move(line));
  }
  return layout;
}

TextLayout LayOutRichText(std::string_view text, const IFontMetrics& metrics,
                          const TextLayoutOptions& options) {
  const std::vector<TextRun> runs = ParseRichText(text, options.baseColor, options.baseSize);
  return LayOutText(runs, metrics, options);
}

}  // namespace engine
