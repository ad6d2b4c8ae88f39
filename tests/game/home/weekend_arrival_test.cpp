// The home screen's arrival: the weekend's first visit grants its points, runs the bookkeeping once and
// saves the week's report at once; the later visits of the same weekend grant nothing and show the saved
// report; and each kind of weekend opens its pop-ups in order.
#include "game/home/WeekendArrival.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "game/core/StoredKeys.h"
#include "tests/game/home/HomeTestData.h"

namespace game::home {
namespace {

using hometest::Date;
using hometest::HomeStore;
using hometest::SetDate;

// Runs ArriveHome on a store kept on disk and follows one weekend through it. The parameterized
// cases start each from a date with no grant recorded and compare the points, the pop-up order and
// the monthly package. The WeekendVisits tests share a fixture whose numbers give every subject
// its own gain, then call ArriveHome once or twice, with Reopen between the visit and the checks
// so that values come from the files instead of memory. Pieces supplies the mention texts that the
// weekly report is built from, and the scripted Random makes the package predictable.
WeeklyMentionPieces Pieces() { return {{"부진", "아쉬움", "무난", "좋음", "성장", "하락", "상승"}}; }

struct ArrivalCase {
  const char* name;
  Date date;
  int points;
  // Compared as a whole vector, so the order of the pop-ups counts as much as which ones open.
  std::vector<HomePanel> panels;
  // Index of the student whose birthday pop-up opens, or empty when none does.
  std::optional<int> birthday;
  // Index of the quarter report to open, from 0 for April; -1 when the weekend has none.
  int quaterindex;
};
void PrintTo(const ArrivalCase& row, std::ostream* out) { *out << row.name; }
class FirstArrivalTest : public ::testing::TestWithParam<ArrivalCase> {};

TEST_P(FirstArrivalTest, GrantsAndOpensThePopUpsOfTheWeekend) {
  HomeStore disk("weekend-arrival-kinds");
  DataManager& store = disk.Store();
  SetDate(store, GetParam().date);
  store.StudentParaList[para::kResearchPoints].ParaValue = 4;
  // With -1 no weekend counts as granted yet, so the arrival is a first visit whatever the date's
  // nowday is.
  store.StudentParaList[para::kLastPointGrantDay].ParaValue = -1;
  engine::Random random;
  // The package takes its draws in this order: one from 3–5, then four from 0–2. All five numbers
  // lie inside their ranges, so none is clamped and the package must equal them.
  for (double draw : {4.0, 1.0, 1.0, 0.0, 2.0}) random.Script(draw);
  const WeekendArrival arrival = ArriveHome(store, Pieces(), random);
  EXPECT_TRUE(arrival.firstEnter);
  EXPECT_EQ(arrival.GetPoint, GetParam().points);
  // The arrival reports the balance after the grant: 4 points held plus 2 in a third week make 6,
  // and the store must hold the same.
  EXPECT_EQ(arrival.teacherpoint, 4 + GetParam().points);
  EXPECT_EQ(store.Para(para::kResearchPoints), 4 + GetParam().points);
  EXPECT_EQ(arrival.panels, GetParam().panels);
  EXPECT_EQ(arrival.birthdayStudent, GetParam().birthday);
  EXPECT_EQ(arrival.quaterindex, GetParam().quaterindex);
  EXPECT_EQ(arrival.ExplainText, engine::Format(kGrantText, GetParam().points));
  // Whether a package is due is read from the expected pop-ups, so a package drawn without its
  // pop-up fails, and so does the pop-up without a package.
  const bool packageWeek = std::find(GetParam().panels.begin(), GetParam().panels.end(),
                                     HomePanel::MonthlyPackage) != GetParam().panels.end();
  ASSERT_EQ(arrival.package.has_value(), packageWeek);
  if (packageWeek) {
    EXPECT_EQ(*arrival.package, (std::array<int, kPackageSize>{4, 1, 1, 0, 2}));
  }
}

// Months and weeks count from 0, with month 1 as April and month 5 as October, so week 2 is the
// third week and week 3 the last. October opens report 2 in the first year and none in the third.
// The birthday cases lie in different years and expect the student's index as well as the pop-up.
INSTANTIATE_TEST_SUITE_P(Weekends, FirstArrivalTest,
                         ::testing::Values(ArrivalCase{"AnOrdinaryWeekend",
                                                       {.year = 1, .month = 0, .week = 0},
                                                       1,
                                                       {HomePanel::SideMenu},
                                                       std::nullopt,
                                                       -1},
                                           ArrivalCase{"TheThirdWeekBringsThePackage",
                                                       {.year = 1, .quarter = 1, .month = 2, .week = 2},
                                                       2,
                                                       {HomePanel::MonthlyPackage, HomePanel::SideMenu},
                                                       std::nullopt,
                                                       -1},
                                           ArrivalCase{"TheLastWeekendOfAprilShowsTheQuarterReport",
                                                       {.year = 1, .month = 1, .week = 3},
                                                       1,
                                                       {HomePanel::QuarterReport, HomePanel::SideMenu},
                                                       std::nullopt,
                                                       0},
                                           ArrivalCase{"OctoberOfTheFirstYearShowsTheReport",
                                                       {.year = 1, .quarter = 2, .month = 5, .week = 3},
                                                       1,
                                                       {HomePanel::QuarterReport, HomePanel::SideMenu},
                                                       std::nullopt,
                                                       2},
                                           ArrivalCase{"OctoberOfTheThirdYearShowsNone",
                                                       {.year = 3, .quarter = 10, .month = 5, .week = 3},
                                                       1,
                                                       {HomePanel::SideMenu},
                                                       std::nullopt,
                                                       -1},
                                           ArrivalCase{"TheWeekBeforeDaonsBirthday",
                                                       {.year = 2, .quarter = 4, .month = 1, .week = 1},
                                                       1,
                                                       {HomePanel::Birthday, HomePanel::SideMenu},
                                                       0,
                                                       -1},
                                           ArrivalCase{"TheWeekBeforeTaerisBirthday",
                                                       {.year = 1, .quarter = 3, .month = 7, .week = 0},
                                                       1,
                                                       {HomePanel::Birthday, HomePanel::SideMenu},
                                                       3,
                                                       -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first and the second visit of one weekend, with the app closed in between.
class WeekendVisits : public ::testing::Test {
 protected:
  WeekendVisits() : disk("weekend-arrival-visits") {
    DataManager& store = disk.Store();
    // The date must be set before the grant day below, which is worked out from the nowday that
    // SetDate leaves.
    SetDate(store, Date{.year = 1, .quarter = 1, .month = 2, .week = 1});
    store.StudentParaList[para::kResearchPoints].ParaValue = 0;
    // Exactly one week back: last weekend was granted and this one was not, so the next arrival is
    // the first visit.
    store.StudentParaList[para::kLastPointGrantDay].ParaValue = store.nowday - 7;
    for (int s = 0; s < kStudentCount; ++s) {
      store.StudentParaList[para::Trust(s)].ParaValue = 50;
      for (int k = 0; k < kSubjectCount; ++k) {
        store.StudentParaList[para::SubjectValue(s, k)].ParaValue = 200;
        // Gains rise by 5 from subject to subject: 0 for student 0's first, 25 for student 1's
        // second (4 * 1 + 1 = 5) and 75 for the last. A value taken from the wrong entry therefore
        // shows.
        store.StudentParaList[para::LastWeekValue(s, k)].ParaValue = 200 - 5 * (4 * s + k);
        store.StudentParaList[para::Interest(s, k)].ParaValue = 60;
      }
    }
    store.CurrentQuestList[0].Qtype = QuestType::OnePara;
    store.CurrentQuestList[0].Queststatus = QuestStatus::Inprogress;
    // One week of rental is left, so the first visit must end it and remove both skin keys.
    disk.Prefs().SetInt(keys::RemainWeek.Name(), 1);
    disk.Prefs().SetInt(keys::NowSkin.Name(), 2);
  }
  HomeStore disk;
  engine::Random random;
};

TEST_F(WeekendVisits, TheFirstVisitSavesEverythingItChanged) {
  const WeekendArrival first = ArriveHome(disk.Store(), Pieces(), random);
  ASSERT_TRUE(first.firstEnter);
  EXPECT_TRUE(first.saved);
  EXPECT_EQ(first.skin.outcome, SkinCountdown::Returned);
  ASSERT_TRUE(first.report);
  // Everything below is read back after reopening, so a change that stayed in memory without being
  // saved fails here.
  disk.Reopen();
  DataManager& store = disk.Store();
  EXPECT_EQ(store.Para(para::kResearchPoints), 1);
  EXPECT_EQ(store.Para(para::kLastPointGrantDay), store.nowday);
  // Trust started at 50 and loses 1 for the week.
  EXPECT_EQ(store.Para(para::Trust(2)), 49);
  // Gains 0, 5, 10, … 75 in the first quarter: -2, -1, 0 … and +1 from 28 on.
  EXPECT_EQ(store.Para(para::Interest(0, 0)), 58);
  EXPECT_EQ(store.Para(para::Interest(0, 1)), 59);
  EXPECT_EQ(store.Para(para::Interest(0, 2)), 60);
  EXPECT_EQ(store.Para(para::Interest(3, 3)), 61);
  EXPECT_EQ(store.CurrentQuestList[0].Queststatus, QuestStatus::none);
  EXPECT_FALSE(disk.Prefs().HasKey(keys::RemainWeek.Name()));
  EXPECT_FALSE(disk.Prefs().HasKey(keys::NowSkin.Name()));
  // The week's report is on disk straight from the first visit, whatever the player opens next.
  EXPECT_EQ(LoadWeeklyReport(store), first.report);
  // Index 5 is student 1, subject 1: the value 200 against last week's 175.
  EXPECT_EQ(first.report->deltavalues[5], 25);
  EXPECT_EQ(first.report->WeeklyMentions[5],
            "[" + store.StudentParaList[para::SubjectValue(1, 1)].ParaName + "] 좋음");
}

TEST_F(WeekendVisits, ALaterVisitGrantsNothingChangesNothingAndShowsTheSavedReport) {
  const WeekendArrival first = ArriveHome(disk.Store(), Pieces(), random);
  disk.Reopen();
  DataManager& store = disk.Store();
  // The students study on in a screen in between: the report still tells of the week as it was.
  store.StudentParaList[para::SubjectValue(0, 0)].ParaValue = 260;
  const std::vector<ParaItems> before = store.StudentParaList;
  const WeekendArrival second = ArriveHome(store, Pieces(), random);
  EXPECT_FALSE(second.firstEnter);
  EXPECT_EQ(second.GetPoint, 0);
  // The single point comes from the first visit's grant, read back from the save.
  EXPECT_EQ(second.teacherpoint, 1);
  EXPECT_EQ(second.ExplainText, kPointUseText);
  EXPECT_EQ(second.panels, std::vector<HomePanel>{HomePanel::SideMenu});
  EXPECT_EQ(second.report, first.report);
  EXPECT_EQ(second.subjects[0].value, 260);
  // Last week's snapshot for this subject is 200, and a later visit leaves it alone, so the gain
  // is 260 - 200 = 60.
  EXPECT_EQ(second.subjects[0].gain, 60);
  // The first visit already removed the rental's keys, so there is nothing left to count down.
  EXPECT_EQ(second.skin.outcome, SkinCountdown::NoRental);
  // Equality of the full list rules out a second trust decline, interest change or grant.
  EXPECT_EQ(store.StudentParaList, before);
}

TEST_F(WeekendVisits, AWeekdayVisitIsNeverTheFirst) {
  // Only the weekday changes. The last grant is still a week old, so the day alone must keep this
  // from being a first visit.
  disk.Store().Dayinfo[day::kDay] = 4;
  const WeekendArrival arrival = ArriveHome(disk.Store(), Pieces(), random);
  EXPECT_FALSE(arrival.firstEnter);
  EXPECT_EQ(arrival.GetPoint, 0);
  EXPECT_EQ(disk.Store().Para(para::Trust(0)), 50);
  // The rental had one week left; a countdown on this visit would have removed the key.
  EXPECT_TRUE(disk.Prefs().HasKey(keys::RemainWeek.Name()));
}

}  // namespace
}  // namespace game::home
