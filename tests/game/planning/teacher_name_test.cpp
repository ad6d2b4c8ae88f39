// The teacher's name typed in the tutorial: what is accepted (and how it is stored), what is refused and
// why, the start-day text stored beside it, and the replacement of "P" in authored lines.
#include <gtest/gtest.h>

#include <ostream>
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

class TeacherNameRule : public ::testing::TestWithParam<NameCase> {};

TEST_P(TeacherNameRule, AcceptsOrRefusesWithTheReason) {
  const NameCase& row = GetParam();
  const TeacherNameCheck check = CheckTeacherName(row.typed);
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
        NameCase{"Empty", "", "", TeacherNameProblem::Empty},
        NameCase{"OnlySpaces", "   ", "", TeacherNameProblem::Empty},
        NameCase{"OnlyIdeographicSpace", "\u3000\u3000", "", TeacherNameProblem::Empty},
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
        NameCase{"BrokenUtf8", "김\xff", "", TeacherNameProblem::ForbiddenCharacter}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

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
