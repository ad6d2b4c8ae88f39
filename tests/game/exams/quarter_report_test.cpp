// The quarter report: the first report against the configured starting values, later ones against the
// previous report's "LastValues" read before the new ones are written (checked with a store on disk and
// a reopened app), the season reduced to 0–3, the bar fractions with their empty-span decision, and the
// difference texts with a fall shown after the plus sign.
#include "game/exams/QuarterReport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "game/content/ParameterLoader.h"
#include "game/core/ParameterTable.h"
#include "game/core/StoredKeys.h"
#include "tests/fixtures/StoreOnDisk.h"

namespace game::quarter {
namespace {

// The static loads the definitions once, on the first call, and keeps them until the program ends,
// so the returned reference stays valid for every fixture.
const ParameterList& ShippedDefinitions() {
  static const ParameterLoadResult loaded =
      LoadParameterList(std::filesystem::path(CHALKBLOOM_SOURCE_DIR) / kParameterFile);
  return loaded.definitions;
}

// Value i is first + step × i, so a step other than 0 makes all sixteen differ and a swapped index
// shows up. A step of 0 gives a flat list.
Values Sequence(int first, int step) {
  Values values{};
  for (int i = 0; i < kValueCount; ++i) values[static_cast<size_t>(i)] = first + step * i;
  return values;
}

class QuarterReportStore : public ::testing::Test {
 protected:
  // The table has to be built here, before a test calls SetCurrent, which writes into existing
  // entries by index and adds none.
  QuarterReportStore() : disk("quarter-report", ShippedDefinitions()) {
    Store().StudentParaList = BuildStudentParaList(disk.Definitions());
  }
  DataManager& Store() { return disk.Store(); }
  // Places value i at table index kSubjectIndex[i], for example value 5 at entry 19, and leaves
  // the entries between the subject values as they were.
  void SetCurrent(const Values& values) {
    for (int i = 0; i < kValueCount; ++i) {
      Store().StudentParaList[static_cast<size_t>(kSubjectIndex[static_cast<size_t>(i)])].ParaValue =
          values[static_cast<size_t>(i)];
    }
  }
  // Reads the record straight from the saves, not through ReadQuarterReport, so a test can tell
  // what is stored from what the report returns. Empty when no record can be loaded.
  std::optional<std::vector<int>> SavedLastValues() {
    return Store().Saves().Load<std::vector<int>>(keys::LastValues.Tag(), Store().settingpre);
  }

