// What a font can draw, read from its character map: the game's own font (and, where the window
// backend is built, the same answers as SDL_ttf gives for every code point), small fonts made here for
// the map formats and their corner cases, and damaged files.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/FontCoverage.h"

#ifdef CHALKBLOOM_WITH_SDL
#include <SDL_ttf.h>
#endif

namespace engine {
namespace {

const std::filesystem::path kGameFont =
    std::filesystem::path(CHALKBLOOM_SOURCE_DIR) / "assets/fonts/NanumGothic.ttf";

std::string U16(uint32_t v) { return {static_cast<char>(v >> 8 & 0xFF), static_cast<char>(v & 0xFF)}; }
std::string U32(uint32_t v) { return U16(v >> 16) + U16(v & 0xFFFF); }

// A font file of the given tables (tag, contents), with an offset table a reader can walk.
std::string Sfnt(const std::vector<std::pair<std::string, std::string>>& tables,
                 uint32_t version = 0x00010000) {
  std::string head = U32(version) + U16(static_cast<uint32_t>(tables.size())) + U16(0) + U16(0) + U16(0);
  std::string body;
  size_t offset = 12 + 16 * tables.size();
  for (const auto& [tag, data] : tables) {
    head += tag + U32(0) + U32(static_cast<uint32_t>(offset + body.size())) +
            U32(static_cast<uint32_t>(data.size()));
    body += data;
  }
  return head + body;
}

std::string Maxp(uint32_t glyphs) { return U32(0x00005000) + U16(glyphs); }

// A cmap with one subtable under (platform, encoding).
std::string Cmap(uint32_t platform, uint32_t encoding, const std::string& subtable) {
  return U16(0) + U16(1) + U16(platform) + U16(encoding) + U32(12) + subtable;
}

struct Segment {
  uint16_t start;
  uint16_t end;
  uint16_t delta;
  std::vector<uint16_t> glyphs;  // empty: mapped by the delta alone
};

std::string Format4(const std::vector<Segment>& segments) {
  std::string ends, starts, deltas, offsets, glyphArray;
  const size_t count = segments.size();
  size_t glyphIndex = 0;
  for (size_t i = 0; i < count; ++i) {
    const Segment& s = segments[i];
    ends += U16(s.end);
    starts += U16(s.start);
    deltas += U16(s.delta);
    // From this segment's offset entry to its first glyph in the array that follows all the entries.
    offsets += U16(s.glyphs.empty() ? 0 : static_cast<uint32_t>(2 * (count - i) + 2 * glyphIndex));
    for (uint16_t glyph : s.glyphs) glyphArray += U16(glyph);
    glyphIndex += s.glyphs.size();
  }
  const std::string rest =
      U16(2 * count) + U16(0) + U16(0) + U16(0) + ends + U16(0) + starts + deltas + offsets + glyphArray;
  return U16(4) + U16(static_cast<uint32_t>(4 + rest.size())) + U16(0) + rest;
}

struct Group {
  uint32_t first;
  uint32_t last;
  uint32_t glyph;
};

std::string Format12(const std::vector<Group>& groups) {
  std::string data;
  for (const Group& g : groups) data += U32(g.first) + U32(g.last) + U32(g.glyph);
  return U16(12) + U16(0) + U32(static_cast<uint32_t>(16 + data.size())) + U32(0) +
         U32(static_cast<uint32_t>(groups.size())) + data;
}

struct MadeFont {
  const char* name;
  std::string bytes;
  std::vector<char32_t> covered;
  std::vector<char32_t> missing;
};

void PrintTo(const MadeFont& row, std::ostream* out) { *out << row.name; }

class MadeFonts : public ::testing::TestWithParam<MadeFont> {};

TEST_P(MadeFonts, CoverWhatTheirMapGivesARealGlyph) {
  const MadeFont& row = GetParam();
  std::string error;
  const std::optional<FontCoverage> coverage = FontCoverage::FromBytes(row.bytes, error);
  ASSERT_TRUE(coverage.has_value()) << error;
  for (char32_t c : row.covered) EXPECT_TRUE(coverage->Covers(c)) << std::hex << uint32_t(c);
  for (char32_t c : row.missing) EXPECT_FALSE(coverage->Covers(c)) << std::hex << uint32_t(c);
}

// 'A' to 'C' by a delta onto glyphs 1 to 3; U+3131 to U+3133 through the glyph array onto 4, none, 5.
const std::vector<Segment> kSegments = {
    {0x41, 0x43, static_cast<uint16_t>(-0x40), {}},
    {0x3131, 0x3133, 0, {4, 0, 5}},
    {0xFFFF, 0xFFFF, 1, {}},
};

INSTANTIATE_TEST_SUITE_P(
    Maps, MadeFonts,
    ::testing::Values(
        MadeFont{"Format4DeltaAndGlyphArray",
                 Sfnt({{"cmap", Cmap(3, 1, Format4(kSegments))}, {"maxp", Maxp(6)}}),
                 {U'A', U'B', U'C', 0x3131, 0x3133},
                 {U'@', U'D', 0x3132, 0x3134, 0xFFFF}},
        // A glyph past the font's glyph count does not exist, whatever the map says.
        MadeFont{"Format4GlyphPastTheCount",
                 Sfnt({{"cmap", Cmap(3, 1, Format4(kSegments))}, {"maxp", Maxp(5)}}),
                 {U'A', 0x3131},
                 {0x3133}},
        MadeFont{"Format4UnderTheUnicodePlatform",
                 Sfnt({{"maxp", Maxp(6)}, {"cmap", Cmap(0, 3, Format4(kSegments))}}),
                 {U'A', 0x3131},
                 {0x3132}},
        // A group starting at glyph 0 starts with the missing-glyph box; the count cuts the other.
        MadeFont{"Format12GroupsBeyondTheBasicPlane",
                 Sfnt({{"cmap", Cmap(3, 10, Format12({{0x10, 0x12, 0}, {0x1F600, 0x1F602, 7}}))},
                       {"maxp", Maxp(9)}}),
                 {0x11, 0x12, 0x1F600, 0x1F601},
                 {0x10, 0x13, 0x1F602, 0x1F5FF}}),
    [](const ::testing::TestParamInfo<MadeFont>& info) { return std::string(info.param.name); });

struct BrokenFont {
  const char* name;
  std::string bytes;
};

void PrintTo(const BrokenFont& row, std::ostream* out) { *out << row.name; }

class BrokenFonts : public ::testing::TestWithParam<BrokenFont> {};

TEST_P(BrokenFonts, AreRefusedWithAReason) {
  std::string error;
  EXPECT_FALSE(FontCoverage::FromBytes(GetParam().bytes, error).has_value());
  EXPECT_FALSE(error.empty());
}

const std::string kGood = Sfnt({{"cmap", Cmap(3, 1, Format4(kSegments))}, {"maxp", Maxp(6)}});

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenFonts,
    ::testing::Values(
        BrokenFont{"Empty", ""}, BrokenFont{"NotAFont", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>"},
        BrokenFont{"CutShort", kGood.substr(0, kGood.size() - 20)},
        BrokenFont{"NoCharacterMap", Sfnt({{"maxp", Maxp(6)}})},
        BrokenFont{"OnlyAMacintoshMap", Sfnt({{"cmap", Cmap(1, 0, Format4(kSegments))}, {"maxp", Maxp(6)}})},
        BrokenFont{"GroupsPastTheEnd",
                   Sfnt({{"cmap", Cmap(3, 10, Format12({{0x41, 0x42, 1}}).substr(0, 20) + U32(0))},
                         {"maxp", Maxp(6)}})}),
    [](const ::testing::TestParamInfo<BrokenFont>& info) { return std::string(info.param.name); });

TEST(GameFont, CoversKoreanAndLatinButNoCombiningOrZeroWidthCharacters) {
  std::string error;
  const std::optional<FontCoverage> font = FontCoverage::FromFile(kGameFont, error);
  ASSERT_TRUE(font.has_value()) << error;
  for (char32_t c : {U'가', U'힣', U'A', U'z', U'ㄱ', U'ᄀ', U'ᅡ', U'ᆨ', U'漢', U'\u3000', U'\u00A0'}) {
    EXPECT_TRUE(font->Covers(c)) << std::hex << uint32_t(c);
  }
  // The Hangul filler has a glyph, a blank one: the font alone does not keep it out of a name.
  EXPECT_TRUE(font->Covers(U'\u3164'));
  for (char32_t c : {U'\u0301', U'\u200B', U'\uFEFF', U'\u2060', U'\u2002', U'\uFFA0', U'\U0001F600', U'م'}) {
    EXPECT_FALSE(font->Covers(c)) << std::hex << uint32_t(c);
  }
  std::string missing;
  EXPECT_FALSE(FontCoverage::FromFile(kGameFont.parent_path() / "NoSuchFont.ttf", missing).has_value());
  EXPECT_NE(missing.find("NoSuchFont.ttf"), std::string::npos);
}

#ifdef CHALKBLOOM_WITH_SDL
// The window draws with SDL_ttf: for every code point it must say what the character map says, or a
// name the rule took would show boxes (or one it refused would have drawn fine).
TEST(GameFont, AgreesWithTheWindowsRendererOnEveryCodePoint) {
  std::string error;
  const std::optional<FontCoverage> font = FontCoverage::FromFile(kGameFont, error);
  ASSERT_TRUE(font.has_value()) << error;
  ASSERT_EQ(TTF_Init(), 0);
  TTF_Font* opened = TTF_OpenFont(kGameFont.string().c_str(), 20);
  ASSERT_NE(opened, nullptr);
  int disagreements = 0;
  for (uint32_t c = 1; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const bool sdl = TTF_GlyphIsProvided32(opened, c) != 0;
    if (sdl != font->Covers(c) && ++disagreements <= 5) {
      ADD_FAILURE() << std::hex << "U+" << c << ": SDL_ttf " << sdl << ", the character map " << !sdl;
    }
  }
  EXPECT_EQ(disagreements, 0);
  TTF_CloseFont(opened);
  TTF_Quit();
}
#endif

}  // namespace
}  // namespace engine
