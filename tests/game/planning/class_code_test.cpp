// The timetable string and the catalogue lookups: the cell source of each period, the two lookups with
// their fallbacks, the reading of extra periods and regular codes, and the completeness of a plan.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "game/planning/ClassCode.h"

namespace game {
namespace {

// orderindex counts periods from 0: 0 to 5 are the regular periods, 6 is the seventh and 7 the
// eighth. source is the code the catalogue is then searched for.
struct CellSourceCase {
  const char* name;
  const char* table;
  int orderindex;
  const char* source;
};

// Gives failure messages the row name instead of a dump of pointers and numbers.
void PrintTo(const CellSourceCase& row, std::ostream* out) { *out << row.name; }

class CellSource : public ::testing::TestWithParam<CellSourceCase> {};

TEST_P(CellSource, GivesTheCodeOfThePeriod) {
  EXPECT_EQ(trimCurrentTimeTableSource(GetParam().table, GetParam().orderindex), GetParam().source);
}

// A plan has 20 characters: six regular periods of two, then a block of four for the seventh and
// another for the eighth. Index 5 reads characters 10 and 11, here "re". For index 6 the block
// "kkgm" has no '0' and gives "y1", while "kkg0" gives "00", so one open position empties the
// whole period. "k2m1" ends before the seventh block and must read as empty rather than past the
// end.
INSTANTIATE_TEST_SUITE_P(Periods, CellSource,
                         ::testing::Values(CellSourceCase{"FirstPeriod",
                                                          "k2m1e3p1nire"
                                                          "kkgm"
                                                          "pppp",
                                                          0, "k2"},
                                           CellSourceCase{"SixthPeriod",
                                                          "k2m1e3p1nire"
                                                          "kkgm"
                                                          "pppp",
                                                          5, "re"},
                                           CellSourceCase{"EmptyRegularPeriod",
                                                          "k200e3p1nire"
                                                          "kkgm"
                                                          "pppp",
                                                          1, "00"},
                                           CellSourceCase{"SeventhWithOneEmptyIsEmpty",
                                                          "k2m1e3p1nire"
                                                          "kkg0"
                                                          "pppp",
                                                          6, "00"},
                                           CellSourceCase{"SeventhFilledIsFirstExtraPeriod",
                                                          "k2m1e3p1nire"
                                                          "kkgm"
                                                          "pppp",
                                                          6, "y1"},
                                           CellSourceCase{"EighthFilledIsSecondExtraPeriod",
                                                          "k2m1e3p1nire"
                                                          "kkgm"
                                                          "gggg",
                                                          7, "y2"},
                                           CellSourceCase{"EighthReadsItsOwnBlock",
                                                          "k2m1e3p1nire"
                                                          "kkgm"
                                                          "pp0p",
                                                          7, "00"},
                                           CellSourceCase{"SeventhIgnoresTheEighth",
                                                          "k2m1e3p1nire"
                                                          "kkgm"
                                                          "0000",
                                                          6, "y1"},
                                           CellSourceCase{"EventBlockCountsAsFilled", "vvvvvvvvvvvvvvvvvvvv",
                                                          6, "y1"},
                                           CellSourceCase{"EmptyPlan", "00000000000000000000", 7, "00"},
                                           CellSourceCase{"ShortPlanReadsAsEmpty", "k2m1", 6, "00"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A catalogue of 38 entries named by position ("c0" ...), with the codes a test places.
ClassCodeList CatalogueWith(std::initializer_list<std::pair<int, const char*>> codes) {
  ClassCodeList catalogue;
  // Each position first gets a code of its own, so a lookup that lands on the wrong entry cannot
  // match by accident.
  for (int i = 0; i < classpos::kCount; ++i) {
    ClassCodeItem item;
    item.ClassCode = "c" + std::to_string(i);
    catalogue.ClassList.push_back(item);
  }
  // Runs after the filling loop so the placed codes replace the position names. The index is not
  // checked, so a test must pass positions from 0 to kCount - 1.
  for (const auto& [position, code] : codes)
    catalogue.ClassList[static_cast<size_t>(position)].ClassCode = code;
  return catalogue;
}

// "k2" stands at 1 and 7, and the lower position wins. "00" is found like any other code at 28,
// whereas "zz" and the empty string match nothing and take the fixed fallback.
TEST(ClassLookup, RegularCellTakesTheFirstMatchOrTheEmptyCell) {
  const ClassCodeList catalogue = CatalogueWith({{1, "k2"}, {7, "k2"}, {28, "00"}});
  EXPECT_EQ(RegularCellPosition(catalogue, "k2"), 1);
  EXPECT_EQ(RegularCellPosition(catalogue, "00"), 28);
  EXPECT_EQ(RegularCellPosition(catalogue, "zz"), classpos::kEmptyRegular);
  EXPECT_EQ(RegularCellPosition(catalogue, ""), classpos::kEmptyRegular);
}

TEST(ClassLookup, ExtraCellSearchesFromPositionTwentyOrGivesTheEmptyExtraCell) {
  // A "k" before position 20 must not be found by an extra cell: that part of the list is regular.
  const ClassCodeList catalogue = CatalogueWith({{5, "k"}, {20, "k"}, {24, "g"}, {26, "g"}, {35, "0"}});
  EXPECT_EQ(ExtraCellPosition(catalogue, "k"), 20);
  EXPECT_EQ(ExtraCellPosition(catalogue, "g"), 24);
  // "c5" does exist, at position 5, but lies before the start of the extra search and so counts as
  // not found.
  EXPECT_EQ(ExtraCellPosition(catalogue, "c5"), classpos::kEmptyExtra);
  EXPECT_EQ(ExtraCellPosition(catalogue, "x"), classpos::kEmptyExtra);
  EXPECT_EQ(RegularCellPosition(catalogue, "k"), 5);
}

// The extra search starts at 20, far past these three entries, so its start has to be checked
// against the list size. The fallbacks are constants and come back the same however short the list
// is.
TEST(ClassLookup, ShortCatalogueFallsBackWithoutReadingPastItsEnd) {
  ClassCodeList catalogue;
  catalogue.ClassList.resize(3);
  EXPECT_EQ(ExtraCellPosition(catalogue, "k"), classpos::kEmptyExtra);
  EXPECT_EQ(RegularCellPosition(catalogue, "k1"), classpos::kEmptyRegular);
}

// The letters k, m, e and p give subjects 0 to 3 and the digit gives level 1 to 3. A code is
// judged as a whole: "k4" has a valid letter but a level out of range, so subject and level are
// both -1. A length other than two, as in "k" or "k22", is refused the same way.
TEST(RegularCode, SubjectAndLevelComeFromItsTwoCharacters) {
  struct Row {
    const char* code;
    int subject;
    int level;
  };
  for (const Row& row :
       {Row{"k2", 0, 2}, Row{"m1", 1, 1}, Row{"e3", 2, 3}, Row{"p1", 3, 1}, Row{"k4", -1, -1},
        Row{"k0", -1, -1}, Row{"ni", -1, -1}, Row{"k", -1, -1}, Row{"k22", -1, -1}, Row{"00", -1, -1}}) {
    EXPECT_EQ(RegularClassSubject(row.code), row.subject) << row.code;
    EXPECT_EQ(RegularClassLevel(row.code), row.level) << row.code;
  }
}

// The second argument picks the block: 0 reads "kmep" as subjects 0, 1, 2, 3 and 1 reads "g0vp".
// There 'g', the empty '0' and the event letter 'v' all become kGoesHome. Case matters, so 'K' is
// no subject.
TEST(ExtraPeriod, LettersGiveSubjectsAndEverythingElseGoesHome) {
  const std::string table = std::string("k2m1e3p1nire") + "kmep" + "g0vp";
  EXPECT_EQ(ReadExtraPeriod(table, 0), (std::array<int, 4>{0, 1, 2, 3}));
  EXPECT_EQ(ReadExtraPeriod(table, 1), (std::array<int, 4>{kGoesHome, kGoesHome, kGoesHome, 3}));
  EXPECT_EQ(ExtraSubject('K'), kGoesHome);
}

// Each block of four holds one character per student, in student order. Position 17 is the sixth
// extra character, index 5 in the array, so it belongs to student 1 in period 8.
TEST(ExtraPeriod, PositionNamesItsStudentAndPeriod) {
  const std::array<int, 8> students{0, 1, 2, 3, 0, 1, 2, 3};
  for (int p = kFirstExtraCharacter; p <= kLastExtraCharacter; ++p) {
    EXPECT_EQ(StudentOfExtraPosition(p), students[static_cast<size_t>(p - kFirstExtraCharacter)]) << p;
    EXPECT_EQ(PeriodOfExtraPosition(p), p <= 15 ? 7 : 8) << p;
  }
}

// One '0' anywhere makes the plan incomplete, whether in a regular pair or as the last character.
// Which letters fill it does not matter here, so a plan of event letters counts as complete.
TEST(TimeTable, CompleteOnlyWithoutAnyEmptyCharacter) {
  EXPECT_FALSE(IsTimeTableComplete(kEmptyTimeTable));
  EXPECT_TRUE(IsTimeTableComplete(std::string("k2m1e3p1nire") + "kmep" + "gggg"));
  EXPECT_FALSE(IsTimeTableComplete(std::string("k2m1e3p1nire") + "kmep" + "ggg0"));
  EXPECT_FALSE(IsTimeTableComplete(std::string("k200e3p1nire") + "kmep" + "gggg"));
  EXPECT_TRUE(IsTimeTableComplete("vvvvvvvvvvvvvvvvvvvv"));
}

}  // namespace
}  // namespace game
