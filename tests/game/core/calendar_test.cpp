// The school calendar: day numbers and date texts, the seasonal outfit, the day advance at every edge of
// a week, month, quarter and year, the week an event takes, broken calendar data, and a whole run.
#include "game/core/Calendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/DataManager.h"
#include "tests/fixtures/StoreOnDisk.h"

namespace game {
namespace {

// The fixture's authored tables: the reference value of each quarter (definition 64) and the acquisition
// of pair i (student i / 4, subject i % 4) in each quarter. Acquisitions cross both level thresholds.
int ReferenceOf(int quarter) { return 100 + 50 * quarter; }
// Runs from 10 (pair 0, quarter 0) to 100 (pair 15, quarter 10). Each result is even, so an odd
// number planted beforehand can't be mistaken for a freshly written one.
int AcquisitionOf(int pair, int quarter) { return 10 + 6 * quarter + 2 * pair; }

// Starts from the plain definitions and replaces just the entries the calendar reads by quarter.
// Each replaced list is indexed by the quarter counter, so it needs one entry for each quarter
// from 0 to kLastQuarter.
ParameterList MakeDefinitions() {
  ParameterList list = chalkbloom::testing::PlainDefinitions();
  for (int quarter = 0; quarter <= calendar::kLastQuarter; ++quarter) {
    // The first pass cuts the list to one entry and each later pass adds one, so whatever the
    // plain definition held is gone and the length ends at kLastQuarter + 1.
    list.Parameterlist[para::kReferenceTable].FixedValue.resize(quarter + 1);
    list.Parameterlist[para::kReferenceTable].FixedValue[quarter] = ReferenceOf(quarter);
  }
  for (int pair = 0; pair < 16; ++pair) {
    Parameter& acquisition = list.Parameterlist[GameData::queatervalueindex[pair]];
    acquisition.maxValueType = 0;
    // Cleared first, because push_back must put quarter 0 at index 0.
    acquisition.FixedValue.clear();
    for (int quarter = 0; quarter <= calendar::kLastQuarter; ++quarter) {
      acquisition.FixedValue.push_back(AcquisitionOf(pair, quarter));
    }
  }
  return list;
}

// The level rule the tests expect, written out apart from the store's code: 30 gives level 1, 31
// and 70 give level 2, 71 gives level 3. It never gives 0, which kLevelBefore relies on.
int LevelFor(int acquisition) { return acquisition < 31 ? 1 : (acquisition > 70 ? 3 : 2); }

// Gives each test a store filled by hand on the first Monday of the run, and reads the saves back
// from disk, so a test can tell a value changed in memory from one that was also written.
class CalendarTest : public ::testing::Test {
 protected:
  CalendarTest() {
    store_->StudentsParaAsset = &disk_.Definitions();
    // The store points at the fixture's own definitions, so a test that shortens a table through
    // disk_.Definitions() changes what the store reads.
    store_->StudentParaList.clear();
    // One item for each definition in the same order, so an index into the definitions is also the
    // index into StudentParaList. The tests address both with the GameData index tables.
    for (const Parameter& definition : disk_.Definitions().Parameterlist) {
      ParaItems item;
      item.ParaTag = definition.tag;
      item.ParaName = definition.paraname;
      // Entry 0 is the value for quarter 0, matching the start date below. Each definition
      // therefore needs at least one fixed value.
      item.ParaValue = definition.FixedValue[0];
      item.paratype = ParaTypeFromMaxValueType(definition.maxValueType);
      store_->StudentParaList.push_back(item);
    }
    store_->CurrentQuestList.assign(kQuestSlotCount, QuestSaveData{});
    // Year 1, then quarter counter, month, week and day at 0, and last the reference value of
    // quarter 0, which is 100. Years count from 1, the other date fields from 0.
    store_->Dayinfo = {1, 0, 0, 0, 0, ReferenceOf(0)};
  }
  DataManager& Store() { return *store_; }
  engine::Preferences& Prefs() { return disk_.Prefs(); }

