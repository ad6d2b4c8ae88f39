#include "engine/core/FontCoverage.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

namespace engine {
namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;
// Format 12 groups are read one by one; a font claiming more than this is damaged (Unicode has fewer
// code points than that).
constexpr uint32_t kMaxGroups = 0x110000;

// Big-endian reads that fail instead of reading past the end of the file.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  bool Has(size_t offset, size_t length) const {
    return offset <= bytes_.size() && length <= bytes_.size() - offset;
  }
  std::optional<uint16_t> U16(size_t offset) const {
    if (!Has(offset, 2)) return std::nullopt;
    return static_cast<uint16_t>(Byte(offset) << 8 | Byte(offset + 1));
  }
  std::optional<uint32_t> U32(size_t offset) const {
    if (!Has(offset, 4)) return std::nullopt;
    return static_cast<uint32_t>(Byte(offset) << 24 | Byte(offset + 1) << 16 | Byte(offset + 2) << 8 |
                                 Byte(offset + 3));
  }

 private:
  uint32_t Byte(size_t offset) const { return static_cast<uint8_t>(bytes_[offset]); }

  std::string_view bytes_;
};

struct Table {
  size_t offset = 0;
  size_t length = 0;
};

std::optional<Table> FindTable(const Reader& font, std::string_view tag) {
  uint32_t wanted = 0;
  for (char c : tag) wanted = wanted << 8 | static_cast<uint8_t>(c);
  const std::optional<uint16_t> count = font.U16(4);
  if (!count) return std::nullopt;
  for (size_t i = 0; i < *count; ++i) {
    const size_t record = 12 + 16 * i;
    if (!font.Has(record, 16)) return std::nullopt;
    if (font.U32(record) != wanted) continue;
    const uint32_t offset = *font.U32(record + 8);
    const uint32_t length = *font.U32(record + 12);
    if (!font.Has(offset, length)) return std::nullopt;
    return Table{offset, length};
  }
  return std::nullopt;
}

// Adds one code point or a run of them, keeping the list in the order it was given.
void Add(std::vector<FontCoverage::Range>& ranges, char32_t first, char32_t last) {
  if (!ranges.empty() && ranges.back().last + 1 == first) {
    ranges.back().last = last;
  } else {
    ranges.push_back({first, last});
  }
}

// Format 4: segments of 16-bit code points, each mapped by a delta or through the glyph index array.
bool ReadFormat4(const Reader& font, size_t at, uint32_t glyphCount, std::vector<FontCoverage::Range>& out,
                 std::string& error) {
  const std::optional<uint16_t> segCountX2 = font.U16(at + 6);
  const std::optional<uint16_t> length = font.U16(at + 2);
  if (!segCountX2 || !length || *segCountX2 % 2 != 0 || !font.Has(at, *length)) {
    error = "the format 4 character map is damaged";
    return false;
  }
  const size_t segments = *segCountX2 / 2;
  const size_t ends = at + 14;
  const size_t starts = ends + 2 * segments + 2;
  const size_t deltas = starts + 2 * segments;
  const size_t rangeOffsets = deltas + 2 * segments;
  if (!font.Has(ends, 8 * segments + 2)) {
    error = "the format 4 character map is damaged";
    return false;
  }
  for (size_t s = 0; s < segments; ++s) {
    const uint16_t end = *font.U16(ends + 2 * s);
    const uint16_t start = *font.U16(starts + 2 * s);
    const uint16_t delta = *font.U16(deltas + 2 * s);
    const size_t rangeOffsetAt = rangeOffsets + 2 * s;
    const uint16_t rangeOffset = *font.U16(rangeOffsetAt);
    for (uint32_t c = start; c <= end && c != 0xFFFF; ++c) {
      uint32_t glyph = 0;
      if (rangeOffset == 0) {
        glyph = (c + delta) & 0xFFFF;
      } else {
        // The offset counts from where it is stored, in bytes, into the glyph index array after it.
        const std::optional<uint16_t> indexed = font.U16(rangeOffsetAt + rangeOffset + 2 * (c - start));
        if (!indexed) break;  // a segment pointing past the table maps nothing further
        glyph = *indexed == 0 ? 0 : (*indexed + delta) & 0xFFFF;
      }
      if (glyph != 0 && glyph < glyphCount) Add(out, static_cast<char32_t>(c), static_cast<char32_t>(c));
    }
  }
  return true;
}

