// Reading the rich-text tags of the game's texts into styled runs, and colours by name or hex.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/RichText.h"

namespace engine {

// Readable failure messages for runs and colours. They must sit in namespace engine for the test
// framework to find them, and are static so that no other test file can clash with them.
static void PrintTo(const Color& color, std::ostream* out) {
  *out << "rgba(" << int{color.r} << "," << int{color.g} << "," << int{color.b} << "," << int{color.a} << ")";
}
static void PrintTo(const TextRun& run, std::ostream* out) {
  *out << "{\"" << run.text << "\" ";
  PrintTo(run.color, out);
  *out << " " << run.size << "}";
}

namespace {

// Differs from the 20 and 40 used in the tags below, so a run's size shows whether a tag or the
// base applied.
constexpr int kBase = 30;
// Must stay white: the SameStyleJoinsTheRun row relies on <color=white> giving the same colour as
// untagged text, and would otherwise yield two runs.
const Color kBaseColor = Color::kWhite;
const Color kRed{255, 0, 0};
const Color kBlue{0, 0, 255};

// The runs are listed in text order with their final colour and size. No row expects an empty run,
// so empty text gives an empty list.
struct ParseCase {
  const char* name;
  std::string text;
  std::vector<TextRun> expected;
};
void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.name; }

class RichTextParsing : public testing::TestWithParam<ParseCase> {};

// Compares whole lists, so text split into more runs than its styles call for fails even when it
// reads the same.
TEST_P(RichTextParsing, SplitsIntoStyledRuns) {
  const ParseCase& c = GetParam();
  EXPECT_EQ(ParseRichText(c.text, kBaseColor, kBase), c.expected);
}

// Colour and size nest independently. With "<color=red><size=40>가</color>나</size>다" the colour
// ends first while size 40 goes on over "나". Closing an inner colour brings back the outer one, so
// "다" in NestedColors is red again. Neighbouring pieces that end up with equal style are joined.
// The hex alpha 80 is 128, and the stray byte FF turns into U+FFFD, written here as its three
// UTF-8 bytes.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextParsing,
    testing::Values(ParseCase{"Plain", "안녕하세요", {{"안녕하세요", kBaseColor, kBase}}},
                    ParseCase{"Empty", "", {}},
                    ParseCase{"NamedColor",
                              "<color=red>빨강</color> 보통",
                              {{"빨강", kRed, kBase}, {" 보통", kBaseColor, kBase}}},
                    ParseCase{"HexColor", "<color=#00ff00>초록</color>", {{"초록", Color(0, 255, 0), kBase}}},
                    ParseCase{"HexColorWithAlpha",
                              "<color=#FF000080>반투명</color>",
                              {{"반투명", Color(255, 0, 0, 128), kBase}}},
                    ParseCase{"Size",
                              "작게 <size=20>더 작게</size>",
                              {{"작게 ", kBaseColor, kBase}, {"더 작게", kBaseColor, 20}}},
                    ParseCase{"NestedColors",
                              "<color=red>가<color=blue>나</color>다</color>",
                              {{"가", kRed, kBase}, {"나", kBlue, kBase}, {"다", kRed, kBase}}},
                    ParseCase{"SizeInsideColor",
                              "<color=red>가<size=40>나</size></color>다",
                              {{"가", kRed, kBase}, {"나", kRed, 40}, {"다", kBaseColor, kBase}}},
                    ParseCase{"ClosedInOtherOrder",
                              "<color=red><size=40>가</color>나</size>다",
                              {{"가", kRed, 40}, {"나", kBaseColor, 40}, {"다", kBaseColor, kBase}}},
                    ParseCase{"OpenTagStylesTheRest", "<color=red>끝까지", {{"끝까지", kRed, kBase}}},
                    ParseCase{
                        "SameStyleJoinsTheRun", "<color=white>가</color>나", {{"가나", kBaseColor, kBase}}},
                    ParseCase{"TagAtTheVeryEnd", "가<color=red>", {{"가", kBaseColor, kBase}}},
                    ParseCase{"LineBreakKept",
                              "첫 줄\n<color=red>둘째</color>",
                              {{"첫 줄\n", kBaseColor, kBase}, {"둘째", kRed, kBase}}},
                    ParseCase{"InvalidBytesReplaced", "가\xFF", {{"가\xEF\xBF\xBD", kBaseColor, kBase}}}),
    [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

// A tag that cannot be read exactly stays in the text, brackets included, and changes no style.
// Its closing tag then has nothing to close and stays too, as with "reddish". In ExtraClose the
// first </size> ends size 20 and the second is printed at the base size. A lone "<" does not
// swallow a valid tag right behind it: "<<color=red>가" gives "<" in the base colour and then a red
// "가".
INSTANTIATE_TEST_SUITE_P(
    KeptAsText, RichTextParsing,
    testing::Values(ParseCase{"UnknownTag", "<b>굵게</b>", {{"<b>굵게</b>", kBaseColor, kBase}}},
                    ParseCase{"UnknownColorName",
                              "<color=reddish>가</color>",
                              {{"<color=reddish>가</color>", kBaseColor, kBase}}},
                    ParseCase{"ShortHex", "<color=#12345>가", {{"<color=#12345>가", kBaseColor, kBase}}},
                    ParseCase{"BadHexDigit", "<color=#GG0000>가", {{"<color=#GG0000>가", kBaseColor, kBase}}},
                    ParseCase{"SizeZero", "<size=0>가", {{"<size=0>가", kBaseColor, kBase}}},
                    ParseCase{"SizeNotANumber", "<size=big>가", {{"<size=big>가", kBaseColor, kBase}}},
                    ParseCase{"SizeWithFraction", "<size=2.5>가", {{"<size=2.5>가", kBaseColor, kBase}}},
                    ParseCase{"SpacesInTag", "<color = red>가", {{"<color = red>가", kBaseColor, kBase}}},
                    ParseCase{"CloseWithoutOpen", "가</color>나", {{"가</color>나", kBaseColor, kBase}}},
                    ParseCase{"ExtraClose",
                              "<size=20>가</size></size>",
                              {{"가", kBaseColor, 20}, {"</size>", kBaseColor, kBase}}},
                    ParseCase{"Comparison", "3 < 5 > 2", {{"3 < 5 > 2", kBaseColor, kBase}}},
                    ParseCase{"UnclosedAngle", "<color=red", {{"<color=red", kBaseColor, kBase}}},
                    ParseCase{
                        "AngleBeforeTag", "<<color=red>가", {{"<", kBaseColor, kBase}, {"가", kRed, kBase}}}),
    [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

// Stripping has to agree with the parser on what counts as a tag: <b> and a </color> without an
// opening tag remain, because the player sees them on screen. Line breaks are kept as well. The
// wrapping tests use the result as their reference text.
TEST(RichTextStripping, LeavesWhatThePlayerReads) {
  EXPECT_EQ(StripRichText("<color=red>빨강</color>과 <size=20>작게</size>"), "빨강과 작게");
  EXPECT_EQ(StripRichText("<color=#00000080><size=12>가</size></color>\n나"), "가\n나");
  EXPECT_EQ(StripRichText("<b>그대로</b> a</color>"), "<b>그대로</b> a</color>");
  EXPECT_EQ(StripRichText(""), "");
}

// An empty optional means the text is not a colour. That keeps a refusal apart from a valid black.
struct ColorCase {
  const char* name;
  std::string text;
  std::optional<Color> expected;
};
void PrintTo(const ColorCase& c, std::ostream* out) { *out << c.name; }

class ColorParsing : public testing::TestWithParam<ColorCase> {};

// Comparing the optionals covers both outcomes at once: whether the text was accepted and, if so,
// which colour came out.
TEST_P(ColorParsing, ReadsNamesAndHex) {
  const ColorCase& c = GetParam();
  EXPECT_EQ(ParseColor(c.text), c.expected);
}

// Names ignore case but are not trimmed, so "Orange" is read and "red " is refused. The name green
// means 0, 128, 0 and not the full 255. Hex needs the leading mark and takes six digits, or eight
// with alpha, in either letter case: "#1A2B3C4D" ends in alpha 4D, which is 77, while nine digits
// or none give no colour. With six digits the result equals a Color built from three components.
INSTANTIATE_TEST_SUITE_P(Colors, ColorParsing,
                         testing::Values(ColorCase{"Red", "red", Color(255, 0, 0)},
                                         ColorCase{"Grey", "grey", Color(128, 128, 128)},
                                         ColorCase{"GraySpelling", "gray", Color(128, 128, 128)},
                                         ColorCase{"AnyCase", "Orange", Color(255, 165, 0)},
                                         ColorCase{"DarkGreen", "green", Color(0, 128, 0)},
                                         ColorCase{"Cyan", "cyan", Color(0, 255, 255)},
                                         ColorCase{"Black", "black", Color::kBlack},
                                         ColorCase{"Hex", "#1A2b3C", Color(0x1A, 0x2B, 0x3C)},
                                         ColorCase{"HexAlpha", "#1A2B3C4D", Color(0x1A, 0x2B, 0x3C, 0x4D)},
                                         ColorCase{"HexWithoutMark", "1A2B3C", std::nullopt},
                                         ColorCase{"HexTooLong", "#1A2B3C4D5", std::nullopt},
                                         ColorCase{"MarkOnly", "#", std::nullopt},
                                         ColorCase{"Empty", "", std::nullopt},
                                         ColorCase{"TrailingSpace", "red ", std::nullopt}),
                         [](const testing::TestParamInfo<ColorCase>& info) { return info.param.name; });

}  // namespace
}  // namespace engine
