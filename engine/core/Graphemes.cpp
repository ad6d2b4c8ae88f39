#include "engine/core/Graphemes.h"

#include "engine/core/UnicodeProperties.h"

namespace engine {
namespace {

using B = GraphemeBreak;

bool IsJamoOrSyllable(B kind) {
  return kind == B::LeadingJamo || kind == B::VowelJamo || kind == B::TrailingJamo || kind == B::LvSyllable ||
         kind == B::LvtSyllable;
}

// Whether a Hangul syllable block goes on from `before` to `after` (rules GB6 to GB8).
bool HangulJoins(B before, B after) {
  switch (before) {
    case B::LeadingJamo:
      return after == B::LeadingJamo || after == B::VowelJamo || after == B::LvSyllable ||
             after == B::LvtSyllable;
    case B::LvSyllable:
    case B::VowelJamo:
      return after == B::VowelJamo || after == B::TrailingJamo;
    case B::LvtSyllable:
    case B::TrailingJamo:
      return after == B::TrailingJamo;
    default:
      return false;
  }
}

}  // namespace

std::vector<std::u32string_view> GraphemeClusters(std::u32string_view text) {
  std::vector<std::u32string_view> clusters;
  size_t start = 0;
  // What the text so far ends in, for the emoji and flag rules: a pictograph with only Extend after it,
  // or that and then a zero-width joiner (GB11); how many flag halves in a row (GB12, GB13).
  enum class Emoji { None, Pictograph, Joiner } emoji = Emoji::None;
  size_t regionalIndicators = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    const B kind = GraphemeBreakOf(c);
    bool joins = false;
    if (i > 0) {
      const char32_t p = text[i - 1];
      const B before = GraphemeBreakOf(p);
      if (p == U'\r' && c == U'\n') {
        joins = true;  // GB3
      } else if (before == B::Control || kind == B::Control) {
        joins = false;  // GB4, GB5
      } else if (IsJamoOrSyllable(before) && HangulJoins(before, kind)) {
        joins = true;  // GB6 to GB8
      } else if (kind == B::Extend || kind == B::ZeroWidthJoiner || kind == B::SpacingMark) {
        joins = true;  // GB9, GB9a
      } else if (before == B::Prepend) {
        joins = true;  // GB9b
      } else if (emoji == Emoji::Joiner && IsExtendedPictographic(c)) {
        joins = true;  // GB11
      } else if (before == B::RegionalIndicator && kind == B::RegionalIndicator) {
        joins = regionalIndicators % 2 == 1;  // GB12, GB13: flags pair up from the start of the run
      }
    }
    if (!joins && i > 0) {
      clusters.push_back(text.substr(start, i - start));
      start = i;
    }
    if (IsExtendedPictographic(c)) {
      emoji = Emoji::Pictograph;
    } else if (emoji == Emoji::Pictograph && kind == B::ZeroWidthJoiner) {
      emoji = Emoji::Joiner;
    } else if (!(emoji == Emoji::Pictograph && kind == B::Extend)) {
      emoji = Emoji::None;
    }
    regionalIndicators = kind == B::RegionalIndicator ? regionalIndicators + 1 : 0;
  }
  if (start < text.size()) clusters.push_back(text.substr(start));
  return clusters;
}

}  // namespace engine
