// The few properties of Unicode characters that the game's text rules need, from the Unicode Character
// Database (version 15.0): the grapheme cluster break class that splits a text into the characters a
// reader sees, and whether a code point is drawn as nothing (default ignorable, a space separator).
// Free functions over constant tables; anyone may use them.
#pragma once

namespace engine {

// The classes of the grapheme cluster boundary rules (Unicode Standard Annex #29). Carriage return and
// line feed count as Control; the rules tell them apart by value.
enum class GraphemeBreak {
  Other,
  Control,
  Extend,  // combining marks, variation selectors, emoji modifiers ...
  ZeroWidthJoiner,
  SpacingMark,  // combining marks that take room of their own
  Prepend,
  RegionalIndicator,  // the halves of a flag
  LeadingJamo,        // Hangul choseong (L)
  VowelJamo,          // Hangul jungseong (V)
  TrailingJamo,       // Hangul jongseong (T)
  LvSyllable,         // a Hangul syllable without a final consonant (LV)
  LvtSyllable,        // a Hangul syllable with one (LVT)
};

GraphemeBreak GraphemeBreakOf(char32_t codePoint);
// Pictographs that join into one emoji across a zero-width joiner.
bool IsExtendedPictographic(char32_t codePoint);
// Code points a renderer shows as nothing when it does not support them: zero-width spaces and joiners,
// the byte order mark, the word joiner, bidirectional controls, variation selectors, and the Hangul
// fillers (U+115F, U+1160, U+3164, U+FFA0), which the game's font draws as blank glyphs.
bool IsDefaultIgnorable(char32_t codePoint);
// The space separators: the space, the no-break space, the en and em spaces and their kin, the
// ideographic space.
bool IsSpaceSeparator(char32_t codePoint);
// A character that only marks the one before it (Extend, ZeroWidthJoiner or SpacingMark).
bool IsMark(char32_t codePoint);

}  // namespace engine
