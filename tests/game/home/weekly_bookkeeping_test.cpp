// The weekly bookkeeping of the weekend: the first-visit test, the interest change by the week's gain and
// quarter, the trust decline, the class-skin countdown, the birthday weeks, the quarter-report weekends
// and the monthly package's draws.
#include "game/home/WeeklyBookkeeping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/core/StoredKeys.h"
#include "tests/fixtures/TestFolder.h"
#include "tests/game/home/HomeTestData.h"

namespace game::home {
namespace {

using hometest::Date;
using hometest::SetDate;
using hometest::ShippedTable;

// Checks each weekly rule by itself, mostly on a GameData from ShippedTable whose entries are set
// to chosen numbers. Dates go in through SetDate, which also provides the nowday that the quarter
// reports are found by. The skin tests work on a Preferences file in a test folder instead,
// because the rental lives there and a missing key has its own meaning. Interest is tested twice,
// first as the bare rule of gain and quarter, then across all subjects, where that rule's result
// is the expected value.
TEST(WeeklyBookkeeping, DayinfoTextNamesTheWeekend) {
  GameData data = ShippedTable();
  SetDate(data, Date{.year = 2, .quarter = 5, .month = 5, .week = 2});
  // The year is printed as given, while the week counts from 0: week 2 reads as the third. Month 5
  // reads as October.
  EXPECT_EQ(DayinfoText(data.Dayinfo), "2학년 10월 3째주 주말");
}

struct FirstEnterCase {
  const char* name;
  int day;
  // -1 means that no grant is recorded.
  int lastGrantDay;  // entry 131; the nowday of the date below is 12
  bool expected;
};
void PrintTo(const FirstEnterCase& row, std::ostream* out) { *out << row.name; }
class FirstEnterTest : public ::testing::TestWithParam<FirstEnterCase> {};

TEST_P(FirstEnterTest, OnlyTheWeekendNotYetGrantedIsTheFirstVisit) {
  GameData data = ShippedTable();
  SetDate(data, Date{.day = GetParam().day});
  // Set after SetDate, which writes nowday too and would otherwise replace the 12.
  data.nowday = 12;
  data.StudentParaList[para::kLastPointGrantDay].ParaValue = GetParam().lastGrantDay;
  EXPECT_EQ(IsItFirstEnter(data), GetParam().expected);
}

// Both conditions are needed: the day must be 5 and the recorded grant must differ from nowday. A
// grant on day 5 is last weekend's and allows a new one, 12 is this weekend's and does not. Friday
// is refused even with no grant recorded.
INSTANTIATE_TEST_SUITE_P(Visits, FirstEnterTest,
                         ::testing::Values(FirstEnterCase{"LastWeekendWasGranted", 5, 5, true},
                                           FirstEnterCase{"SameWeekendAgain", 5, 12, false},
                                           FirstEnterCase{"AfterARestart", 5, -1, true},
                                           FirstEnterCase{"FridayNeverGrants", 4, -1, false},
                                           FirstEnterCase{"MondayNeverGrants", 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The argument is the week counted from 0, so the third week is 2.
TEST(WeeklyBookkeeping, TheThirdWeekGrantsTwoPointsAndEveryOtherWeekOne) {
  EXPECT_EQ(WeeklyGrant(0), 1);
  EXPECT_EQ(WeeklyGrant(1), 1);
  EXPECT_EQ(WeeklyGrant(2), 2);
  EXPECT_EQ(WeeklyGrant(3), 1);
}

struct InterestCase {
  int gain;
  int quarter;
  int expected;
};

TEST(WeeklyBookkeeping, InterestChangeFollowsTheGainAndTheQuarter) {
  // Each row is gain, quarter, change. A gain below 4, losses included, costs 2 in quarters 0–3, 3
  // in quarters 4–7 and 4 from quarter 8 on. From 4 to 9 it costs 1, from 10 to 27 nothing
  // changes, and from 28 on interest rises by 1. The quarter matters in the lowest band alone: a
  // gain of 3 gives -2 in quarter 3 and -3 in quarter 4.
  const InterestCase cases[] = {{2, 9, -4},    {-5, 0, -2}, {3, 3, -2},  {3, 4, -3}, {0, 7, -3}, {3, 8, -4},
                                {-30, 10, -4}, {4, 0, -1},  {9, 10, -1}, {10, 0, 0}, {21, 5, 0}, {22, 5, 0},
                                {27, 9, 0},    {28, 9, 1},  {28, 0, 1},  {200, 3, 1}};
  for (const InterestCase& c : cases)
    EXPECT_EQ(InterestChange(c.gain, c.quarter), c.expected) << "gain " << c.gain << " quarter " << c.quarter;
}

TEST(WeeklyBookkeeping, TheWeeklyInterestChangeUsesEachSubjectsOwnSnapshotAndClamps) {
  GameData data = ShippedTable();
  // Quarter 9 has the steepest loss, -4 for a gain below 4, which pushes low interests past 0.
  SetDate(data, Date{.quarter = 9});
  // Every subject gets its own gain, so a snapshot read from the wrong entry shows up as a wrong change.
  const int gains[] = {2, 28, 27, 4, -6, 10, 40, 0, 3, 9, 22, 100, 1, 5, 30, 21};
  // Paired with the gains by index. The fifth subject has interest 3 and gain -6, so 3 - 4 is held
  // at 0; the seventh has 99 and gain 40 and lands exactly on 100.
  const int interests[] = {1, 100, 50, 50, 3, 50, 99, 50, 50, 0, 50, 100, 4, 50, 50, 50};
  for (int s = 0; s < kStudentCount; ++s) {
    for (int k = 0; k < kSubjectCount; ++k) {
      const int i = 4 * s + k;
      data.StudentParaList[para::SubjectValue(s, k)].ParaValue = 300 + 10 * i;
      // The snapshot is the current value minus the wanted gain. The first subject stands at 300
      // with a snapshot of 298, a gain of 2.
      data.StudentParaList[para::LastWeekValue(s, k)].ParaValue = 300 + 10 * i - gains[i];
      data.StudentParaList[para::Interest(s, k)].ParaValue = interests[i];
    }
  }
  // The plain reading has to come first: after the call below the interests in the table have
  // changed, and the reading would no longer match the starting numbers.
  const WeekOfSubjects read = JustSettupStudentValues(data);
  const WeekOfSubjects week = StudentLikeValueIncreaseDecrease(data);
  for (int s = 0; s < kStudentCount; ++s) {
    for (int k = 0; k < kSubjectCount; ++k) {
      const size_t i = static_cast<size_t>(4 * s + k);
      // The change is added first and the sum then held within 0–100. InterestChange has its own
      // cases above, so this checks that each subject gets its own gain and the right quarter.
      const int expected = std::clamp(interests[i] + InterestChange(gains[i], 9), 0, 100);
      EXPECT_EQ(week[i].gain, gains[i]) << i;
      EXPECT_EQ(week[i].value, 300 + 10 * static_cast<int>(i)) << i;
      EXPECT_EQ(week[i].name, data.StudentParaList[para::SubjectValue(s, k)].ParaName) << i;
      EXPECT_EQ(week[i].interestAfter, expected) << i;
      // The returned week and the table must agree, since one is shown and the other is kept.
      EXPECT_EQ(data.Para(para::Interest(s, k)), expected) << i;
      // The later visits' reading sees the same week but changes nothing.
      EXPECT_EQ(read[i].gain, gains[i]) << i;
      EXPECT_EQ(read[i].interestAfter, interests[i]) << i;
    }
  }
  // The edge cases: interest 1 with -4 becomes 0, 100 with +1 stays 100.
  EXPECT_EQ(data.Para(para::Interest(0, 0)), 0);
  EXPECT_EQ(data.Para(para::Interest(0, 1)), 100);
}

TEST(WeeklyBookkeeping, TrustDeclinesByOneAndStopsAtZero) {
  GameData data = ShippedTable();
  // 0 must stay 0 instead of turning to -1, and 1 shows the last step down to it.
  const int trust[] = {0, 1, 55, 100};
  for (int s = 0; s < kStudentCount; ++s) data.StudentParaList[para::Trust(s)].ParaValue = trust[s];
  TrustValueChanges(data);
  EXPECT_EQ(data.Para(para::Trust(0)), 0);
  EXPECT_EQ(data.Para(para::Trust(1)), 0);
  EXPECT_EQ(data.Para(para::Trust(2)), 54);
  EXPECT_EQ(data.Para(para::Trust(3)), 99);
}

struct SkinCase {
  const char* name;
  // Empty leaves the key out altogether, which is a different case from a stored 0: 0 ends the
  // rental, a missing key means there is none.
  std::optional<int> remainWeek;
  SkinCountdownResult expected;
};
void PrintTo(const SkinCase& row, std::ostream* out) { *out << row.name; }
class SkinCountdownTest : public ::testing::TestWithParam<SkinCase> {};

TEST_P(SkinCountdownTest, EachWeekendCountsTheRentalDown) {
  const std::filesystem::path folder = chalkbloom::testing::MakeTestFolder("skin-countdown");
  {
    engine::Preferences prefs(folder / "preferences.json");
    prefs.SetInt(keys::NowSkin.Name(), 3);
    if (GetParam().remainWeek) prefs.SetInt(keys::RemainWeek.Name(), *GetParam().remainWeek);
    EXPECT_EQ(CheckClassSkin(prefs), GetParam().expected);
    // The result alone could be right while the file is wrong, so each outcome is also checked
    // against the stored keys.
    switch (GetParam().expected.outcome) {
      case SkinCountdown::CountedDown:
        EXPECT_EQ(prefs.GetInt(keys::RemainWeek.Name()), GetParam().expected.remainWeeks);
        EXPECT_EQ(prefs.GetInt(keys::NowSkin.Name()), 3);
        break;
      case SkinCountdown::Returned:
        // A returned skin takes both keys with it. A remaining week count would make the next
        // weekend count again.
        EXPECT_FALSE(prefs.HasKey(keys::RemainWeek.Name()));
        EXPECT_FALSE(prefs.HasKey(keys::NowSkin.Name()));
        break;
      case SkinCountdown::NoRental:
        EXPECT_FALSE(prefs.HasKey(keys::RemainWeek.Name()));
        // Without a rental the chosen skin stays as it was.
        EXPECT_EQ(prefs.GetInt(keys::NowSkin.Name()), 3);
        break;
    }
  }
  std::filesystem::remove_all(folder);
}

// The weeks left are lowered by one, and the skin goes back when nothing remains: 2 becomes 1 and
// is kept, 1 becomes 0 and is returned. A stored 0 also returns the skin and reports 0 weeks, not
// -1.
INSTANTIATE_TEST_SUITE_P(
    Rentals, SkinCountdownTest,
    ::testing::Values(SkinCase{"TwoWeeksLeftBecomeOne", 2, {SkinCountdown::CountedDown, 1}},
                      SkinCase{"AFreshRentalLosesAWeek", 8, {SkinCountdown::CountedDown, 7}},
                      SkinCase{"TheLastWeekReturnsTheSkin", 1, {SkinCountdown::Returned, 0}},
                      SkinCase{"NothingLeftReturnsTheSkin", 0, {SkinCountdown::Returned, 0}},
                      SkinCase{"NoRentalChangesNothing", std::nullopt, {SkinCountdown::NoRental, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WeeklyBookkeeping, EightWeekendsUseUpARentalOfEight) {
  const std::filesystem::path folder = chalkbloom::testing::MakeTestFolder("skin-eight");
  {
    engine::Preferences prefs(folder / "preferences.json");
    prefs.SetInt(keys::NowSkin.Name(), 1);
    prefs.SetInt(keys::RemainWeek.Name(), 8);
    // Seven weekends take the count from 8 to 1, and the eighth below brings it to 0 and returns
    // the skin.
    for (int weekend = 1; weekend < 8; ++weekend)
      EXPECT_EQ(CheckClassSkin(prefs).outcome, SkinCountdown::CountedDown);
    EXPECT_EQ(CheckClassSkin(prefs).outcome, SkinCountdown::Returned);
  }
  std::filesystem::remove_all(folder);
}

TEST(WeeklyBookkeeping, BirthdaysFallInTheirMonthsWeekBefore) {
  // Keys are month and week, both from 0; the value is the student's index. The weeks on either
  // side of the first birthday and the week after the last one must give nobody, as must the right
  // week in a month without a birthday.
  const std::vector<std::pair<std::pair<int, int>, std::optional<int>>> cases{{{1, 1}, 0},
                                                                              {{3, 1}, 1},
                                                                              {{4, 1}, 2},
                                                                              {{7, 0}, 3},
                                                                              {{1, 0}, std::nullopt},
                                                                              {{1, 2}, std::nullopt},
                                                                              {{7, 1}, std::nullopt},
                                                                              {{0, 1}, std::nullopt}};
  for (const auto& [date, student] : cases)
    EXPECT_EQ(BirthdayStudent(date.first, date.second), student)
        << "month " << date.first << " week " << date.second;
}

TEST(WeeklyBookkeeping, QuarterReportsComeOnTheirWeekendsButNotInOctoberOfTheThirdYear) {
  // Each triple is nowday, year, report index. Report days lie 56 days apart, two months of four
  // weeks: 54, 110, 166, 222. Day 55 is one day late and 47 one week early, so both give -1. Day
  // 166 gives report 2 in the first two years and -1 in the third.
  const int cases[][3] = {{54, 1, 0},  {110, 2, 1}, {166, 1, 2}, {166, 2, 2}, {166, 3, -1},
                          {222, 3, 3}, {55, 1, -1}, {0, 1, -1},  {47, 1, -1}};
  for (const auto& c : cases) EXPECT_EQ(QuarterReportIndex(c[0], c[1]), c[2]) << c[0] << " year " << c[1];
  // The report weekends are the last weekends of April, June, October and December.
  for (int month : {1, 3, 5, 7}) {
    GameData data = ShippedTable();
    SetDate(data, Date{.month = month, .week = 3});
    // Ties the day numbers above to real dates: month 1, week 3 comes to 28 + 21 + 5 = 54.
    EXPECT_NE(QuarterReportIndex(data.nowday, 1), -1) << month;
  }
}

TEST(WeeklyBookkeeping, TheMonthlyPackageIsOneHighItemAndFourGeneralOnesUpToTheCapacity) {
  GameData data = ShippedTable();
  data.StudentParaList[para::kItemCapacity].ParaValue = 15;
  // Emptied first so that the counts below come from the package alone.
  for (int item = para::kFirstItem; item <= para::kLastItem; ++item) data.StudentParaList[item].ParaValue = 0;
  data.StudentParaList[para::kFirstItem + 2].ParaValue = 14;
  engine::Random random;
  // A scripted draw is clamped into the asked range: the 0 of the first draw shows it asks 3–5, the 5 of
  // the second that it asks 0–2.
  for (double draw : {0.0, 5.0, 2.0, 2.0, 1.0}) random.Script(draw);
  const std::array<int, kPackageSize> package = DrawMonthlyPackage(data, random);
  // The package lists what was drawn, not what was kept: item 2 stands in it three times although
  // only one of them fits.
  EXPECT_EQ(package, (std::array<int, kPackageSize>{3, 2, 2, 2, 1}));
  EXPECT_EQ(data.Para(para::kFirstItem + 3), 1);
  EXPECT_EQ(data.Para(para::kFirstItem + 1), 1);
  // Tea held 14 of 15: the first of its three draws fills it, the other two are lost to the cap.
  EXPECT_EQ(data.Para(para::kFirstItem + 2), 15);
  // Item 0 was not drawn and must stay empty.
  EXPECT_EQ(data.Para(para::kFirstItem + 0), 0);
}

}  // namespace
}  // namespace game::home