  chalkbloom::testing::StoreOnDisk disk;
};

TEST(QuarterReport, SubjectIndexesAreTheSixteenSubjectValuesStudentMajor) {
  // Value i belongs to student i / 4 and subject i % 4, and its entry is 16 × student + 3 ×
  // subject: value 5 is student 1, subject 1, entry 19.
  EXPECT_EQ(kSubjectIndex,
            (std::array<int, kValueCount>{0, 3, 6, 9, 16, 19, 22, 25, 32, 35, 38, 41, 48, 51, 54, 57}));
}

// For these quarters the two lowest bits equal the remainder by 4: 6 gives 2, and 10 (binary 1010)
// gives 2 as well.
TEST(QuarterReport, SeasonKeepsTheLowestTwoBitsOfTheQuarter) {
  const int cases[][2] = {{0, 0}, {1, 1}, {3, 3}, {4, 0}, {6, 2}, {7, 3}, {10, 2}};
  for (const auto& c : cases) EXPECT_EQ(SeasonOf(c[0]), c[1]) << c[0];
}

TEST_F(QuarterReportStore, TheFirstReportComparesWithTheStartingValues) {
  Store().Dayinfo[day::kQuarter] = 0;
  // The record has the right length and implausible values, so it would show up in `past` if it
  // were read.
  Store().Saves().Save(keys::LastValues.Tag(), std::vector<int>(kValueCount, 999), Store().settingpre);
  const Values now = Sequence(30, 2);
  SetCurrent(now);
  // The 6 passed in would give season 2 by itself. The stored quarter 0 decides that this is the
  // first report, which sets both the starting values and season 0.
  const Visit visit = ReadQuarterReport(Store(), 6);
  EXPECT_EQ(visit.report.past, StartingValues(disk.Definitions()))
      << "a stale record is not read in quarter 0";
  EXPECT_EQ(visit.report.now, now);
  EXPECT_EQ(visit.report.season, 0) << "the first report is always the first season";
  EXPECT_EQ(visit.lastValuesToSave, now);
}

TEST_F(QuarterReportStore, ALaterReportReadsThePreviousValuesBeforeTheNewOnesAreSaved) {
  const Values previous = Sequence(100, 5);
  const Values now = Sequence(140, 3);
  Store().Saves().Save(keys::LastValues.Tag(), std::vector<int>(previous.begin(), previous.end()),
                       Store().settingpre);
  // Reopening makes the report read the record from disk. The table, quarter and current values
  // are set afterwards so that they are in the store the report uses.
  disk.Reopen();
  Store().StudentParaList = BuildStudentParaList(disk.Definitions());
  Store().Dayinfo[day::kQuarter] = 5;
  SetCurrent(now);

  // The two sequences differ at every index, from 100 against 140 at the first to 175 against 185
  // at the last, so mixing up past and now cannot go unnoticed.
  const Visit visit = ReadQuarterReport(Store(), 5);
  EXPECT_EQ(visit.report.past, previous) << "the previous report's values, not the current ones";
  EXPECT_EQ(visit.report.now, now);
  EXPECT_EQ(visit.report.season, 1);
  // Saving is a separate step after reading. If reading saved the new values itself, a second read
  // of the same report would compare them with themselves and show no change.
  ASSERT_EQ(SavedLastValues(), std::vector<int>(previous.begin(), previous.end()))
      << "reading writes nothing";

  ASSERT_TRUE(SaveLastValues(Store(), visit.lastValuesToSave));
  disk.Reopen();
  EXPECT_EQ(SavedLastValues(), std::vector<int>(now.begin(), now.end()))
      << "the next report starts from these";
}

TEST_F(QuarterReportStore, AMissingRecordFallsBackOnTheStartingValues) {
  Store().Dayinfo[day::kQuarter] = 2;
  SetCurrent(Sequence(10, 1));
  EXPECT_EQ(ReadQuarterReport(Store(), 2).report.past, StartingValues(disk.Definitions()));
  // Three values cannot fill the sixteen, so the whole record is treated as missing; none of its
  // 7s are used.
  Store().Saves().Save(keys::LastValues.Tag(), std::vector<int>(3, 7), Store().settingpre);
  EXPECT_EQ(ReadQuarterReport(Store(), 2).report.past, StartingValues(disk.Definitions())) << "wrong length";
}

TEST(QuarterReport, BarsSpanFromTheLowestPastToTheHighestNowValue) {
  Report report;
  report.past = Sequence(100, 0);
  report.now = Sequence(100, 10);  // 100 … 250
  // Moves the lower end of the span from 100 to 40. A fill is (value − lowest past) / span, so a
  // value of 100 gives 60 / 210 and now[5] = 150 gives 110 / 210.
  report.past[3] = 40;             // the lowest past value
  const Bars bars = ComputeBars(report);
  // span 40 … 250 = 210
  EXPECT_NEAR(bars.pastFill[3], 0.0f, 1e-6);
  EXPECT_NEAR(bars.pastFill[0], 60.0f / 210, 1e-6);
  EXPECT_NEAR(bars.nowFill[0], 60.0f / 210, 1e-6);
  EXPECT_NEAR(bars.nowFill[15], 1.0f, 1e-6);
  EXPECT_NEAR(bars.nowFill[5], 110.0f / 210, 1e-6);
}

// The usual span, highest now minus lowest past, is 0 in the first case and 65 − 100 = −35 in the
// second. Taking the lowest and highest of all values gives 115 − 50 = 65 for the second, but
// still 0 for the first, where full bars avoid a division by zero.
TEST(QuarterReport, AnEmptyOrReversedSpanFallsBackOnAllValues) {
  const struct {
    const char* name;
    Values past, now;
    float past0, now0;
  } cases[] = {
      {"every value equal: all bars full", Sequence(80, 0), Sequence(80, 0), 1.0f, 1.0f},
      // Every value fell: past 100…115, now 50…65; the span becomes 50…115.
      {"everything fell", Sequence(100, 1), Sequence(50, 1), 50.0f / 65, 0.0f},
  };
  for (const auto& c : cases) {
    const Bars bars = ComputeBars({c.past, c.now, 0});
    EXPECT_NEAR(bars.pastFill[0], c.past0, 1e-6) << c.name;
    EXPECT_NEAR(bars.nowFill[0], c.now0, 1e-6) << c.name;
    for (int i = 0; i < kValueCount; ++i) {
      // With a positive usual span these two bounds follow from its ends, the lowest past and the
      // highest now value. The fallback has to keep them too.
      EXPECT_GE(bars.pastFill[static_cast<size_t>(i)], 0.0f) << c.name;
      EXPECT_LE(bars.nowFill[static_cast<size_t>(i)], 1.0f) << c.name;
    }
  }
}

TEST(QuarterReport, TextsNameTheSubjectAndTheDifference) {
  Report report;
  report.past = Sequence(100, 0);
  report.now = Sequence(100, 0);
  report.now[0] = 112;
  report.now[5] = 97;    // student 1, 수학: a fall
  report.now[10] = 100;  // student 2, 영어: no change
  report.now[15] = 130;
  const Bars bars = ComputeBars(report);
  EXPECT_EQ(bars.texts[0], "국어 +12");
  // The plus sign is fixed text put before the signed difference, 97 − 100 = −3. Index 5 is
  // subject 5 % 4 = 1, which gives the name.
  EXPECT_EQ(bars.texts[5], "수학 +-3");
  EXPECT_EQ(bars.texts[10], "영어 +0");
  EXPECT_EQ(bars.texts[15], "탐구 +30");
}

}  // namespace
}  // namespace game::quarter
