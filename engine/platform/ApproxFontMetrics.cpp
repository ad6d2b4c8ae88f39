#include "engine/platform/ApproxFontMetrics.h"

#include "engine/core/Utf8.h"

namespace engine {
namespace {

constexpr float kWideShare = 1.0f;
constexpr float kAlphanumericShare = 0.55f;
constexpr float kSpaceShare = 0.3f;
constexpr float kOtherShare = 0.6f;
constexpr float kLineHeightShare = 1.25f;

// The blocks a real font draws a full em wide: CJK symbols and punctuation (with 「」 and the
// ideographic space), kana, CJK ideographs, fullwidth forms and the emoji planes.
bool IsWide(char32_t codePoint) {
  struct Range {
    char32_t first;
    char32_t last;
  };
  constexpr Range kWideRanges[] = {
      {0x2E80, 0x303E}, {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},
      {0xA000, 0xA4CF}, {0xF900, 0xFAFF},   {0xFE30, 0xFE4F},   {0xFF00, 0xFF60},
      {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x3FFFD},
  };
  if (IsHangul(codePoint)) return true;
  for (const Range& range : kWideRanges) {
    if (codePoint >= range.first && codePoint <= range.last) return true;
  }
  return false;
}

bool IsAsciiAlphanumeric(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

}  // namespace

float ApproxFontMetrics::Advance(char32_t codePoint, int size) const {
  float share = kOtherShare;
  if (codePoint == U' ') {
    share = kSpaceShare;
  } else if (IsAsciiAlphanumeric(codePoint)) {
    share = kAlphanumericShare;
  } else if (IsWide(codePoint)) {
    share = kWideShare;
  }
  return share * static_cast<float>(size);
}

float ApproxFontMetrics::LineHeight(int size) const { return kLineHeightShare * static_cast<float>(size); }

}  // namespace engine
