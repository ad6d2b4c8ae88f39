/*
 * Decodes, encodes and slices UTF-8 by code point, and joins Hangul jamo into syllables.
 * DecodeCodePoint is the base of all reading: the loops here add the length it returns to their
 * offset, so a broken sequence becomes one U+FFFD and the walk goes on. Copying functions pass
 * valid bytes through unchanged, and code points become bytes in AppendCodePoint alone. The
 * functions share no state.
 */
#include "engine/core/Utf8.h"

#include <cstdint>

namespace engine {
namespace {

struct LeadInfo {
  int continuationCount;  // -1 for a byte that cannot start a sequence
  char32_t initialBits;
  uint8_t secondMin;  // the second byte's range is narrower for a few leads, which is what rules
  uint8_t secondMax;  // out overlong forms, surrogates and values past U+10FFFF
};

// The order of the tests matters: 0xE0, 0xED, 0xF0 and 0xF4 have narrower second bytes and must be
// caught before or between the general ranges. Below 0xC2 lie stray continuation bytes and the
// leads 0xC0 and 0xC1, which could only begin overlong forms.
LeadInfo ClassifyLead(uint8_t lead) {
  if (lead < 0x80) return {0, lead, 0, 0};
  if (lead < 0xC2) return {-1, 0, 0, 0};
  if (lead < 0xE0) return {1, lead & 0x1Fu, 0x80, 0xBF};
  if (lead == 0xE0) return {2, lead & 0x0Fu, 0xA0, 0xBF};
  if (lead == 0xED) return {2, lead & 0x0Fu, 0x80, 0x9F};
  if (lead < 0xF0) return {2, lead & 0x0Fu, 0x80, 0xBF};
  if (lead == 0xF0) return {3, lead & 0x07u, 0x90, 0xBF};
  if (lead < 0xF4) return {3, lead & 0x07u, 0x80, 0xBF};
  if (lead == 0xF4) return {3, lead & 0x07u, 0x80, 0x8F};
  return {-1, 0, 0, 0};
}

// Calls `visit(codePoint, validBytes)` for every code point; `validBytes` is the original sequence,
// or empty for a broken one, so callers can copy valid text without re-encoding it.
template <typename Visitor>
void ForEachCodePoint(std::string_view text, Visitor&& visit) {
  size_t offset = 0;
  while (offset < text.size()) {
    const DecodedCodePoint decoded = DecodeCodePoint(text, offset);
    // A valid sequence has at least one byte, so an empty view can only mean a broken one.
    const std::string_view bytes = decoded.valid ? text.substr(offset, decoded.length) : std::string_view();
    // The visitor returns false to end the walk early.
    if (!visit(decoded.codePoint, bytes)) return;
    offset += decoded.length;
  }
}

// Copies a valid sequence as it was and writes U+FFFD for a broken one.
void AppendDecoded(std::string& out, char32_t codePoint, std::string_view bytes) {
  if (bytes.empty()) {
    AppendCodePoint(out, codePoint);
  } else {
    out.append(bytes);
  }
}

}  // namespace

// The bytes ED 95 9C start with the bits 0x0D, become 0x355 after the second byte and 0xD55C after
// the third.
DecodedCodePoint DecodeCodePoint(std::string_view text, size_t offset) {
  // This is the one result of length 0, so a loop that advances by the length must check for the
  // end itself.
  if (offset >= text.size()) return {kReplacementCharacter, 0, false};
  const auto lead = static_cast<uint8_t>(text[offset]);
  const LeadInfo info = ClassifyLead(lead);
  if (info.continuationCount < 0) return {kReplacementCharacter, 1, false};
  char32_t value = info.initialBits;
  size_t length = 1;
  for (int i = 0; i < info.continuationCount; ++i) {
    if (offset + length >= text.size()) return {kReplacementCharacter, length, false};
    const auto next = static_cast<uint8_t>(text[offset + length]);
    const uint8_t min = i == 0 ? info.secondMin : 0x80;
    const uint8_t max = i == 0 ? info.secondMax : 0xBF;
    // The offending byte is not counted in the length, so it is decoded afresh as a possible lead:
    // E0 41 gives U+FFFD and then the letter A.
    if (next < min || next > max) return {kReplacementCharacter, length, false};
    value = (value << 6) | (next & 0x3Fu);
    ++length;
  }
  return {value, length, true};
}

void AppendCodePoint(std::string& out, char32_t codePoint) {
  // Surrogates and values past U+10FFFF have no UTF-8 form; replacing them first keeps the output
  // valid.
  if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) {
    codePoint = kReplacementCharacter;
  }
  if (codePoint < 0x80) {
    out.push_back(static_cast<char>(codePoint));
  } else if (codePoint < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else if (codePoint < 0x10000) {
    // U+AC00 is written as EA B0 80.
    out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  }
}

void AppendValidUtf8(std::string& out, std::string_view text) {
  ForEachCodePoint(text, [&out](char32_t codePoint, std::string_view bytes) {
    AppendDecoded(out, codePoint, bytes);
    return true;
  });
}

std::string ToValidUtf8(std::string_view text) {
  std::string out;
  // Only an estimate: one broken byte grows into the three bytes of U+FFFD.
  out.reserve(text.size());
  AppendValidUtf8(out, text);
  return out;
}

// A broken sequence counts as one, which matches the indexes CodePointSubstring uses.
size_t CodePointCount(std::string_view text) {
  size_t count = 0;
  for (size_t offset = 0; offset < text.size(); ++count) {
    offset += DecodeCodePoint(text, offset).length;
  }
  return count;
}

std::string CodePointSubstring(std::string_view text, size_t start, size_t count) {
  std::string out;
  size_t index = 0;
  // The visitor below tests the count only after copying, so a count of zero would still yield one
  // character.
  if (count == 0) return out;
  // `index - start` is compared with `count` instead of `index` with `start + count`, because the
  // sum overflows for the default count.
  ForEachCodePoint(text, [&](char32_t codePoint, std::string_view bytes) {
    if (index >= start) AppendDecoded(out, codePoint, bytes);
    ++index;
    // The first test keeps the subtraction from wrapping below zero. With start 2 and count 3,
    // indexes 2, 3 and 4 are copied and the walk stops once index reaches 5.
    return index <= start || index - start < count;
  });
  return out;
}

// An index past the end gives an empty string.
std::string CodePointAt(std::string_view text, size_t index) { return CodePointSubstring(text, index, 1); }

std::u32string ToCodePoints(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  ForEachCodePoint(text, [&out](char32_t codePoint, std::string_view) {
    out.push_back(codePoint);
    return true;
  });
  return out;
}

std::string FromCodePoints(std::u32string_view codePoints) {
  std::string out;
  // Three bytes hold any code point below U+10000, Hangul included; the string grows by itself for
  // longer ones.
  out.reserve(codePoints.size() * 3);
  for (const char32_t codePoint : codePoints) AppendCodePoint(out, codePoint);
  return out;
}

bool IsHangul(char32_t codePoint) {
  return (codePoint >= 0xAC00 && codePoint <= 0xD7A3) ||  // syllables
         (codePoint >= 0x1100 && codePoint <= 0x11FF) ||  // conjoining jamo
         (codePoint >= 0x3130 && codePoint <= 0x318F) ||  // compatibility jamo
         (codePoint >= 0xA960 && codePoint <= 0xA97F) ||  // jamo extended-A
         (codePoint >= 0xD7B0 && codePoint <= 0xD7FF);    // jamo extended-B
}

// Each code point is tried against the last one written, so a syllable just made from a lead and a
// vowel can still take a trailing jamo. U+1112, U+1161, U+11AB: (18 * 21 + 0) * 28 added to 0xAC00
// gives U+D558, and the trail adds 4 for U+D55C.
std::u32string ComposeHangul(std::u32string_view codePoints) {
  // The arithmetic of the Unicode Standard, section 3.12.
  constexpr char32_t kSyllableBase = 0xAC00, kLeadBase = 0x1100, kVowelBase = 0x1161, kTrailBase = 0x11A7;
  constexpr char32_t kLeads = 19, kVowels = 21, kTrails = 28;
  std::u32string out;
  for (char32_t c : codePoints) {
    // Zero lies in neither range below, so the first code point is simply appended.
    const char32_t last = out.empty() ? 0 : out.back();
    if (last >= kLeadBase && last < kLeadBase + kLeads && c >= kVowelBase && c < kVowelBase + kVowels) {
      out.back() = kSyllableBase + ((last - kLeadBase) * kVowels + (c - kVowelBase)) * kTrails;
    } else if (last >= kSyllableBase && last < kSyllableBase + kLeads * kVowels * kTrails &&
               (last - kSyllableBase) % kTrails == 0 && c > kTrailBase && c < kTrailBase + kTrails) {
      // A remainder of zero means the syllable has no final consonant yet; a second trailing jamo
      // is therefore appended on its own.
      out.back() = last + (c - kTrailBase);
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace engine
