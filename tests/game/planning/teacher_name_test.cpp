// The teacher's name typed in the tutorial: what is accepted (and how it is stored), what is refused and
// why (checked against the game's own font), the start-day text stored beside it, and the replacement
// of "P" in authored lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <set>
#include <string>

#include "game/planning/TeacherName.h"

namespace game {
namespace {

struct NameCase {
  const char* name;
  std::string typed;
  // The stored name when accepted, else empty.
  const char* stored;
  TeacherNameProblem problem;
};

void PrintTo(const NameCase& row, std::ostream* out) { *out << row.name; }

// The font the game draws names with, read once.
const engine::FontCoverage& GameFont() {
  static const engine::FontCoverage font = [] {
    std::string error;
    std::optional<engine::FontCoverage> read = engine::FontCoverage::FromFile(
        std::filesystem::path(CHALKBLOOM_SOURCE_DIR) / "assets/fonts/NanumGothic.ttf", error);
    if (!read) ADD_FAILURE() << error;
    return read.value_or(engine::FontCoverage::FromRanges({}));
  }();
  return font;
}

class TeacherNameRule : public ::testing::TestWithParam<NameCase> {};

TEST_P(TeacherNameRule, AcceptsOrRefusesWithTheReason) {
  const NameCase& row = GetParam();
  const TeacherNameCheck check = CheckTeacherName(row.typed, &GameFont());
  if (*row.stored != '\0') {
    ASSERT_TRUE(check.Accepted());
    EXPECT_EQ(*check.name, row.stored);
    EXPECT_FALSE(check.problem.has_value());
  } else {
    EXPECT_FALSE(check.Accepted());
    ASSERT_TRUE(check.problem.has_value());
    EXPECT_EQ(*check.problem, row.problem);
  }
}

constexpr TeacherNameProblem kNone = TeacherNameProblem::Empty;  // unused for accepted rows

INSTANTIATE_TEST_SUITE_P(
    Names, TeacherNameRule,
    ::testing::Values(
        NameCase{"Hangul", "김하늘", "김하늘", kNone},
        NameCase{"TrimmedBothEnds", "  김하늘 \t", "김하늘", kNone},
        NameCase{"IdeographicSpaceTrimmed", "\u3000김하늘\u3000", "김하늘", kNone},
        NameCase{"InnerSpaceKept", "하늘 쌤", "하늘 쌤", kNone},
        // Ten Hangul syllables are thirty bytes: the limit counts characters, not bytes.
        NameCase{"TenCharactersFit", "가나다라마바사아자차", "가나다라마바사아자차", kNone},
        NameCase{"TenAfterTrimFit", "  가나다라마바사아자차  ", "가나다라마바사아자차", kNone},
        NameCase{"CapitalPAllowed", "Park", "Park", kNone},
        NameCase{"HangulAndLatinMixed", "Kim하늘", "Kim하늘", kNone},
        NameCase{"InnerSpaceWithTitle", "김 선생", "김 선생", kNone},
        NameCase{"InnerNoBreakSpace", "김\u00A0하늘", "김\u00A0하늘", kNone},
        NameCase{"EnSpacesTrimmed", "\u2002김하늘\u2003", "김하늘", kNone},
        // 한글 spelt in conjoining jamo (six code points, two clusters, no marks) is kept as its syllables.
        NameCase{"ConjoiningJamoComposed", "\u1112\u1161\u11AB\u1100\u1173\u11AF 쌤", "한글 쌤", kNone},
        NameCase{"FinalJamoAfterASyllable", "가\u11A8하늘", "각하늘", kNone},
        // Twelve code points in jamo, ten syllables once composed.
        NameCase{"TenSyllablesInJamo", "\u1100\u1161\u1102\u1161다라마바사아자차", "가나다라마바사아자차",
                 kNone},
        NameCase{"GreekInTheFont", "Ω쌤", "Ω쌤", kNone}, NameCase{"Empty", "", "", TeacherNameProblem::Empty},
        NameCase{"OnlySpaces", "   ", "", TeacherNameProblem::Empty},
        NameCase{"OnlyIdeographicSpace", "\u3000\u3000", "", TeacherNameProblem::Empty},
        NameCase{"ZeroWidthSpace", "\u200B", "", TeacherNameProblem::Empty},
        NameCase{"HangulFiller", "\u3164", "", TeacherNameProblem::Empty},
        NameCase{"JamoFillers", "\u115F\u1160", "", TeacherNameProblem::Empty},
        NameCase{"HalfwidthHangulFiller", "\uFFA0\uFFA0", "", TeacherNameProblem::Empty},
        NameCase{"ByteOrderMark", "\uFEFF", "", TeacherNameProblem::Empty},
        NameCase{"WordJoiner", "\u2060", "", TeacherNameProblem::Empty},
        NameCase{"EnAndEmSpaces", "\u2002\u2003\u2009", "", TeacherNameProblem::Empty},
        NameCase{"LoneCombiningMark", "\u0301", "", TeacherNameProblem::Empty},
        NameCase{"MarksBetweenSpaces", " \u0301\u0308 ", "", TeacherNameProblem::Empty},
        NameCase{"InvisiblesTogether", "\u200B\u3164\uFEFF\u2060\u115F", "", TeacherNameProblem::Empty},
        NameCase{"ElevenCharacters", "가나다라마바사아자차카", "", TeacherNameProblem::TooLong},
        NameCase{"ElevenLatin", "abcdefghijk", "", TeacherNameProblem::TooLong},
        NameCase{"RichTextTag", "<b>김</b>", "", TeacherNameProblem::ForbiddenCharacter},
        NameCase{"ClosingAngle", "김>", "", TeacherNameProblem::ForbiddenCharacter},
        NameCase{"Placeholder", "{0}", "", TeacherNameProblem::ForbiddenCharacter},
        NameCase{"ClosingBrace", "김}", "", TeacherNameProblem::ForbiddenCharacter},
        NameCase{"InnerLineBreak", "김\n하늘", "", TeacherNameProblem::ForbiddenCharacter},
        NameCase{"InnerTab", "김\t하늘", "", TeacherNameProblem::ForbiddenCharacter},
        NameCase{"NulCharacter", std::string("김\0하늘", 7), "", TeacherNameProblem::ForbiddenCharacter},
        NameCase{"Delete", "김\x7f", "", TeacherNameProblem::ForbiddenCharacter},
        NameCase{"C1Control", "김\u0085", "", TeacherNameProblem::ForbiddenCharacter},
        NameCase{"BrokenUtf8", "김\xff", "", TeacherNameProblem::ForbiddenCharacter},
        NameCase{"ZeroWidthSpaceInside", "김\u200B하늘", "", TeacherNameProblem::InvisibleCharacter},
        NameCase{"FillerBeforeAName", "\u3164김", "", TeacherNameProblem::InvisibleCharacter},
        NameCase{"JamoFillerInside", "김\u1160늘", "", TeacherNameProblem::InvisibleCharacter},
        NameCase{"ByteOrderMarkFirst", "\uFEFF김", "", TeacherNameProblem::InvisibleCharacter},
        NameCase{"WordJoinerLast", "김\u2060", "", TeacherNameProblem::InvisibleCharacter},
        NameCase{"EnSpaceInside", "김\u2002하늘", "", TeacherNameProblem::InvisibleCharacter},
        // Ten code points, one character with nine accents stacked on it.
        NameCase{"NineAccentsOnOneSyllable", "가\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301", "",
                 TeacherNameProblem::StackedMarks},
        NameCase{"ThreeMarksOnALetter", "e\u0323\u0302\u0301", "", TeacherNameProblem::StackedMarks},
        NameCase{"MarkWithNoLetter", "\u0301김", "", TeacherNameProblem::StackedMarks},
        NameCase{"MarkAfterASpace", "김 \u0301", "", TeacherNameProblem::StackedMarks},
        // Marks the rule would allow, but the game's font has no glyph for them.
        NameCase{"AccentTheFontLacks", "Jose\u0301", "", TeacherNameProblem::UndrawableCharacter},
        NameCase{"Emoji", "김\U0001F600", "", TeacherNameProblem::UndrawableCharacter},
        NameCase{"ArabicLetter", "김م", "", TeacherNameProblem::UndrawableCharacter}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

TEST(TeacherNameFont, TheFontGivenDecidesWhatCanBeDrawn) {
  // Two accents on a letter pass the rule of marks; whether they can be drawn is the font's answer.
  const std::string typed = "Nguye\u0323\u0302n";
  EXPECT_EQ(CheckTeacherName(typed, &GameFont()).problem, TeacherNameProblem::UndrawableCharacter);
  const engine::FontCoverage withAccents = engine::FontCoverage::FromRanges({{U'A', U'z'}, {0x0300, 0x036F}});
  EXPECT_EQ(CheckTeacherName(typed, &withAccents).name, typed);
  EXPECT_EQ(CheckTeacherName("김", &withAccents).problem, TeacherNameProblem::UndrawableCharacter);
  EXPECT_EQ(CheckTeacherName(typed, nullptr).name, typed);
}

TEST(TeacherNameProblemText, EveryReasonHasItsOwnLine) {
  const TeacherNameProblem all[] = {TeacherNameProblem::Empty,
                                    TeacherNameProblem::TooLong,
                                    TeacherNameProblem::ForbiddenCharacter,
                                    TeacherNameProblem::InvisibleCharacter,
                                    TeacherNameProblem::StackedMarks,
                                    TeacherNameProblem::UndrawableCharacter};
  std::set<std::string_view> lines;
  for (TeacherNameProblem problem : all) {
    EXPECT_FALSE(TeacherNameProblemText(problem).empty());
    lines.insert(TeacherNameProblemText(problem));
  }
  EXPECT_EQ(lines.size(), std::size(all));
}

TEST(StartDay, WritesYearMonthAndDayWithoutPadding) {
  EXPECT_EQ(FormatStartDay(2026, 3, 2), "2026년 3월 2일");
  EXPECT_EQ(FormatStartDay(2025, 12, 31), "2025년 12월 31일");
}

TEST(ReplaceTeacherName, EveryCapitalPBecomesTheName) {
  EXPECT_EQ(ReplaceTeacherName("P 선생님", "김하늘"), "김하늘 선생님");
  EXPECT_EQ(ReplaceTeacherName("P반이요? P 선생님 반!", "하늘"), "하늘반이요? 하늘 선생님 반!");
  // A small p and a text without P stay as they are; a name holding a P is not replaced again.
  EXPECT_EQ(ReplaceTeacherName("pc실로 와요", "김"), "pc실로 와요");
  EXPECT_EQ(ReplaceTeacherName("P", "Park"), "Park");
}

struct PlaceholderCase {
  const char* name;
  const char* line;
  // The line shown for the teacher "하늘".
  const char* shown;
};

void PrintTo(const PlaceholderCase& row, std::ostream* out) { *out << row.name; }

class TeacherNamePlaceholder : public ::testing::TestWithParam<PlaceholderCase> {};

// A "P" is the teacher's name only outside a Latin word, so the words of a line keep their letters and the
// loaders' check (HasTeacherNamePlaceholder) agrees with what the screens replace.
TEST_P(TeacherNamePlaceholder, OnlyAPOutsideALatinWordIsTheTeacher) {
  const PlaceholderCase& row = GetParam();
  EXPECT_EQ(ReplaceTeacherName(row.line, "하늘"), row.shown);
  EXPECT_EQ(HasTeacherNamePlaceholder(row.line), std::string(row.line) != row.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TeacherNamePlaceholder,
    ::testing::Values(PlaceholderCase{"BeforeASpace", "P 선생님", "하늘 선생님"},
                      PlaceholderCase{"BeforeHangul", "P반 회의", "하늘반 회의"},
                      PlaceholderCase{"AfterHangul", "담임은P", "담임은하늘"},
                      PlaceholderCase{"BetweenMarks", "(P), \"P\"!", "(하늘), \"하늘\"!"},
                      PlaceholderCase{"InsideATag", "<color=red>P</color>", "<color=red>하늘</color>"},
                      PlaceholderCase{"StartOfAWord", "PC실과 Pc방", "PC실과 Pc방"},
                      PlaceholderCase{"InsideAWord", "PPT와 MVP, iPad", "PPT와 MVP, iPad"},
                      PlaceholderCase{"NextToADigit", "P2 버스, 3P 플러그", "P2 버스, 3P 플러그"},
                      PlaceholderCase{"WordsAndTheTeacher", "P 선생님의 PPT", "하늘 선생님의 PPT"},
                      PlaceholderCase{"NoP", "선생님, 안녕하세요", "선생님, 안녕하세요"}),
    [](const ::testing::TestParamInfo<PlaceholderCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
