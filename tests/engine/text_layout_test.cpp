// Laying Korean text out in a box: where lines break, how they are aligned and sized, and the
// deterministic metrics of headless runs that the expectations below are computed with.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Utf8.h"
#include "engine/platform/ApproxFontMetrics.h"
#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

// At size 20 the headless metrics give: Hangul 20, ASCII letters and digits 11, space 6,
// other punctuation 12, line height 25.
constexpr int kSize = 20;

// The share is the advance divided by the font size, so one row holds for any size: 0.55 is 22 at
// size 40 and 11 at size 20.
struct AdvanceCase {
  const char* name;
  char32_t codePoint;
  float share;
};
void PrintTo(const AdvanceCase& c, std::ostream* out) { *out << c.name; }

class ApproxMetrics : public testing::TestWithParam<AdvanceCase> {};

TEST_P(ApproxMetrics, AdvancesByKind) {
  const AdvanceCase& c = GetParam();
  const ApproxFontMetrics metrics;
  EXPECT_FLOAT_EQ(metrics.Advance(c.codePoint, 40), c.share * 40);
}

INSTANTIATE_TEST_SUITE_P(
    CodePoints, ApproxMetrics,
    testing::Values(AdvanceCase{"HangulSyllable", U'가', 1.0f}, AdvanceCase{"CompatibilityJamo", U'ㅋ', 1.0f},
                    AdvanceCase{"Ideograph", U'漢', 1.0f}, AdvanceCase{"CornerBracket", U'」', 1.0f},
                    AdvanceCase{"FullwidthLetter", U'Ａ', 1.0f}, AdvanceCase{"Emoji", U'😀', 1.0f},
                    AdvanceCase{"AsciiLetter", U'W', 0.55f}, AdvanceCase{"AsciiDigit", U'7', 0.55f},
                    AdvanceCase{"Space", U' ', 0.3f}, AdvanceCase{"Period", U'.', 0.6f},
                    AdvanceCase{"AccentedLetter", U'é', 0.6f}),
    [](const testing::TestParamInfo<AdvanceCase>& info) { return info.param.name; });

// The factor is 1.25: 20 gives 25 and 48 gives 60. The line tops and heights expected further down
// rest on it.
TEST(ApproxMetricsLines, LineHeightIsAQuarterMoreThanTheSize) {
  EXPECT_FLOAT_EQ(ApproxFontMetrics().LineHeight(20), 25.0f);
  EXPECT_FLOAT_EQ(ApproxFontMetrics().LineHeight(48), 60.0f);
}

// Joins the runs in stored order and drops their style, so wrapping can be compared as text alone
// however many runs a line has.
std::string LineText(const TextLine& line) {
  std::string text;
  for (const GlyphRun& run : line.runs) text += run.text;
  return text;
}

std::vector<std::string> LineTexts(const TextLayout& layout) {
  std::vector<std::string> texts;
  for (const TextLine& line : layout.lines) texts.push_back(LineText(line));
  return texts;
}

// Leaves the other options at their defaults. Tests that need wrapping off, an alignment, a
// spacing or a height limit change that one field on the returned copy.
TextLayoutOptions Box(float width) {
  TextLayoutOptions options;
  options.width = width;
  options.baseSize = kSize;
  return options;
}

// The expected lines depend on the advances noted at the top, so changing a width, a text or those
// metrics means adding the sums up again.
struct WrapCase {
  const char* name;
  std::string text;
  float width;
  std::vector<std::string> lines;
};
void PrintTo(const WrapCase& c, std::ostream* out) { *out << c.name; }

class Wrapping : public testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksLinesAsKoreanIsSet) {
  const WrapCase& c = GetParam();
  const TextLayout layout = LayOutRichText(c.text, ApproxFontMetrics(), Box(c.width));
  EXPECT_EQ(LineTexts(layout), c.lines);
}

