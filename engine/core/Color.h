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

// The relative luminance of a colour's red, green and blue as the web's accessibility guidelines
// define it: each sRGB channel linearised, weighted 0.2126, 0.7152 and 0.0722; 0 is black, 1 white.
// The alpha is ignored: blend a see-through colour over what lies behind it first.
double RelativeLuminance(Color color);

// The contrast ratio (L1 + 0.05) / (L2 + 0.05) of the lighter colour L1 to the darker L2, from 1 (the
// same luminance) to 21 (black on white); the order of the two does not matter. The guidelines ask
// 4.5 for body text and 3 for large text.
double ContrastRatio(Color a, Color b);

// What is seen where `top`, with its alpha, is drawn over the opaque `bottom`: each channel mixed by
// top's alpha. The result is opaque.
Color BlendOver(Color top, Color bottom);

}  // namespace engine