  // Writes the five date fields only. The reference value in the sixth place stays, so a test sets
  // it separately when it matters. Dayinfo must already hold at least five elements.
  void SetDate(const std::array<int, 5>& date) {
    std::copy(date.begin(), date.end(), Store().Dayinfo.begin());
  }
  std::array<int, 5> Date() const {
    std::array<int, 5> date{};
    std::copy_n(store_->Dayinfo.begin(), 5, date.begin());
    return date;
  }
  // Reads the save itself, not the store's memory. An empty result is how a test sees that the
  // list was not saved.
  std::optional<std::vector<ParaItems>> SavedStudentList() {
    return disk_.Saves().Load<std::vector<ParaItems>>("StudentList", store_->settingpre);
  }
  std::optional<std::vector<int>> SavedDayinfo() {
    return disk_.Saves().Load<std::vector<int>>("Dayinfo", store_->settingpre);
  }
  std::optional<std::vector<QuestSaveData>> SavedQuests() {
    return disk_.Saves().Load<std::vector<QuestSaveData>>("CurrentQuestList", store_->settingpre);
  }

  // Must stay above store_, whose initializer takes a pointer into it; members are built in the
  // order they are declared.
  chalkbloom::testing::StoreOnDisk disk_{"chalkbloom-calendar", MakeDefinitions()};

