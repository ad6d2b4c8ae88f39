/*
 * Turns authored colour text into RGBA values, and computes contrast and blending on such values.
 * Parsing takes either the hex path or a linear search of the name table. Contrast runs from
 * ContrastRatio through RelativeLuminance to LinearChannel, and blending mixes each channel in
 * integers.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

struct NamedColor {
  std::string_view name;
  uint32_t rgba;
};

// The palette the authored texts are written against, in web values. Writers should know that
// "green" is the dark web green (#008000); the pure green is "lime".
constexpr std::array kNamedColors{
    NamedColor{"aqua", 0x00FFFFFF},      NamedColor{"black", 0x000000FF},
    NamedColor{"blue", 0x0000FFFF},      NamedColor{"brown", 0xA52A2AFF},
    NamedColor{"cyan", 0x00FFFFFF},      NamedColor{"darkblue", 0x0000A0FF},
    NamedColor{"fuchsia", 0xFF00FFFF},   NamedColor{"gray", 0x808080FF},
    NamedColor{"green", 0x008000FF},     NamedColor{"grey", 0x808080FF},
    NamedColor{"lightblue", 0xADD8E6FF}, NamedColor{"lime", 0x00FF00FF},
    NamedColor{"magenta", 0xFF00FFFF},   NamedColor{"maroon", 0x800000FF},
    NamedColor{"navy", 0x000080FF},      NamedColor{"olive", 0x808000FF},
    NamedColor{"orange", 0xFFA500FF},    NamedColor{"pink", 0xFFC0CBFF},
    NamedColor{"purple", 0x800080FF},    NamedColor{"red", 0xFF0000FF},
    NamedColor{"silver", 0xC0C0C0FF},    NamedColor{"teal", 0x008080FF},
    NamedColor{"white", 0xFFFFFFFF},     NamedColor{"yellow", 0xFFFF00FF},
};

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// An 8-bit sRGB channel as linear light, 0 to 1.
double LinearChannel(uint8_t channel) {
  const double c = channel / 255.0;
  // Channels up to 10 (10 / 255 is about 0.039) take the straight piece near black, the rest the
  // power curve.
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

uint8_t MixChannel(uint8_t top, uint8_t bottom, uint8_t alpha) {
  // Adding 127 rounds to the nearest value instead of down: 1 over 0 at alpha 128 gives (128 +
  // 127) / 255 = 1, not 0.
  return static_cast<uint8_t>((top * alpha + bottom * (255 - alpha) + 127) / 255);
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.empty() && text.front() == '#') {
    const std::string_view hex = text.substr(1);
    // A leading '#' commits to hex, so a bad length never falls through to the names. At most
    // eight digits also means the value fits its 32 bits.
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    uint32_t value = 0;
    for (const char c : hex) {
      const int digit = HexValue(c);
      if (digit < 0) return std::nullopt;
      value = value << 4 | static_cast<uint32_t>(digit);
    }
    // Six digits carry no alpha, so they move up a byte and become opaque: "#FF8000" gives
    // 0xFF8000FF.
    return Color::FromRgba(hex.size() == 6 ? value << 8 | 0xFF : value);
  }
  for (const NamedColor& named : kNamedColors) {
    if (EqualsIgnoringAsciiCase(named.name, text)) return Color::FromRgba(named.rgba);
  }
  return std::nullopt;
}

double RelativeLuminance(Color color) {
  return 0.2126 * LinearChannel(color.r) + 0.7152 * LinearChannel(color.g) + 0.0722 * LinearChannel(color.b);
}

double ContrastRatio(Color a, Color b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  // The 0.05 keeps the divisor above zero: two blacks give 0.05 / 0.05 = 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Color BlendOver(Color top, Color bottom) {
  // The bottom's own alpha is ignored, and the omitted fourth argument defaults to 255.
  return Color(MixChannel(top.r, bottom.r, top.a), MixChannel(top.g, bottom.g, top.a),
               MixChannel(top.b, bottom.b, top.a));
}

}  // namespace engine
