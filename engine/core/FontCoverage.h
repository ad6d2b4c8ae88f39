// Which code points a TrueType or OpenType font has a glyph for, read from the font file's character map
// (the 'cmap' table: its Unicode subtable of format 12, else of format 4) and its glyph count ('maxp').
// It answers what the window's renderer can draw without drawing anything, so a rule such as the
// teacher's name can refuse a character the game's font would show as an empty box, headless or in a
// window alike. A value built once from the font file and then only read; the session owns the game's.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FontCoverage {
 public:
  struct Range {
    char32_t first;
    char32_t last;
  };

  // Reads the font's bytes; on a missing, damaged or unsupported file returns nothing and says why in
  // `error`.
  static std::optional<FontCoverage> FromFile(const std::filesystem::path& file, std::string& error);
  static std::optional<FontCoverage> FromBytes(std::string_view bytes, std::string& error);
  // The font for a test or a tool that knows the ranges already.
  static FontCoverage FromRanges(std::vector<Range> ranges);

  // Whether the font maps the code point to a real glyph (not the missing-glyph box, glyph 0).
  bool Covers(char32_t codePoint) const;
  // Sorted, disjoint and not touching one another.
  const std::vector<Range>& Ranges() const { return ranges_; }

 private:
  explicit FontCoverage(std::vector<Range> ranges);

  std::vector<Range> ranges_;
};

}  // namespace engine