 private:
  // Not owned: the store belongs to disk_ and lives as long as it does.
  DataManager* store_ = &disk_.Store();
};

// ---- pure helpers ----

struct DateCase {
  const char* name;
  // A vector, not an array of fixed size, so that a row can pass a record that is too short.
  std::vector<int> dayinfo;
  int runDay;
  int schoolYearDay;
  const char* dateLine;
};

class CalendarDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(CalendarDateTest, DayNumbersAndDateLine) {
  const DateCase& c = GetParam();
  EXPECT_EQ(calendar::RunDayNumber(c.dayinfo), c.runDay);
  EXPECT_EQ(calendar::SchoolYearDayNumber(c.dayinfo), c.schoolYearDay);
  EXPECT_EQ(calendar::DateLine(c.dayinfo), c.dateLine);
}

// A week counts 7 days, a month 4 weeks and a year 8 months, so 224 days. The final exam is 2 *
// 224 + 6 * 28 + 2 * 7 + 3 = 633 in the run, and 185 once the two full years are left out. The
// date line shows the week counted from 1, and a short record gives zeros and an empty text.
INSTANTIATE_TEST_SUITE_P(
    Dates, CalendarDateTest,
    ::testing::Values(
        DateCase{"FirstMondayOfTheRun", {1, 0, 0, 0, 0, 100}, 0, 0, "1학년 3월 1째주 월요일"},
        DateCase{"YearOneAprilWeekTwoMonday", {1, 0, 1, 2, 0, 100}, 42, 42, "1학년 4월 3째주 월요일"},
        DateCase{"YearTwoAprilWeekTwoMonday", {2, 4, 1, 2, 0, 300}, 266, 42, "2학년 4월 3째주 월요일"},
        DateCase{"FinalExamThursday", {3, 10, 6, 2, 3, 600}, 633, 185, "3학년 11월 3째주 목요일"},
        DateCase{"LastWeekendOfYearThree", {3, 10, 7, 3, 5, 600}, 670, 222, "3학년 12월 4째주 주말"},
        DateCase{"RecordTooShort", {1, 0, 2}, 0, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The eight school months skip July, August, January and February, and the weekend is a single day
// entry. An index just outside either range gives 0 or an empty text.
TEST(CalendarTextTest, MonthNumbersAndDayNames) {
  const std::array<int, 8> months{3, 4, 5, 6, 9, 10, 11, 12};
  for (int month = 0; month < 8; ++month) EXPECT_EQ(calendar::MonthNumber(month), months[month]) << month;
  EXPECT_EQ(calendar::MonthNumber(-1), 0);
  EXPECT_EQ(calendar::MonthNumber(8), 0);

  const std::array<const char*, 6> days{"월요일", "화요일", "수요일", "목요일", "금요일", "주말"};
  for (int day = 0; day < 6; ++day) EXPECT_EQ(calendar::DayName(day), days[day]) << day;
  EXPECT_EQ(calendar::DayName(-1), "");
  EXPECT_EQ(calendar::DayName(6), "");
}

struct OutfitCase {
  const char* name;
  const char* series;
  int month;
  std::optional<int> outfit;
};

class SeasonOutfitTest : public ::testing::TestWithParam<OutfitCase> {};

// The series holds three pairs of digits. With "071425", months 0, 1, 4 and 5 take the first pair,
// 2 and 3 the second, 6 and 7 the third. A leading zero is dropped, so "07" is outfit 7. No value
// comes back when the month is out of range or its pair is missing or not numeric.
TEST_P(SeasonOutfitTest, PicksTheSeasonsTwoDigits) {
  const OutfitCase& c = GetParam();
  EXPECT_EQ(calendar::SeasonOutfit(c.series, c.month), c.outfit);
}

INSTANTIATE_TEST_SUITE_P(
    Seasons, SeasonOutfitTest,
    ::testing::Values(OutfitCase{"March", "071425", 0, 7}, OutfitCase{"April", "071425", 1, 7},
                      OutfitCase{"May", "071425", 2, 14}, OutfitCase{"June", "071425", 3, 14},
                      OutfitCase{"September", "071425", 4, 7}, OutfitCase{"October", "071425", 5, 7},
                      OutfitCase{"November", "071425", 6, 25}, OutfitCase{"December", "071425", 7, 25},
                      OutfitCase{"MonthOutsideTheYear", "071425", 8, std::nullopt},
                      OutfitCase{"SeriesTooShort", "07", 2, std::nullopt},
                      OutfitCase{"NotDigits", "07x425", 2, std::nullopt},
                      OutfitCase{"KoreanText", "봄여름가을", 0, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the day advance ----

constexpr int kOutfitBefore = 99;
// The values planted before an advance are ones the advance can't produce: acquisitions are even,
// levels start at 1, last week's copies start at 1000 and references at 100. A field that still
// holds its planted value was not written.
constexpr int kAcquisitionBefore = 55;
constexpr int kLevelBefore = 0;
constexpr int kLastWeekBefore = -5;
constexpr int kReferenceBefore = -7;

struct AdvanceCase {
  const char* name;
  std::array<int, 5> before;  // year, quarter counter, month, week, day
  std::array<int, 5> after;
  int nowday;
  bool weekRolls;       // last week's values are copied and "StudentList" is saved
  bool quarterChanges;  // the reference value of the new quarter is set
  // Kept apart from quarterChanges because the two differ once: entering November of year 3 writes
  // the reference value again but leaves the acquisitions as they were.
  bool acquisitionsReset;
  int outfit;  // "antmsdht" afterwards, with "Series" = "112233"
};

class AddOnedayTest : public CalendarTest, public ::testing::WithParamInterface<AdvanceCase> {};

// Plants a recognizable value in each field the advance may touch, advances once, then checks each
// field against the row, so a write that should not happen shows up as well as one that is
// missing.
TEST_P(AddOnedayTest, AdvancesOneDayAndFollowsTheEdges) {
  const AdvanceCase& c = GetParam();
  SetDate(c.before);
  Store().Dayinfo[day::kReference] = kReferenceBefore;
  for (int pair = 0; pair < 16; ++pair) {
    // Each student has a block of 16 items with the subjects 3 apart. Pair 6 is student 1, subject
    // 2, so its value sits at 16 + 6 = 22 and its copy for last week at 82 + 6 = 88.
    Store().StudentParaList[pair / 4 * 16 + pair % 4 * 3].ParaValue = 1000 + pair;
    Store().StudentParaList[82 + pair].ParaValue = kLastWeekBefore;
    Store().StudentParaList[GameData::queatervalueindex[pair]].ParaValue = kAcquisitionBefore;
    Store().StudentParaList[GameData::getleveindex[pair]].ParaValue = kLevelBefore;
  }
  Prefs().SetString("Series", "112233");
  Prefs().SetInt("antmsdht", kOutfitBefore);
  Prefs().SetInt("PlusOneDay", 1);

  Store().AddOneday();

  EXPECT_EQ(Date(), c.after);
  EXPECT_EQ(Store().nowday, c.nowday);
  EXPECT_EQ(Store().Dayinfo[day::kReference], c.quarterChanges ? ReferenceOf(c.after[1]) : kReferenceBefore);
  for (int pair = 0; pair < 16; ++pair) {
    EXPECT_EQ(Store().Para(82 + pair), c.weekRolls ? 1000 + pair : kLastWeekBefore) << pair;
    const int acquisition = Store().Para(GameData::queatervalueindex[pair]);
    EXPECT_EQ(acquisition, c.acquisitionsReset ? AcquisitionOf(pair, c.after[1]) : kAcquisitionBefore)
        << pair;
    // The expected level follows from the acquisition now in the store, so the levels must be
    // worked out after the acquisitions are reset, not from the old 55.
    EXPECT_EQ(Store().Para(GameData::getleveindex[pair]),
              c.acquisitionsReset ? LevelFor(acquisition) : kLevelBefore)
        << pair;
  }
  EXPECT_EQ(Prefs().GetInt("antmsdht"), c.outfit);
  // The default of -1 tells a flag that was set to 0 from one that was removed.
  EXPECT_EQ(Prefs().GetInt("PlusOneDay", -1), 0);

  EXPECT_EQ(SavedDayinfo(), Store().Dayinfo);
  if (c.weekRolls) {
    EXPECT_EQ(SavedStudentList(), Store().StudentParaList);
  } else {
    // On an ordinary day just the calendar record is written; the student table is saved when the
    // week rolls over.
    EXPECT_EQ(SavedStudentList(), std::nullopt);
  }
}

// Leaving the weekend adds 2 to the day number, since the weekend is one advance but two days:
// week 1, day 5 is 12 and the next Monday is 14. The outfit is refreshed at each new month, also
// at MarchToApril where no quarter opens. In the last two rows the quarter counter stays at 10.
INSTANTIATE_TEST_SUITE_P(
    Edges, AddOnedayTest,
    ::testing::Values(
        AdvanceCase{
            "MondayToTuesday", {1, 0, 0, 0, 0}, {1, 0, 0, 0, 1}, 1, false, false, false, kOutfitBefore},
        AdvanceCase{
            "FridayToWeekend", {1, 0, 0, 0, 4}, {1, 0, 0, 0, 5}, 5, false, false, false, kOutfitBefore},
        AdvanceCase{
            "WeekendToNextWeek", {1, 0, 0, 1, 5}, {1, 0, 0, 2, 0}, 14, true, false, false, kOutfitBefore},
        AdvanceCase{"MarchToApril", {1, 0, 0, 3, 5}, {1, 0, 1, 0, 0}, 28, true, false, false, 11},
        AdvanceCase{"AprilToMayOpensAQuarter", {1, 0, 1, 3, 5}, {1, 1, 2, 0, 0}, 56, true, true, true, 22},
        AdvanceCase{"JuneToSeptember", {1, 1, 3, 3, 5}, {1, 2, 4, 0, 0}, 112, true, true, true, 11},
        AdvanceCase{"OctoberToNovember", {1, 2, 5, 3, 5}, {1, 3, 6, 0, 0}, 168, true, true, true, 33},
        AdvanceCase{"DecemberToNextYear", {1, 3, 7, 3, 5}, {2, 4, 0, 0, 0}, 224, true, true, true, 11},
        AdvanceCase{"LastQuarterNovemberKeepsAcquisition",
                    {3, 10, 5, 3, 5},
                    {3, 10, 6, 0, 0},
                    616,
                    true,
                    true,
                    false,
                    33},
        AdvanceCase{
            "LastQuarterAfterDecember", {3, 10, 7, 3, 5}, {4, 10, 0, 0, 0}, 672, true, true, true, 11}),
    [](const auto& info) { return std::string(info.param.name); });

// Screens outside the day advance may call the quarter change alone: it writes the table itself, and
// the calendar record is left for its owner to save.
TEST_F(CalendarTest, QuarterChangeSavesTheTable) {
  // Quarter 6 gives a reference value of 100 + 300 = 400 and, for pair 3, an acquisition of 10 +
  // 36 + 6 = 52.
  SetDate({2, 6, 4, 0, 0});
  Store().QueaterValueChanged();
  EXPECT_EQ(Store().Dayinfo[day::kReference], ReferenceOf(6));
  EXPECT_EQ(Store().Para(GameData::queatervalueindex[3]), AcquisitionOf(3, 6));
  EXPECT_EQ(SavedStudentList(), Store().StudentParaList);
  EXPECT_EQ(SavedDayinfo(), std::nullopt);
}

// The fixture sets no "Series", so the new month must neither stop the advance nor create the
// outfit key.
TEST_F(CalendarTest, WithoutSeriesTheOutfitIsLeftAlone) {
  SetDate({1, 0, 1, 3, 5});
  Store().AddOneday();
  EXPECT_EQ(Date(), (std::array<int, 5>{1, 1, 2, 0, 0}));
  EXPECT_FALSE(Prefs().HasKey("antmsdht"));
}

// ---- a week taken by an event ----

struct DelayCase {
  const char* name;
  std::array<int, 5> before;
  std::array<int, 5> after;
  int nowday;
};

class MakeNextWeekDelayQuestTest : public CalendarTest, public ::testing::WithParamInterface<DelayCase> {};

// The date moves as five single advances would, while each deadline that moves gains a full 7
// days, whatever day the week began on.
TEST_P(MakeNextWeekDelayQuestTest, PassesFiveDaysAndMovesRunningStudentQuests) {
  const DelayCase& c = GetParam();
  SetDate(c.before);
  std::vector<QuestSaveData>& quests = Store().CurrentQuestList;
  quests[0].Queststatus = QuestStatus::Inprogress;  // the teacher's quest keeps its deadline
  quests[0].QuestDeadLine = 20;
  quests[1].Queststatus = QuestStatus::Inprogress;
  quests[1].QuestDeadLine = 20;
  quests[2].QuestDeadLine = 20;  // an empty slot stays as it is
  // Complete and failed quests move too, from 5 to 12 and from 0 to 7; of the student slots here,
  // only the one without a status stays.
  quests[3].Queststatus = QuestStatus::Complete;
  quests[3].QuestDeadLine = 5;
  quests[4].Queststatus = QuestStatus::Fail;
  quests[4].QuestDeadLine = 0;

  Store().MakeNextWeekDelayQuest();

  EXPECT_EQ(Date(), c.after);
  EXPECT_EQ(Store().nowday, c.nowday);
  EXPECT_EQ(quests[0].QuestDeadLine, 20);
  EXPECT_EQ(quests[1].QuestDeadLine, 27);
  EXPECT_EQ(quests[2].QuestDeadLine, 20);
  EXPECT_EQ(quests[3].QuestDeadLine, 12);
  EXPECT_EQ(quests[4].QuestDeadLine, 7);
  EXPECT_EQ(SavedQuests(), quests);
  EXPECT_EQ(SavedDayinfo(), Store().Dayinfo);
}

// Five advances from Monday end on the weekend of the same week; from Tuesday they reach the next
// Monday. The last row also crosses into September of year 2, which is one year of 224 days plus
// four months of 28.
INSTANTIATE_TEST_SUITE_P(
    Weeks, MakeNextWeekDelayQuestTest,
    ::testing::Values(DelayCase{"FromMondayToTheWeekend", {1, 0, 0, 0, 0}, {1, 0, 0, 0, 5}, 5},
                      DelayCase{"AfterABusTripToNextMonday", {1, 0, 0, 0, 1}, {1, 0, 0, 1, 0}, 7},
                      DelayCase{"LastWeekOfJuneIntoSeptember", {2, 5, 3, 3, 1}, {2, 6, 4, 0, 0}, 224 + 112}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- broken calendar data ----

class CalendarFaultTest : public CalendarTest {
 protected:
  // Runs after the base fixture is built, so only lines logged from here on are collected.
  CalendarFaultTest() {
    previousSink_ =
        engine::SetLogSink([this](engine::LogLevel, std::string_view line) { log_.emplace_back(line); });
  }
  // The sink captures this fixture, so the earlier one must be back before log_ is destroyed.
  // Members go after the destructor's body has run, which makes this the right place.
  ~CalendarFaultTest() override { engine::SetLogSink(previousSink_); }

  bool Logged(std::string_view part) const {
    return std::any_of(log_.begin(), log_.end(),
                       [part](const std::string& line) { return line.find(part) != std::string::npos; });
  }

 private:
  engine::LogSink previousSink_;
  std::vector<std::string> log_;
};

TEST_F(CalendarFaultTest, MissingReferenceValueKeepsTheOldOne) {
  // The table ends at quarter 2, while the advance below enters quarter 5. The missing entry holds
  // back the reference value alone: the date moves on and pair 0 still gets 10 + 30 = 40.
  disk_.Definitions().Parameterlist[para::kReferenceTable].FixedValue = {100, 150, 200};
  SetDate({2, 4, 1, 3, 5});
  Store().Dayinfo[day::kReference] = 300;

  Store().AddOneday();

  EXPECT_EQ(Date(), (std::array<int, 5>{2, 5, 2, 0, 0}));
  EXPECT_EQ(Store().Dayinfo[day::kReference], 300);
  EXPECT_EQ(Store().Para(GameData::queatervalueindex[0]), AcquisitionOf(0, 5));
  EXPECT_TRUE(Logged("quarter 5"));
}

// With fewer elements than a date needs, both calls give up before changing anything, so even the
// "PlusOneDay" flag stays at 1.
TEST_F(CalendarFaultTest, ShortCalendarRecordIsLeftAlone) {
  Store().Dayinfo = {1, 0, 0};
  Prefs().SetInt("PlusOneDay", 1);

  Store().AddOneday();
  Store().QueaterValueChanged();

  EXPECT_EQ(Store().Dayinfo, (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(Store().nowday, 0);
  EXPECT_EQ(Prefs().GetInt("PlusOneDay"), 1);
  EXPECT_TRUE(Logged("3 elements"));
}

TEST_F(CalendarFaultTest, UnreadableSeriesKeepsTheOutfit) {
  Prefs().SetString("Series", "1122");
  Prefs().SetInt("antmsdht", 11);
  // November needs the third pair of digits, and "1122" has just two.
  SetDate({1, 5, 6, 0, 0});

  Store().RefreshClothUptoSeason();

  EXPECT_EQ(Prefs().GetInt("antmsdht"), 11);
  EXPECT_TRUE(Logged("1122"));
}

// ---- a whole run ----

TEST_F(CalendarTest, WholeRunDayByDay) {
  Prefs().SetString("Series", "112233");
  const std::array<int, 8> seasonOutfit{11, 11, 22, 22, 11, 11, 33, 33};
  struct MonthStart {
    int quarter;
    int nowday;
  };
  std::map<std::pair<int, int>, MonthStart> monthStarts;  // by (year, month)
  int advances = 0;
  // Three school years and the first day of a fourth one.
  while (Store().Dayinfo[day::kYear] < 4) {
    Store().AddOneday();
    ++advances;
    const std::vector<int>& d = Store().Dayinfo;
    // Six advances make a week, which counts 7 in the day number.
    ASSERT_EQ(Store().nowday, 7 * (advances / 6) + advances % 6) << "after " << advances << " advances";
    // The loop advances before it looks, so the run's own first day is never recorded and
    // monthStarts has no entry for year 1, month 0.
    if (d[day::kWeek] != 0 || d[day::kDay] != 0) continue;
    monthStarts[{d[day::kYear], d[day::kMonth]}] = {d[day::kQuarter], Store().nowday};
    // Two months make a quarter, and the counter stops at 10.
    const int expectedQuarter = std::min(10, 4 * (d[day::kYear] - 1) + d[day::kMonth] / 2);
    ASSERT_EQ(d[day::kQuarter], expectedQuarter) << calendar::DateLine(d);
    ASSERT_EQ(d[day::kReference], ReferenceOf(expectedQuarter)) << calendar::DateLine(d);
    // Holds in November of year 3 too, where nothing is reset: the counter was already 10 in
    // September, so pair 15 still has its 100.
    ASSERT_EQ(Store().Para(GameData::queatervalueindex[15]), AcquisitionOf(15, expectedQuarter))
        << calendar::DateLine(d);
    ASSERT_EQ(Prefs().GetInt("antmsdht"), seasonOutfit[d[day::kMonth]]) << calendar::DateLine(d);
  }
  // 576 advances are 96 weeks, which gives the final day number of 96 * 7 = 672.
  EXPECT_EQ(advances, 3 * 8 * 4 * 6);
  EXPECT_EQ(Date(), (std::array<int, 5>{4, 10, 0, 0, 0}));
  EXPECT_EQ(SavedDayinfo(), Store().Dayinfo);

  // Uses at(), so a month the run never reached throws and fails the test, where operator[] would
  // add an entry of zeros.
  const auto quarterAt = [&](int year, int month) { return monthStarts.at({year, month}).quarter; };
  EXPECT_EQ(quarterAt(2, 0), 4);
  EXPECT_EQ(monthStarts.at({2, 0}).nowday, 224);
  EXPECT_EQ(quarterAt(3, 0), 8);
  EXPECT_EQ(monthStarts.at({3, 0}).nowday, 448);
  EXPECT_EQ(quarterAt(3, 2), 9);
  EXPECT_EQ(quarterAt(3, 4), 10);
  EXPECT_EQ(quarterAt(3, 6), 10);
  EXPECT_EQ(quarterAt(4, 0), 10);
  EXPECT_EQ(monthStarts.at({4, 0}).nowday, 672);
}

}  // namespace
}  // namespace game
