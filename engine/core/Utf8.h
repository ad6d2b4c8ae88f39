// UTF-8 helpers for the game's texts. Every player-facing string is Korean UTF-8, and the game
// counts, slices and picks characters by code point, never by byte. Decoding never throws and never
// reads past the end: an invalid or truncated sequence decodes as U+FFFD, so a damaged text still
// shows something. Free functions with no state; anyone may use them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

struct DecodedCodePoint {
  char32_t codePoint = kReplacementCharacter;
  // Bytes consumed, at least 1 whenever the offset was inside the string, so a loop always
  // advances.
  size_t length = 0;
  // False when the bytes were broken and `codePoint` is the stand-in U+FFFD.
  bool valid = false;
};

// Decodes the code point starting at byte `offset`. An offset at or past the end gives length 0.
// A broken sequence consumes its longest valid-looking prefix (at least one byte) as one U+FFFD.
DecodedCodePoint DecodeCodePoint(std::string_view text, size_t offset);

// Appends the UTF-8 form of a code point; surrogates and values past U+10FFFF append U+FFFD.
void AppendCodePoint(std::string& out, char32_t codePoint);

// Appends `text` with every broken sequence replaced by U+FFFD, so the result is valid UTF-8.
void AppendValidUtf8(std::string& out, std::string_view text);
std::string ToValidUtf8(std::string_view text);

size_t CodePointCount(std::string_view text);

// The `count` code points starting at code point `start`. A range reaching past the end gives what
// exists (possibly nothing); the default count takes everything to the end. Like every function
// here that returns text, the result is valid UTF-8: a broken sequence comes back as U+FFFD.
std::string CodePointSubstring(std::string_view text, size_t start, size_t count = std::string_view::npos);

// The code point at position `index` as its own UTF-8 string, or "" when the text is shorter.
std::string CodePointAt(std::string_view text, size_t index);

std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);

// Hangul syllables, conjoining jamo (with both extended blocks) and compatibility jamo.
bool IsHangul(char32_t codePoint);

// Modern Hangul spelt in conjoining jamo (a leading consonant, a vowel and perhaps a final, as pasted
// decomposed text has it) composed into the syllables they spell, as Unicode's canonical composition
// does; everything else is kept as it is. The game's font draws syllables, not jamo joined on the fly.
std::u32string ComposeHangul(std::u32string_view codePoints);

}  // namespace engine