// A line may fill the box exactly: four syllables are 80 wide and fit in 80. A word too long for
// any line first moves to a fresh line and is then cut, so in a box of 90 "가나다라마바사" becomes 80 and
// 60 wide below "나". A box of 10 still gets one syllable on each line, as otherwise the layout
// could not advance.
INSTANTIATE_TEST_SUITE_P(
    Words, Wrapping,
    testing::Values(
        // 오늘은 학교에 = 60 + 6 + 60 = 126; one more word would need 152.
        WrapCase{"SentenceAtSpaces", "오늘은 학교에 가는 날입니다", 140, {"오늘은 학교에", "가는 날입니다"}},
        WrapCase{"FitsExactly", "가나다라", 80, {"가나다라"}},
        WrapCase{"AllOnOneLine", "가나 다라", 500, {"가나 다라"}},
        WrapCase{"MixedScripts", "Level 10 달성!", 90, {"Level 10", "달성!"}},
        WrapCase{
            "LongWordBreaksBetweenSyllables", "가나다라마바사아자차", 90, {"가나다라", "마바사아", "자차"}},
        WrapCase{"LongWordMovesDownBeforeBreaking", "나 가나다라마바사", 90, {"나", "가나다라", "마바사"}},
        WrapCase{"BoxNarrowerThanOneSyllable", "가나", 10, {"가", "나"}},
        WrapCase{"SpacesAtTheBreakAreDropped", "가나     다라", 50, {"가나", "다라"}},
        WrapCase{"TrailingSpacesNeverOverflow", "가나다라      ", 80, {"가나다라"}}),
    [](const testing::TestParamInfo<WrapCase>& info) { return info.param.name; });

// Closing marks may not start a line, so the character before them goes down too. "가나다!!!" is 60 +
// 36 = 96 wide in a box of 70, which leaves "가나" above and puts "다!!!", 56 wide, below. Where an
// earlier space offers a break, the whole word moves: "오늘은 학교에" is exactly 126, and the period
// would make it 138. Eight periods at 12 each break after three, since 36 fits in 40 and 48 does
// not.
INSTANTIATE_TEST_SUITE_P(ClosingPunctuation, Wrapping,
                         testing::Values(
                             // "가나다라" fills the line; the period takes the last syllable down with it.
                             WrapCase{"PeriodTakesASyllableAlong", "가나다라.", 80, {"가나다", "라."}},
                             WrapCase{
                                 "PeriodMovesTheWholeWord", "오늘은 학교에.", 126, {"오늘은", "학교에."}},
                             WrapCase{"ExclamationsStayTogether", "가나다!!!", 70, {"가나", "다!!!"}},
                             WrapCase{"CommaNotAtLineStart", "가나다라, 마바", 80, {"가나다", "라, 마바"}},
                             WrapCase{"ClosingBracket", "「가나다라」", 100, {"「가나다", "라」"}},
                             WrapCase{"Ellipsis", "가나다라…", 80, {"가나다", "라…"}},
                             // A word after a space that opens with a tilde is split after the tilde instead.
                             WrapCase{"TildeAfterSpace", "가나다 ~하하하", 100, {"가나다 ~하", "하하"}},
                             // Nothing but punctuation: there is no better place, so it breaks where it must.
                             WrapCase{"OnlyPunctuation", "........", 40, {"...", "...", ".."}}),
                         [](const testing::TestParamInfo<WrapCase>& info) { return info.param.name; });

// Each break opens a line even if nothing follows, so a lone "\n" gives two empty lines, and
// "\r\n" counts as one break. Spaces after an explicit break are kept as indentation, whereas
// spaces at a wrapped break are dropped.
INSTANTIATE_TEST_SUITE_P(
    LineBreaks, Wrapping,
    testing::Values(WrapCase{"Explicit", "첫째\n둘째", 500, {"첫째", "둘째"}},
                    WrapCase{"EmptyLineBetween", "첫째\n\n셋째", 500, {"첫째", "", "셋째"}},
                    WrapCase{"TrailingBreakOpensALine", "끝\n", 500, {"끝", ""}},
                    WrapCase{"OnlyABreak", "\n", 500, {"", ""}},
                    WrapCase{"WindowsBreak", "가\r\n나", 500, {"가", "나"}},
                    WrapCase{"LeadingSpacesKeptAfterBreak", "가\n  나", 500, {"가", "  나"}},
                    WrapCase{"BreakInsideTags", "<color=red>가\n나</color>", 500, {"가", "나"}},
                    WrapCase{"BreakAndWrap", "가나 다라\n마", 50, {"가나", "다라", "마"}}),
    [](const testing::TestParamInfo<WrapCase>& info) { return info.param.name; });

