// An 8-bit RGBA colour, shared by images (tint) and text (rich-text colours). A plain value; the
// default is opaque white, the tint that leaves a sprite or a glyph as drawn.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Color {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  constexpr Color() = default;
  constexpr Color(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
      : r(red), g(green), b(blue), a(alpha) {}

  // 0xRRGGBBAA, the order colours are written in the data files.
  static constexpr Color FromRgba(uint32_t rgba) {
    return Color(static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16),
                 static_cast<uint8_t>(rgba >> 8), static_cast<uint8_t>(rgba));
  }
  constexpr Color WithAlpha(uint8_t alpha) const { return Color(r, g, b, alpha); }

  static const Color kWhite;
  static const Color kBlack;
  static const Color kClear;

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color Color::kWhite{255, 255, 255};
inline constexpr Color Color::kBlack{0, 0, 0};
inline constexpr Color Color::kClear{0, 0, 0, 0};

// Reads "#RRGGBB", "#RRGGBBAA" (hex digits in either case) or a colour name of the usual palette
// (red, blue, grey/gray, orange ..., in any letter case). Anything else gives nothing.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace engine
