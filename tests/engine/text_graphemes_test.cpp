// Grapheme clusters and the character properties behind them: each boundary rule of the extended
// clusters on a small case, and the characters that show as nothing.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Graphemes.h"
#include "engine/core/UnicodeProperties.h"

namespace engine {
namespace {

// Splits UTF-32 strings into the units a reader takes for one character, and looks up the
// properties of single code points. Each row pairs a text with its expected clusters, which joined
// together give the text again, so nothing may be lost or added. One parameterized test runs the
// rows through GraphemeClusters; a separate test asks the property functions directly.
struct ClusterCase {
  const char* name;
  std::u32string text;
  std::vector<std::u32string> clusters;
};

void PrintTo(const ClusterCase& row, std::ostream* out) { *out << row.name; }

class Clusters : public ::testing::TestWithParam<ClusterCase> {};

TEST_P(Clusters, SplitWhereAReaderSeesANewCharacter) {
  const ClusterCase& row = GetParam();
  std::vector<std::u32string> found;
  // Each cluster arrives as a view and is copied into a string of its own, so the list can be
  // compared with the row's.
  for (std::u32string_view cluster : GraphemeClusters(row.text)) found.emplace_back(cluster);
  EXPECT_EQ(found, row.clusters);
}

// Regional indicators pair from the left, so three of them give one flag and a single left over. A
// zero-width joiner always stays with what stands before it, but holds the next emoji only if a
// pictograph came first; after the letter a, the girl starts a new cluster.
INSTANTIATE_TEST_SUITE_P(
    Rules, Clusters,
    ::testing::Values(
        ClusterCase{"Empty", U"", {}}, ClusterCase{"Syllables", U"한글", {U"한", U"글"}},
        ClusterCase{"CarriageReturnLineFeed", U"a\r\nb", {U"a", U"\r\n", U"b"}},
        ClusterCase{"ControlsStandAlone", U"a\u0301\n\u0301", {U"a\u0301", U"\n", U"\u0301"}},
        // 한 and 글 in conjoining jamo (L V T each), then a syllable with a trailing jamo added.
        ClusterCase{"ConjoiningJamo",
                    U"\u1112\u1161\u11AB\u1100\u1173\u11AF",
                    {U"\u1112\u1161\u11AB", U"\u1100\u1173\u11AF"}},
        ClusterCase{"LeadingJamoBeforeASyllable", U"\u1100가\u11A8", {U"\u1100가\u11A8"}},
        ClusterCase{"SyllableWithAFinalTakesNoVowel", U"각\u1161", {U"각", U"\u1161"}},
        ClusterCase{"MarksStackOnTheirLetter", U"e\u0323\u0302x", {U"e\u0323\u0302", U"x"}},
        ClusterCase{"NineAccents",
                    U"가\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301나",
                    {U"가\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301", U"나"}},
        ClusterCase{"LeadingMarkIsItsOwnCluster", U"\u0301a", {U"\u0301", U"a"}},
        ClusterCase{"SpacingMark", U"\u0915\u093F", {U"\u0915\u093F"}},
        ClusterCase{"Prepend", U"\u0600\u0661", {U"\u0600\u0661"}},
        ClusterCase{"EmojiJoinedByZeroWidthJoiner",
                    U"\U0001F469\u200D\U0001F467x",
                    {U"\U0001F469\u200D\U0001F467", U"x"}},
        ClusterCase{"JoinerWithoutPictographBreaks", U"a\u200D\U0001F467", {U"a\u200D", U"\U0001F467"}},
        ClusterCase{
            "FlagsPairUp", U"\U0001F1F0\U0001F1F7\U0001F1EF", {U"\U0001F1F0\U0001F1F7", U"\U0001F1EF"}}),
    [](const ::testing::TestParamInfo<ClusterCase>& info) { return std::string(info.param.name); });

TEST(UnicodeProperties, TellTheCharactersThatShowAsNothing) {
  for (char32_t c : {U'\u200B', U'\u200D', U'\uFEFF', U'\u2060', U'\u3164', U'\u115F', U'\u1160', U'\uFFA0',
                     U'\u00AD', U'\uFE0F', U'\U000E0041'}) {
    // The cast is needed because C++20 deletes the stream operator that would print a char32_t to
    // a narrow stream.
    EXPECT_TRUE(IsDefaultIgnorable(c)) << std::hex << uint32_t(c);
  }
  for (char32_t c : {U'가', U'a', U' ', U'\u0301', U'\u1100'}) EXPECT_FALSE(IsDefaultIgnorable(c));
  for (char32_t c : {U' ', U'\u00A0', U'\u2002', U'\u2003', U'\u200A', U'\u202F', U'\u3000'}) {
    EXPECT_TRUE(IsSpaceSeparator(c)) << std::hex << uint32_t(c);
  }
  // The zero-width space is a format character and the tab a control, so neither is a space
  // separator.
  for (char32_t c : {U'\u200B', U'\t', U'가'}) EXPECT_FALSE(IsSpaceSeparator(c));
  EXPECT_TRUE(IsMark(U'\u0301'));
  EXPECT_TRUE(IsMark(U'\u093F'));
  EXPECT_FALSE(IsMark(U'\u1161'));  // a vowel jamo builds a syllable; it marks nothing
  // Precomposed syllables come in groups of 28, the first of each having no final consonant. 가 is
  // at offset 0 from U+AC00, 각 at 1, and 힣, the last one, at 11171, which leaves 27 when divided
  // by 28.
  EXPECT_EQ(GraphemeBreakOf(U'가'), GraphemeBreak::LvSyllable);
  EXPECT_EQ(GraphemeBreakOf(U'각'), GraphemeBreak::LvtSyllable);
  EXPECT_EQ(GraphemeBreakOf(U'힣'), GraphemeBreak::LvtSyllable);
}

}  // namespace
}  // namespace engine