// Checks rules that hold at any width instead of listing lines: no character is lost, doubled or
// moved, and a line is too wide only when it cannot be cut further.
TEST(TextLayoutWrapping, KeepsEveryCharacterInOrder) {
  const std::string texts[] = {"선생님, 오늘 3교시는 체육입니다! 운동장으로 나오세요.",
                               "가나다라마바사아자차카타파하 「인용」 …그리고~ 끝!",
                               "<color=red>빨간</color> <size=30>큰 글씨</size>와 작은 글씨"};
  for (const std::string& text : texts) {
    const std::string plain = StripRichText(text);
    std::string expected;
    // Spaces are left out on both sides because the number dropped depends on where the lines
    // wrap. Going byte by byte is fine in UTF-8, where no byte of a longer character equals a
    // space.
    for (const char c : plain) {
      if (c != ' ') expected += c;
    }
    // Widths run from 15 to 393. The smallest is below the 20 of one Hangul syllable, which forces
    // lines that overflow.
    for (float width = 15; width < 400; width += 7) {
      const TextLayout layout = LayOutRichText(text, ApproxFontMetrics(), Box(width));
      std::string joined;
      for (const TextLine& line : layout.lines) {
        for (const char c : LineText(line)) {
          if (c != ' ') joined += c;
        }
        // A line may be wider than the box only when it holds a single character.
        if (line.width > width) {
          // Counts code points, not bytes, since one Hangul syllable takes three bytes in UTF-8.
          EXPECT_EQ(CodePointCount(LineText(line)), 1u) << text << " at " << width;
        }
      }
      EXPECT_EQ(joined, expected) << text << " at " << width;
    }
  }
}

TEST(TextLayoutWrapping, WrappingOffKeepsOneLinePerBreak) {
  TextLayoutOptions options = Box(30);
  options.wrap = false;
  const TextLayout layout = LayOutRichText("가나다라 마바사\n아자", ApproxFontMetrics(), options);
  EXPECT_EQ(LineTexts(layout), (std::vector<std::string>{"가나다라 마바사", "아자"}));
  // The layout's width is that of its widest line, 80 + 6 + 60 = 146, even though the box is 30.
  EXPECT_FLOAT_EQ(layout.width, 146);
}

struct AlignCase {
  const char* name;
  HorizontalAlignment alignment;
  float shortLineX;  // "가나", 40 wide
  float longLineX;   // "가나다라", 80 wide
};
void PrintTo(const AlignCase& c, std::ostream* out) { *out << c.name; }

class Alignment : public testing::TestWithParam<AlignCase> {};

// Each line is placed on its own, so the short and the long line get different offsets in the same
// box of 200.
TEST_P(Alignment, OffsetsEachLineByItsOwnWidth) {
  const AlignCase& c = GetParam();
  TextLayoutOptions options = Box(200);
  options.alignment = c.alignment;
  // Trailing spaces take no room, so they do not push a right-aligned line to the left.
  const TextLayout layout = LayOutRichText("가나   \n가나다라", ApproxFontMetrics(), options);
  // Stops the test here if the count is wrong, as the indexing below would otherwise run past the
  // vector.
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_FLOAT_EQ(layout.lines[0].width, 40);
  EXPECT_FLOAT_EQ(layout.lines[0].runs.at(0).x, c.shortLineX);
  EXPECT_FLOAT_EQ(layout.lines[1].runs.at(0).x, c.longLineX);
}

// The offsets are the free space, halved for Center: (200 - 40) / 2 = 80 and (200 - 80) / 2 = 60.
// Right uses all of it, 160 and 120.
INSTANTIATE_TEST_SUITE_P(Boxes, Alignment,
                         testing::Values(AlignCase{"Left", HorizontalAlignment::Left, 0, 0},
                                         AlignCase{"Center", HorizontalAlignment::Center, 80, 60},
                                         AlignCase{"Right", HorizontalAlignment::Right, 160, 120}),
                         [](const testing::TestParamInfo<AlignCase>& info) { return info.param.name; });

// Each run starts where the one before it ends: 11 for the letter, then 40 for two syllables, so
// the third starts at 51. The space after the closing tag belongs to that third run, which adds 6
// + 20 and makes 77.
TEST(TextLayoutRuns, PlacesStyledRunsSideBySide) {
  const TextLayout layout = LayOutRichText("A<color=red>빨강</color> 끝", ApproxFontMetrics(), Box(500));
  ASSERT_EQ(layout.lines.size(), 1u);
  const std::vector<GlyphRun>& runs = layout.lines[0].runs;
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].text, "A");
  EXPECT_FLOAT_EQ(runs[0].width, 11);
  EXPECT_EQ(runs[1].text, "빨강");
  EXPECT_EQ(runs[1].color, Color(255, 0, 0));
  EXPECT_FLOAT_EQ(runs[1].x, 11);
  EXPECT_FLOAT_EQ(runs[1].width, 40);
  EXPECT_EQ(runs[2].text, " 끝");
  EXPECT_FLOAT_EQ(runs[2].x, 51);
  EXPECT_FLOAT_EQ(layout.width, 77);
  EXPECT_FLOAT_EQ(layout.height, 25);
}