// Format 12: groups of 32-bit code points mapped to consecutive glyphs.
bool ReadFormat12(const Reader& font, size_t at, uint32_t glyphCount, std::vector<FontCoverage::Range>& out,
                  std::string& error) {
  const std::optional<uint32_t> groups = font.U32(at + 12);
  if (!groups || *groups > kMaxGroups || !font.Has(at + 16, 12 * static_cast<size_t>(*groups))) {
    error = "the format 12 character map is damaged";
    return false;
  }
  for (size_t g = 0; g < *groups; ++g) {
    const size_t group = at + 16 + 12 * g;
    uint32_t first = *font.U32(group);
    const uint32_t last = std::min<uint32_t>(*font.U32(group + 4), kLastCodePoint);
    uint32_t glyph = *font.U32(group + 8);
    if (first > last) continue;
    // Glyph 0 is the missing-glyph box, and glyphs past the font's count do not exist.
    if (glyph == 0) {
      ++first;
      ++glyph;
    }
    if (first > last || glyph >= glyphCount) continue;
    const uint32_t drawable = std::min<uint32_t>(last, first + (glyphCount - 1 - glyph));
    Add(out, static_cast<char32_t>(first), static_cast<char32_t>(drawable));
  }
  return true;
}

}  // namespace

FontCoverage::FontCoverage(std::vector<Range> ranges) : ranges_(std::move(ranges)) {}

FontCoverage FontCoverage::FromRanges(std::vector<Range> ranges) {
  std::sort(ranges.begin(), ranges.end(), [](const Range& a, const Range& b) { return a.first < b.first; });
  std::vector<Range> merged;
  for (const Range& range : ranges) {
    if (range.first > range.last) continue;
    if (!merged.empty() && range.first <= merged.back().last + 1) {
      merged.back().last = std::max(merged.back().last, range.last);
    } else {
      merged.push_back(range);
    }
  }
  return FontCoverage(std::move(merged));
}

std::optional<FontCoverage> FontCoverage::FromFile(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) {
    error = "cannot open " + file.string();
    return std::nullopt;
  }
  // The font is several megabytes, read at every start: in one read of its known size, not character
  // by character into a growing string (which cost more than all the content loading).
  std::string bytes(static_cast<size_t>(std::max<std::streamoff>(0, in.tellg())), '\0');
  in.seekg(0);
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  std::optional<FontCoverage> coverage = FromBytes(bytes, error);
  if (!coverage) error = file.string() + ": " + error;
  return coverage;
}

std::optional<FontCoverage> FontCoverage::FromBytes(std::string_view bytes, std::string& error) {
  const Reader font(bytes);
  const std::optional<uint32_t> version = font.U32(0);
  if (!version || (*version != 0x00010000 && *version != 0x4F54544F /* 'OTTO' */ &&
                   *version != 0x74727565 /* 'true' */)) {
    error = "not a TrueType or OpenType font";
    return std::nullopt;
  }
  const std::optional<Table> maxp = FindTable(font, "maxp");
  const std::optional<Table> cmap = FindTable(font, "cmap");
  const std::optional<uint16_t> glyphCount = maxp ? font.U16(maxp->offset + 4) : std::nullopt;
  if (!cmap || !glyphCount) {
    error = "the font has no character map or no glyph count";
    return std::nullopt;
  }
  // Every read of the map stays inside its table, so a damaged subtable never reads a neighbour's bytes.
  const Reader map(bytes.substr(cmap->offset, cmap->length));
  const std::optional<uint16_t> subtables = map.U16(2);
  if (!subtables) {
    error = "the character map is damaged";
    return std::nullopt;
  }
  // The Unicode subtables: Windows full repertoire (3, 10) or Unicode (0, 4 or 6) in format 12, else
  // Windows BMP (3, 1) or Unicode (0, 0 to 3) in format 4, as a renderer picks them.
  std::optional<size_t> full;
  std::optional<size_t> basic;
  for (size_t i = 0; i < *subtables; ++i) {
    const size_t record = 4 + 8 * i;
    const std::optional<uint16_t> platform = map.U16(record);
    const std::optional<uint16_t> encoding = map.U16(record + 2);
    const std::optional<uint32_t> offset = map.U32(record + 4);
    if (!platform || !encoding || !offset) break;
    const std::optional<uint16_t> format = map.U16(*offset);
    if (!format) continue;
    const bool unicode = *platform == 0 || (*platform == 3 && (*encoding == 1 || *encoding == 10));
    if (!unicode) continue;
    if (*format == 12 && !full) full = *offset;
    if (*format == 4 && !basic) basic = *offset;
  }
  std::vector<Range> ranges;
  if (full) {
    if (!ReadFormat12(map, *full, *glyphCount, ranges, error)) return std::nullopt;
  } else if (basic) {
    if (!ReadFormat4(map, *basic, *glyphCount, ranges, error)) return std::nullopt;
  } else {
    error = "the font has no Unicode character map of format 4 or 12";
    return std::nullopt;
  }
  return FromRanges(std::move(ranges));
}

bool FontCoverage::Covers(char32_t codePoint) const {
  auto after = std::upper_bound(ranges_.begin(), ranges_.end(), codePoint,
                                [](char32_t c, const Range& range) { return c < range.first; });
  return after != ranges_.begin() && codePoint <= std::prev(after)->last;
}

}  // namespace engine
