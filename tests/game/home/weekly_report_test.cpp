// The weekly report: each gain's mention with the interest change it really made, the line's colour and
// arrow by gain, the bar's full threshold decided in integers, and the two records saved and read back.
#include "game/home/WeeklyReport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/core/StoredKeys.h"
#include "tests/game/home/HomeTestData.h"

namespace game::home {
namespace {

// Checks the weekly report from its smallest part upwards: the mention text, the display line, a
// whole assembled report, and its trip through the store. Pieces supplies the same seven words to
// the mention table and the assembly test, and their order matters. The first five are the
// verdicts from the lowest gain band to the highest, and the last two name the direction after the
// number. The first two tests are tables over the gain, while the store test is one sequence whose
// steps build on each other.
WeeklyMentionPieces Pieces() { return {{"부진", "아쉬움", "무난", "좋음", "성장", "하락", "상승"}}; }

struct MentionCase {
  // Becomes part of the generated test's name, so it must be unique in its table and hold only
  // letters, digits and underscores.
  const char* name;
  int gain;
  // Changes the size of the fall in the lowest band: the rows expect 2 at 3, 3 at 4 and 4 at 8.
  // The next band falls by 1 at both 0 and 9.
  int quarter;
  const char* expected;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// the struct. A failing row then prints its name instead of raw bytes.
void PrintTo(const MentionCase& row, std::ostream* out) { *out << row.name; }
class MentionTest : public ::testing::TestWithParam<MentionCase> {};

TEST_P(MentionTest, SaysWhatTheWeekDidToTheInterest) {
  EXPECT_EQ(WeeklyMention(GetParam().gain, "수학", GetParam().quarter, Pieces()), GetParam().expected);
}

// The rows stand on both sides of each band limit: 3 and 4, 9 and 10, 21 and 22, 27 and 28. The
// two middle verdicts carry no number or direction, because those weeks leave the interest as it
// was.
INSTANTIATE_TEST_SUITE_P(
    Gains, MentionTest,
    ::testing::Values(MentionCase{"NoGainEarlyFallsByTwo", 0, 3, "[수학] 부진 2 하락"},
                      MentionCase{"ThreeInTheSecondYearFallsByThree", 3, 4, "[수학] 부진 3 하락"},
                      MentionCase{"AFallInTheThirdYearFallsByFour", -5, 8, "[수학] 부진 4 하락"},
                      MentionCase{"FourFallsByOne", 4, 9, "[수학] 아쉬움 1 하락"},
                      MentionCase{"NineFallsByOne", 9, 0, "[수학] 아쉬움 1 하락"},
                      MentionCase{"TenIsSteady", 10, 0, "[수학] 무난"},
                      MentionCase{"TwentyOneIsSteady", 21, 0, "[수학] 무난"},
                      MentionCase{"TwentyTwoIsGood", 22, 0, "[수학] 좋음"},
                      MentionCase{"TwentySevenIsGood", 27, 10, "[수학] 좋음"},
                      MentionCase{"TwentyEightRisesByOne", 28, 10, "[수학] 성장 1 상승"}),
    [](const auto& info) { return std::string(info.param.name); });

struct LineCase {
  const char* name;
  int gain;
  // The test compares any word other than red or yellow with green, so a row must use exactly
  // these spellings.
  const char* colour;  // red, yellow or green
  // Its limits are not those of the colour: 9 and 10 differ in colour but share arrow 1, and 0 is
  // red like its neighbours but has arrow 0.
  int arrow;
};
void PrintTo(const LineCase& row, std::ostream* out) { *out << row.name; }
class ReportLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReportLineTest, ColourAndArrowFollowTheGain) {
  const ParaColorList colours;
  const std::string colour = GetParam().colour;
  const engine::Color expected = colour == "red"      ? colours.red
                                 : colour == "yellow" ? colours.yellow
                                                      : colours.green;
  // Only the gain varies between rows. The fixed 120 of 240 gives the fill of 0.5 checked below,
  // and the message must come through unchanged.
  const WeeklyReportLine line = MakeReportLine(GetParam().gain, 120, 240, "영어", "[영어] 무난", colours);
  EXPECT_EQ(line.colour, expected);
  EXPECT_EQ(line.arrow, GetParam().arrow);
  EXPECT_EQ(line.gainText, std::to_string(GetParam().gain));
  EXPECT_EQ(line.valueText, "영어 120");
  EXPECT_EQ(line.message, "[영어] 무난");
  EXPECT_FLOAT_EQ(line.fill, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Gains, ReportLineTest,
                         ::testing::Values(LineCase{"NoChangeIsRedWithTheFlatArrow", 0, "red", 0},
                                           LineCase{"AFallIsRed", -5, "red", 1},
                                           LineCase{"NineIsRed", 9, "red", 1},
                                           LineCase{"TenIsYellow", 10, "yellow", 1},
                                           LineCase{"TwentyOneIsYellow", 21, "yellow", 1},
                                           LineCase{"TwentyTwoIsGreen", 22, "green", 2},
                                           LineCase{"ALargeGainIsGreen", 60, "green", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WeeklyReportLine, TheBarIsFullFromTheReferenceOnDecidedInIntegers) {
  const ParaColorList colours;
  struct Case {
    int value;
    int reference;
    bool full;
  };
  // 33554431 rounds to 33554432 in single precision, so its float quotient is 1: only an integer
  // comparison keeps it below full.
  const Case cases[] = {{250, 250, true},
                        {400, 250, true},
                        {249, 250, false},
                        {0, 250, false},
                        {-10, 250, false},
                        {33554431, 33554432, false},
                        {33554432, 33554432, true},
                        {10, 0, true},
                        {0, 0, false}};
  // A reference of 0 needs a positive value to count as full: 10 of 0 is full, 0 of 0 is not.
  for (const Case& c : cases) {
    const WeeklyReportLine line = MakeReportLine(10, c.value, c.reference, "국어", "", colours);
    EXPECT_EQ(line.full, c.full) << c.value << " of " << c.reference;
    // The fill is compared only at its two ends. For 33554431 of 33554432 the float may round to 1
    // although the bar is not full, so no fill is expected there.
    if (c.full) {
      EXPECT_EQ(line.fill, 1.0f) << c.value << " of " << c.reference;
    }
    if (c.value <= 0) {
      EXPECT_EQ(line.fill, 0.0f) << c.value << " of " << c.reference;
    }
  }
}

TEST(WeeklyReport, AReportHoldsEveryStudentAndSubjectInStudentMajorOrder) {
  WeekOfSubjects week{};
  for (size_t i = 0; i < week.size(); ++i) {
    week[i].name = i % 4 == 1 ? "수학" : "국어";
    // Doubling the index gives each slot its own gain, so a line put in the wrong place shows up
    // as a different number.
    week[i].gain = static_cast<int>(i) * 2;
  }
  const WeeklyReport report = MakeWeeklyReport(week, 0, Pieces());
  // The sizes are asserted first because the loop below indexes both lists without a bounds check.
  ASSERT_EQ(report.WeeklyMentions.size(), kReportLineCount);
  ASSERT_EQ(report.deltavalues.size(), kReportLineCount);
  for (size_t i = 0; i < week.size(); ++i) {
    EXPECT_EQ(report.deltavalues[i], week[i].gain) << i;
    EXPECT_EQ(report.WeeklyMentions[i], WeeklyMention(week[i].gain, week[i].name, 0, Pieces())) << i;
  }
}

TEST(WeeklyReport, TheRecordsAreReadBackAfterARestartAndOnlyWhenComplete) {
  hometest::HomeStore disk("weekly-report");
  EXPECT_FALSE(LoadWeeklyReport(disk.Store()));
  WeeklyReport report;
  for (int i = 0; i < static_cast<int>(kReportLineCount); ++i) {
    report.WeeklyMentions.push_back("[국어] 줄 " + std::to_string(i));
    // Starts at -5, so the round trip covers negative gains, zero and positive ones.
    report.deltavalues.push_back(i - 5);
  }
  ASSERT_TRUE(SaveWeeklyReport(disk.Store(), report));
  disk.Reopen();
  EXPECT_EQ(LoadWeeklyReport(disk.Store()), report);
  // The records live in the unencrypted settings of "SaveData".
  EXPECT_TRUE(disk.Store().Saves().KeyExists(keys::WeeklyStrings.Tag(), disk.Store().litesettings));
  // A short record (an older or damaged save) counts as no report rather than a report of missing lines.
  disk.Store().Saves().Save(keys::WeeklyDelta.Tag(), std::vector<int>{-1}, disk.Store().litesettings);
  EXPECT_FALSE(LoadWeeklyReport(disk.Store()));
  // The strings record saved earlier is still there, so this shows that one record alone does not
  // make a report.
  disk.Store().Saves().DeleteKey(keys::WeeklyDelta.Tag(), disk.Store().litesettings);
  EXPECT_FALSE(LoadWeeklyReport(disk.Store()));
}

}  // namespace
}  // namespace game::home