// The text is 86 wide in a box of 50, so it breaks at the space inside the tag. Run positions
// count from the start of their own line, hence 0 on both.
TEST(TextLayoutRuns, ARunSplitByWrappingKeepsItsStyleOnBothLines) {
  const TextLayout layout = LayOutRichText("<color=blue>가나 다라</color>", ApproxFontMetrics(), Box(50));
  ASSERT_EQ(layout.lines.size(), 2u);
  for (const TextLine& line : layout.lines) {
    ASSERT_EQ(line.runs.size(), 1u);
    EXPECT_EQ(line.runs[0].color, Color(0, 0, 255));
    EXPECT_FLOAT_EQ(line.runs[0].x, 0);
  }
  EXPECT_EQ(layout.lines[1].runs[0].text, "다라");
}

TEST(TextLayoutLines, MixedSizesShareOneBaselineAndTheTallestHeight) {
  const TextLayout layout = LayOutRichText("<size=40>큰</size>작\n다음", ApproxFontMetrics(), Box(500));
  ASSERT_EQ(layout.lines.size(), 2u);
  const TextLine& first = layout.lines[0];
  EXPECT_FLOAT_EQ(first.height, 50);
  ASSERT_EQ(first.runs.size(), 2u);
  EXPECT_EQ(first.runs[0].size, 40);
  EXPECT_EQ(first.runs[1].size, kSize);
  EXPECT_FLOAT_EQ(first.runs[0].baselineY, first.baselineY);
  EXPECT_FLOAT_EQ(first.runs[1].baselineY, first.baselineY);
  // The baseline need only lie inside the line, so the test does not fix how the height is divided
  // above and below it.
  EXPECT_GT(first.baselineY, 0);
  EXPECT_LT(first.baselineY, first.height);
  EXPECT_FLOAT_EQ(first.runs[1].x, 40);
  EXPECT_FLOAT_EQ(layout.lines[1].top, 50);
  EXPECT_FLOAT_EQ(layout.lines[1].height, 25);
  EXPECT_FLOAT_EQ(layout.height, 75);
}

// The first break ends the line of "가" and the second makes the empty line, 50 high at size 40.
// The third line starting at 75 means the first stayed at 25: a large break after text does not
// raise that line.
TEST(TextLayoutLines, AnEmptyLineTakesTheHeightOfItsBreak) {
  const TextLayout layout = LayOutRichText("가<size=40>\n\n</size>나", ApproxFontMetrics(), Box(500));
  ASSERT_EQ(layout.lines.size(), 3u);
  EXPECT_TRUE(layout.lines[1].runs.empty());
  EXPECT_FLOAT_EQ(layout.lines[1].height, 50);
  EXPECT_FLOAT_EQ(layout.lines[2].top, 75);
}

// The factor scales the step from one top to the next, 25 * 1.5 = 37.5. The last line adds its
// plain height, so the total is 75 + 25 = 100 and not 112.5.
TEST(TextLayoutLines, LineSpacingMovesLaterLinesDown) {
  TextLayoutOptions options = Box(500);
  options.lineSpacing = 1.5f;
  const TextLayout layout = LayOutRichText("가\n나\n다", ApproxFontMetrics(), options);
  ASSERT_EQ(layout.lines.size(), 3u);
  EXPECT_FLOAT_EQ(layout.lines[1].top, 37.5f);
  EXPECT_FLOAT_EQ(layout.lines[2].top, 75);
  EXPECT_FLOAT_EQ(layout.height, 100);
}

// Three lines need 75, so a limit of 60 leaves two. The height reported is that of the lines kept,
// 50, not the limit.
TEST(TextLayoutLines, MaxHeightDropsLinesThatDoNotFit) {
  TextLayoutOptions options = Box(500);
  options.maxHeight = 60;
  const TextLayout layout = LayOutRichText("가\n나\n다", ApproxFontMetrics(), options);
  EXPECT_EQ(LineTexts(layout), (std::vector<std::string>{"가", "나"}));
  EXPECT_TRUE(layout.truncated);
  EXPECT_FLOAT_EQ(layout.height, 50);

  // The limit is inclusive: lines that fill it exactly all stay and the layout is not marked as
  // truncated.
  options.maxHeight = 75;
  const TextLayout exact = LayOutRichText("가\n나\n다", ApproxFontMetrics(), options);
  EXPECT_EQ(exact.lines.size(), 3u);
  EXPECT_FALSE(exact.truncated);
}

// Differs from a lone line break, which gives two empty lines.
TEST(TextLayoutLines, EmptyTextHasNoLines) {
  const TextLayout layout = LayOutRichText("", ApproxFontMetrics(), Box(100));
  EXPECT_TRUE(layout.lines.empty());
  EXPECT_FLOAT_EQ(layout.width, 0);
  EXPECT_FLOAT_EQ(layout.height, 0);
}

}  // namespace
}  // namespace engine
