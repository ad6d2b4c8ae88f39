// The going-out screen: the book stock is renewed once per quarter counter, the bus runs by the calendar,
// the terminal's ticket button follows "BusCount", and a ticket acts once: one point and one ticket for a
// week away and three general items, refused without a bus, a ticket or a point.
#include <gtest/gtest.h>

#include <string>

#include "game/content/TownContentLoader.h"
#include "game/core/StoredKeys.h"
#include "game/town/BookShop.h"
#include "game/town/GoOut.h"
#include "tests/game/town/TownTestData.h"

namespace game::town {
namespace {

using towntest::Date;
using towntest::EightBooks;
using towntest::TownStore;

// The unnamed namespace keeps this apart from the function of the same name in the book shop's
// tests.
std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

// Loaded from the source folder on first use and then shared by the tests, which is why it is
// handed out as a const reference.
const TownContent& ShippedTown() {
  static const TownContentLoadResult loaded = LoadTownContent(std::filesystem::path(CHALKBLOOM_SOURCE_DIR));
  return loaded.town;
}

struct BusDayCase {
  const char* name;
  int year;
  // Counted from 0 for March. The summer months are left out, so 3 is June and 5 is October.
  int month;
  int week;
  bool runs;
};

class BusDays : public ::testing::TestWithParam<BusDayCase> {};

TEST_P(BusDays, FollowTheCalendar) {
  const BusDayCase& c = GetParam();
  // The quarter is 0 in every case, even where the month would have another, so the answer has to
  // come from the year, the month and the week.
  const std::vector<int> dayinfo{c.year, 0, c.month, c.week, 5, 250};
  EXPECT_EQ(BusRuns(dayinfo), c.runs);
}

// The second or third week of April, June, October and December has no bus, while the second week
// of May has one, so the rule depends on the month as well as the week. November runs in year 2
// but not in year 3, where both the first and the last week are checked.
INSTANTIATE_TEST_SUITE_P(
    Calendar, BusDays,
    ::testing::Values(
        BusDayCase{"MarchFirstWeek", 1, 0, 0, true}, BusDayCase{"AprilSecondWeek", 1, 1, 1, false},
        BusDayCase{"AprilThirdWeek", 1, 1, 2, false}, BusDayCase{"AprilLastWeek", 1, 1, 3, true},
        BusDayCase{"JuneSecondWeek", 2, 3, 1, false}, BusDayCase{"OctoberThirdWeek", 1, 5, 2, false},
        BusDayCase{"DecemberSecondWeek", 3, 7, 1, false}, BusDayCase{"MaySecondWeek", 1, 2, 1, true},
        BusDayCase{"NovemberYear2", 2, 6, 0, true}, BusDayCase{"NovemberYear3", 3, 6, 0, false},
        BusDayCase{"NovemberLastWeekYear3", 3, 6, 3, false}),
    [](const ::testing::TestParamInfo<BusDayCase>& info) { return std::string(info.param.name); });

TEST(GoOutOpening, RenewsTheStockOncePerQuarterCounter) {
  TownStore disk("chalkbloom-town-open-" + TestName());
  const LibraryList library = EightBooks();
  engine::Random random;
  disk.SetPara(para::kResearchPoints, 4);
  disk.SetDate(Date{1, 1, 2, 0, 5});

  const GoOutOpening first = GoOutVisit::Open(disk.Store(), library, random);
  EXPECT_TRUE(first.bookListRenewed);
  EXPECT_EQ(first.teacherpoints, 4);
  // The quarter counter of the last renewal is stored here; the next opening compares it with the
  // date's counter.
  EXPECT_EQ(disk.Prefs().GetInt(keys::PeroidCheck.Name()), 1);
  // Serves as a marker: a renewal sets all eight flags back to "1", so the "0" can only survive if
  // the stock was left alone.
  disk.Prefs().SetString(keys::AvailableBook.Name(), "01111111");  // a book was sold

  EXPECT_FALSE(GoOutVisit::Open(disk.Store(), library, random).bookListRenewed);
  EXPECT_EQ(disk.Prefs().GetString(keys::AvailableBook.Name()), "01111111");

  // The counter goes from 1 to 2, so the stock is drawn again and the sold flag disappears.
  disk.SetDate(Date{1, 2, 4, 0, 5});
  EXPECT_TRUE(GoOutVisit::Open(disk.Store(), library, random).bookListRenewed);
  EXPECT_EQ(disk.Prefs().GetString(keys::AvailableBook.Name()), "11111111");
  EXPECT_EQ(disk.Prefs().GetInt(keys::PeroidCheck.Name()), 2);

  // -1 equals no quarter counter, so the stock is renewed although the date has not moved since
  // the last opening.
  disk.Prefs().SetInt(keys::PeroidCheck.Name(), -1);  // a new game's value
  EXPECT_TRUE(GoOutVisit::Open(disk.Store(), library, random).bookListRenewed);
}

struct TerminalCase {
  const char* name;
  Date date;
  int busCount;  // -1: the key is missing
  const char* clerkLine;
  const char* ticketText;
  bool touchable;
};

class BusTerminalView : public ::testing::TestWithParam<TerminalCase> {};

TEST_P(BusTerminalView, ShowsTheTicketsLeftOrThatNoBusRuns) {
  const TerminalCase& c = GetParam();
  // Guards against shipped content that failed to load; without the clerk's lines the comparisons
  // below would say nothing about the terminal.
  ASSERT_FALSE(ShippedTown().places[0].lines.empty());
  TownStore disk("chalkbloom-town-terminal-" + std::string(c.name));
  disk.SetDate(c.date);
  // A negative count leaves the key unwritten, which is how the case for the first look gets a
  // store that has never held a ticket count.
  if (c.busCount >= 0) disk.Prefs().SetInt(keys::BusCount.Name(), c.busCount);

  // The button needs both a bus and a ticket: with 3 tickets in the first March week it can be
  // pressed, with 0 it cannot, and in the second April week 4 tickets do not help.
  const PlaceView view = GoOutVisit::ShopsOnClick(disk.Store(), ShippedTown(), Place::BusTerminal);

  EXPECT_EQ(view.title, "버스터미널");
  EXPECT_EQ(view.clerkName, "매표소 직원");
  EXPECT_EQ(view.clerkLine, c.clerkLine);
  EXPECT_EQ(view.ticketText, c.ticketText);
  EXPECT_EQ(view.ticketTouchable, c.touchable);
  if (c.busCount < 0) {
    // Reading with -5 as the default tells a stored 9 from a missing key: looking at the terminal
    // must write the starting count, not just show it.
    EXPECT_EQ(disk.Prefs().GetInt(keys::BusCount.Name(), -5), 9);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Terminal, BusTerminalView,
    ::testing::Values(
        TerminalCase{"ThreeLeft", {1, 0, 0, 0, 5}, 3, "고향으로 가는 표를 끊으실 건가요?", "연구포인트 1 결제\n(3회 방문가능)", true},
        TerminalCase{"NoneLeft", {1, 0, 0, 0, 5}, 0, "고향으로 가는 표를 끊으실 건가요?", "연구포인트 1 결제\n(0회 방문가능)", false},
        TerminalCase{"FirstLook", {1, 0, 0, 0, 5}, -1, "고향으로 가는 표를 끊으실 건가요?", "연구포인트 1 결제\n(9회 방문가능)", true},
        TerminalCase{"NoBus", {1, 0, 1, 1, 5}, 4, "오늘은 버스가 운행되지 않습니다.", "운행정보 없음", false}),
    [](const ::testing::TestParamInfo<TerminalCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(BookShopClerk, SaysTheLineOfTheQuarterCounter) {
  TownStore disk("chalkbloom-town-clerk-" + TestName());
  const struct {
    int quarter;
    const char* line;
  } rows[] = {{0, "이번에 입고된 책입니다! 새로운 상품은 5월 1째주에 들어옵니다!"},
              {5, "이번에 입고된 책입니다! 새로운 상품은 9월 1째주에 들어옵니다!"},
              {6, "이번에 입고된 책입니다! 새로운 상품은 11월 1째주에 들어옵니다!"},
              {3, "이번에 입고된 책입니다! 새로운 상품은 3월 1째주에 들어옵니다!"},
              {8, "이번에 입고된 책입니다! 새로운 상품은 5월 1째주에 들어옵니다!"},
              {10, "마지막으로 입고된 책입니다!"}};
  for (const auto& row : rows) {
    // Year, month and week stay the same for all rows, so the clerk's line has to follow the
    // quarter counter alone.
    disk.SetDate(Date{1, row.quarter, 0, 0, 5});
    const PlaceView view = GoOutVisit::ShopsOnClick(disk.Store(), ShippedTown(), Place::BookShop);
    EXPECT_EQ(view.clerkLine, row.line) << "quarter " << row.quarter;
    EXPECT_EQ(view.title, "문고");
    // The ticket button belongs to the bus terminal and stays off in the other shop.
    EXPECT_FALSE(view.ticketTouchable);
  }
}

// A weekend with points, tickets and a running student quest, ready for the trip.
class BusTicket : public ::testing::Test {
 protected:
  BusTicket() : disk_("chalkbloom-town-ticket-" + TestName()) {
    disk_.SetDate(Date{1, 0, 0, 0, 5});
    disk_.SetPara(para::kResearchPoints, 2);
    // With room for five of an item and none held, the three presents fit; the capacity test
    // starts one item at 4 instead.
    disk_.SetPara(para::kItemCapacity, 5);
    for (int i = para::kFirstItem; i <= para::kLastItem; ++i) disk_.SetPara(i, 0);
    disk_.Prefs().SetInt(keys::BusCount.Name(), 1);
    // Two running quests with different deadlines, one in slot 2 and one in slot 0, show which of
    // them a trip moves.
    QuestSaveData& quest = disk_.Store().CurrentQuestList[2];
    quest.Queststatus = QuestStatus::Inprogress;
    quest.QuestDeadLine = 12;
    disk_.Store().CurrentQuestList[0].Queststatus = QuestStatus::Inprogress;
    disk_.Store().CurrentQuestList[0].QuestDeadLine = 4;
    // Puts the starting state on disk, including the 2 points. A 1 found after reopening must then
    // have been saved by the trip.
    disk_.Store().SaveDataAllInOne();
  }

  TownStore disk_;
  engine::Random random_;
  // Remembers that a trip was made. Each test gets a new fixture and so a fresh visit.
  GoOutVisit visit_;
};

TEST_F(BusTicket, TheLastTicketBuysAWeekAwayAndThreeGeneralItems) {
  // One draw for each present, counted from the first general item: 0, 2, 2 gives one of the
  // first, none of the second and two of the third.
  for (int draw : {0, 2, 2}) random_.Script(draw);

  const BusTrip trip = visit_.BusTicketBuy(disk_.Store(), random_);

  ASSERT_EQ(trip.outcome, TicketOutcome::Travelled);
  EXPECT_EQ(trip.presents, (std::array<int, 3>{0, 2, 2}));
  EXPECT_EQ(trip.teacherpoints, 1);
  EXPECT_EQ(trip.busCount, 0);
  EXPECT_EQ(disk_.Prefs().GetInt(keys::BusCount.Name()), 0);
  EXPECT_EQ(disk_.Store().Para(para::kFirstItem), 1);
  EXPECT_EQ(disk_.Store().Para(para::kFirstItem + 1), 0);
  EXPECT_EQ(disk_.Store().Para(para::kFirstItem + 2), 2);
  // From the weekend of week 0: a day to Monday of week 1, then the school week passes to its weekend.
  EXPECT_EQ(disk_.Store().Dayinfo[day::kWeek], 1);
  EXPECT_EQ(disk_.Store().Dayinfo[day::kDay], 5);
  // The default of -1 shows that the key was really written and does not merely read as 0.
  EXPECT_EQ(disk_.Prefs().GetInt("PlusOneDay", -1), 0);
  // The quest in slot 2 ends the trip with 7 more on its deadline, 12 + 7 = 19. Slot 0 is running
  // too but keeps its 4.
  EXPECT_EQ(disk_.Store().CurrentQuestList[2].QuestDeadLine, 19);
  EXPECT_EQ(disk_.Store().CurrentQuestList[0].QuestDeadLine, 4);
  // What was spent and brought is on disk.
  disk_.Reopen();
  EXPECT_EQ(disk_.Store().Para(para::kResearchPoints), 1);
  EXPECT_EQ(disk_.Store().Para(para::kFirstItem + 2), 2);
}

TEST_F(BusTicket, ActsOnceAVisit) {
  // More than one trip's worth of tickets and points, so the second press cannot be refused for
  // lack of either.
  disk_.Prefs().SetInt(keys::BusCount.Name(), 5);
  disk_.SetPara(para::kResearchPoints, 5);
  ASSERT_EQ(visit_.BusTicketBuy(disk_.Store(), random_).outcome, TicketOutcome::Travelled);
  // The trip ends on a weekend with a bus; a second press before the screen moves on does nothing.
  ASSERT_TRUE(BusRuns(disk_.Store().Dayinfo));
  // Copied after the first trip, so the comparison shows that the second press moved no day.
  const std::vector<int> dayinfo = disk_.Store().Dayinfo;
  const BusTrip second = visit_.BusTicketBuy(disk_.Store(), random_);
  EXPECT_EQ(second.outcome, TicketOutcome::AlreadyTravelled);
  EXPECT_EQ(disk_.Store().Dayinfo, dayinfo);
  // Points and tickets both went from 5 to 4, one trip's cost, and the second press took nothing
  // more.
  EXPECT_EQ(disk_.Store().Para(para::kResearchPoints), 4);
  EXPECT_EQ(disk_.Prefs().GetInt(keys::BusCount.Name()), 4);
}

TEST_F(BusTicket, ItemsBroughtHomeStopAtTheCapacity) {
  disk_.SetPara(para::kFirstItem + 1, 4);
  // All three presents are the same item. With 4 held that would make 7, but the value stops at
  // the capacity of 5, and the trip still counts as made.
  for (int draw : {1, 1, 1}) random_.Script(draw);
  ASSERT_EQ(visit_.BusTicketBuy(disk_.Store(), random_).outcome, TicketOutcome::Travelled);
  EXPECT_EQ(disk_.Store().Para(para::kFirstItem + 1), 5);
}

struct RefusalCase {
  const char* name;
  int busCount;
  int points;
  Date date;
  TicketOutcome outcome;
};

// Reuses the trip's starting state from BusTicket and adds the parameter; each case then overrides
// tickets, points and date.
class BusTicketRefusal : public BusTicket, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(BusTicketRefusal, ChangesNothing) {
  const RefusalCase& c = GetParam();
  disk_.Prefs().SetInt(keys::BusCount.Name(), c.busCount);
  disk_.SetPara(para::kResearchPoints, c.points);
  disk_.SetDate(c.date);
  // Copied after the case's values are set, so it is the state the press must leave alone.
  const std::vector<ParaItems> table = disk_.Store().StudentParaList;

  const BusTrip trip = visit_.BusTicketBuy(disk_.Store(), random_);

  EXPECT_EQ(trip.outcome, c.outcome);
  // -1 marks a present that was not drawn.
  EXPECT_EQ(trip.presents, (std::array<int, 3>{-1, -1, -1}));
  EXPECT_EQ(disk_.Prefs().GetInt(keys::BusCount.Name()), c.busCount);
  // The date is checked in two parts, since a trip from the weekend ends on a weekend again and
  // the day alone would not show that a week had passed.
  EXPECT_EQ(disk_.Store().Dayinfo[day::kWeek], c.date.week);
  EXPECT_EQ(disk_.Store().Dayinfo[day::kDay], c.date.day);
  EXPECT_EQ(disk_.Store().Para(para::kResearchPoints), c.points);
  EXPECT_EQ(disk_.Store().Para(para::kFirstItem), table[para::kFirstItem].ParaValue);
  EXPECT_EQ(disk_.Store().CurrentQuestList[2].QuestDeadLine, 12);
}

// Each case lacks one thing and has the other two, so the outcome names the condition that failed.
// A ticket count below zero is treated like zero. The two cases without a bus cover both calendar
// rules: the third week of April, and November of year 3.
INSTANTIATE_TEST_SUITE_P(
    Refusals, BusTicketRefusal,
    ::testing::Values(RefusalCase{"NoTicketLeft", 0, 3, {1, 0, 0, 0, 5}, TicketOutcome::NoTicketsLeft},
                      RefusalCase{"TicketsBelowZero", -2, 3, {1, 0, 0, 0, 5}, TicketOutcome::NoTicketsLeft},
                      RefusalCase{"NoPoint", 3, 0, {1, 0, 0, 0, 5}, TicketOutcome::NoPoints},
                      RefusalCase{"NoBusThisWeek", 3, 3, {1, 0, 1, 2, 5}, TicketOutcome::NoBus},
                      RefusalCase{"NoBusInNovemberOfYear3", 3, 3, {3, 10, 6, 0, 5}, TicketOutcome::NoBus}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::town
