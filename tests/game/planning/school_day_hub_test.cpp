// The rules of the school-day hub: the event calendar against the school calendar, the exam countdown,
// the event-day notices, the room of a day and its offer, the pending notice and the visiting teacher.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/core/Calendar.h"
#include "game/planning/SchoolDayHub.h"

namespace game {
namespace {

// A run day number as the calendar writes it: year, month index, week, day.
int RunDay(int year, int month, int week, int day) {
  // The layout of the store's dayinfo: slot 0 is the year, 2 the month, 3 the week and 4 the day.
  // Month, week and day count from 0, so RunDay(1, 1, 2, 0) is a Monday in April with the number
  // 28 + 14 = 42.
  const std::vector<int> dayinfo{year, 0, month, week, day, 0};
  return calendar::RunDayNumber(dayinfo);
}

// A week takes seven day numbers although its weekend is a single day, index 5: the weekend 47 is
// followed by Monday 49. The remainder is the weekday index, as 9 % 7 = 2 for a Wednesday.
int WeekdayOf(int nowday) { return nowday % calendar::kDayNumbersPerWeek; }

// ---- the fixed calendar ----

TEST(SchoolDayHubCalendar, EventDaysAreWednesdaysAndCountdownsStartOnMondaysButTheFinalOne) {
  for (int day : hub::GuideDays) EXPECT_EQ(WeekdayOf(day), hub::kWednesday) << "study guidance " << day;
  for (int day : hub::AwardDays) EXPECT_EQ(WeekdayOf(day), hub::kWednesday) << "award " << day;
  for (int day : hub::dreamdays) EXPECT_EQ(WeekdayOf(day), hub::kWednesday) << "career " << day;
  // The last countdown leads to the final exam: Thursday of week 1 of November, year 3.
  EXPECT_EQ(hub::ddayStart.back(), RunDay(3, calendar::kNovember, 1, 3));
  for (size_t i = 0; i + 1 < hub::ddayStart.size(); ++i)
    EXPECT_EQ(WeekdayOf(hub::ddayStart[i]), hub::kMonday) << "countdown " << hub::ddayStart[i];
  // The first countdown: the Monday of week 2 of April, year 1.
  EXPECT_EQ(hub::ddayStart.front(), RunDay(1, 1, 2, 0));
}

// ---- the countdown ----

struct DDayCase {
  const char* name;
  // The countdown before the step: -1 means stopped, 0 is D-Day, and a positive value is the
  // number of days left.
  int dday;
  int nowday;
  int newDay;
  int expected;
};

void PrintTo(const DDayCase& row, std::ostream* out) { *out << row.name; }

class NextDDayTest : public ::testing::TestWithParam<DDayCase> {};

TEST_P(NextDDayTest, StepsTheCountdown) {
  const DDayCase& c = GetParam();
  EXPECT_EQ(NextDDay(c.dday, c.nowday, c.newDay), c.expected);
}

// A stopped countdown moves only on a countdown day: 42 and 626 take it from -1 to 7. A running
// one steps by 1, or by 2 on a Monday, because the weekend is one stop for two calendar days. So 2
// becomes 0 on Monday 49, and 0 on Monday 56 would give -2 but is held at -1.
INSTANTIATE_TEST_SUITE_P(Steps, NextDDayTest,
                         ::testing::Values(DDayCase{"StartsOnACountdownDay", -1, 42, 0, 7},
                                           DDayCase{"StartsOnTheFinalExamCountdown", -1, 626, 3, 7},
                                           DDayCase{"StaysStoppedOnAnOrdinaryDay", -1, 43, 1, -1},
                                           DDayCase{"StaysStoppedTheDayBeforeACountdown", -1, 41, 5, -1},
                                           DDayCase{"StepsOneOnAWeekday", 7, 43, 1, 6},
                                           DDayCase{"StepsOneIntoTheWeekend", 3, 47, 5, 2},
                                           DDayCase{"StepsTwoOnAMonday", 2, 49, 0, 0},
                                           DDayCase{"ARunningCountdownIgnoresACountdownDay", 3, 98, 0, 1},
                                           DDayCase{"PassingDDayWithoutAnExamStops", 0, 50, 1, -1},
                                           DDayCase{"NeverFallsBelowTheStoppedValue", 0, 56, 0, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Walks the calendar day by day from a countdown day, as the timetable screen does after each advance.
std::vector<int> Countdown(int year, int month, int week, int day, int days) {
  std::vector<int> dayinfo{year, 0, month, week, day, 0};
  int dday = -1;
  std::vector<int> seen;
  for (int i = 0; i < days; ++i) {
    // The step uses the day as it stands, before the loop moves on, so the first value recorded
    // belongs to the starting day itself.
    dday = NextDDay(dday, calendar::RunDayNumber(dayinfo), dayinfo[4]);
    seen.push_back(dday);
    // After the weekend the day returns to Monday and the week goes up by one. The month is not
    // carried over, so a caller must choose a span that stays inside its month, as the two walks
    // below do.
    if (++dayinfo[4] > calendar::kWeekend) {
      dayinfo[4] = 0;
      ++dayinfo[3];
    }
  }
  return seen;
}

// The weekend is one entry in each list and the Monday after it drops by two: 2 then 0 in the
// first walk, 5 then 3 in the second. A countdown from 7 therefore reaches 0 in six steps.
TEST(SchoolDayHubCountdown, ReachesDDayAWeekAfterItStarts) {
  // Monday of week 2 in April, year 1, through the weekend to the next Monday and one day past it.
  EXPECT_EQ(Countdown(1, 1, 2, 0, 8), (std::vector<int>{7, 6, 5, 4, 3, 2, 0, -1}));
  // Thursday of week 1 in November, year 3, to the Thursday after it: the day of the final exam.
  EXPECT_EQ(Countdown(3, calendar::kNovember, 1, 3, 7), (std::vector<int>{7, 6, 5, 3, 2, 1, 0}));
}

TEST(SchoolDayHubCountdown, TextShowsDaysDDayOrNothing) {
  const std::vector<std::pair<int, std::optional<std::string>>> cases{
      {7, "D-7"}, {1, "D-1"}, {12, "D-12"}, {0, "D-Day"}, {-1, std::nullopt}, {-5, std::nullopt}};
  for (const auto& [dday, text] : cases) EXPECT_EQ(DDayText(dday), text) << dday;
}

// ---- the event days ----

TEST(SchoolDayHubEventDays, EachEventDayStoresItsKeyAndOtherDaysNone) {
  // 8 and 10 lie on either side of the study day 9, so the match has to be exact and not by week.
  // 42 starts a countdown yet is no event day: the two calendars are separate.
  const std::vector<std::pair<int, std::optional<std::string_view>>> cases{
      {9, "StudyGuide"},   {569, "StudyGuide"}, {86, "Award"},     {534, "Award"},     {16, "DreamCheck"},
      {464, "DreamCheck"}, {0, std::nullopt},   {8, std::nullopt}, {10, std::nullopt}, {42, std::nullopt}};
  for (const auto& [nowday, key] : cases) EXPECT_EQ(EventDayKey(nowday), key) << nowday;
}

// ---- the room of a day ----

QuestSaveData Quest(QuestStatus status, QuestType type, int index = 1) {
  QuestSaveData quest;
  quest.Queststatus = status;
  quest.Qtype = type;
  quest.QuestIndex = index;
  return quest;
}

struct RoomCase {
  const char* name;
  // Written as year, quarter, month, week and day, the last three counted from 0: {3, 10, 6, 2, 3}
  // is Thursday of the third week of November in year 3.
  HubDate date;
  QuestSaveData quest;
  EnterRoom expected;
};

void PrintTo(const RoomCase& row, std::ostream* out) { *out << row.name; }

class ChooseRoomTest : public ::testing::TestWithParam<RoomCase> {};

// The rows fix which rule wins when several fit. A weekend leads home even inside the final exam
// window, unless a passed or failed class-grade quest sends the player to the staff room. The
// window, which opens on day 3 of week 2, beats the Monday meeting. On other Mondays the quest
// type chooses the room, and from Tuesday to Friday it is the class room.
TEST_P(ChooseRoomTest, LeadsToTheRoomOfTheDay) {
  EXPECT_EQ(ChooseRoom(GetParam().date, GetParam().quest), GetParam().expected);
}

const QuestSaveData kEmpty{};
const QuestSaveData kEvent = Quest(QuestStatus::Inprogress, QuestType::Event, 84);
// Inprogress means undecided: on a weekend this quest leads home, while the same type with
// Complete or Fail leads to the staff room.
const QuestSaveData kGrade = Quest(QuestStatus::Inprogress, QuestType::ClassGrade);
const QuestSaveData kOnePara = Quest(QuestStatus::Inprogress, QuestType::OnePara);

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Days, ChooseRoomTest,
    ::testing::Values(
        RoomCase{"WeekendGoesHome", {1, 0, 0, 0, 5}, kEvent, EnterRoom::Home},
        RoomCase{"WeekendInTheFinalExamWindowGoesHome", {3, 10, 6, 2, 5}, kEmpty, EnterRoom::Home},
        // After an exam the staff room hands out the grade rewards; home would put the decided quests away.
        RoomCase{"WeekendAfterAPassedGradeQuestGoesToTheStaffRoom", {1, 1, 1, 3, 5},
                 Quest(QuestStatus::Complete, QuestType::ClassGrade, 80), EnterRoom::teacher},
        RoomCase{"WeekendAfterAFailedGradeQuestGoesToTheStaffRoom", {2, 5, 3, 3, 5},
                 Quest(QuestStatus::Fail, QuestType::ClassGrade, 80), EnterRoom::teacher},
        RoomCase{"WeekendAfterTheStaffRoomShowedTheGradesGoesHome", {1, 1, 1, 3, 5},
                 Quest(QuestStatus::none, QuestType::ClassGrade, 80), EnterRoom::Home},
        RoomCase{"WeekendWithAnUndecidedGradeQuestGoesHome", {1, 1, 1, 3, 5}, kGrade, EnterRoom::Home},
        RoomCase{"WeekendAfterAFinishedEventGoesHome", {1, 0, 1, 1, 5},
                 Quest(QuestStatus::Complete, QuestType::Event, 85), EnterRoom::Home},
        RoomCase{"FinalExamFromThursdayOfWeekTwo", {3, 10, 6, 2, 3}, kOnePara, EnterRoom::Exam},
        RoomCase{"FinalExamWindowOverridesAMondayMeeting", {3, 10, 6, 3, 0}, kEmpty, EnterRoom::Exam},
        RoomCase{"WednesdayOfWeekTwoIsStillAClassDay", {3, 10, 6, 2, 2}, kOnePara, EnterRoom::Class},
        RoomCase{"NovemberOfAnEarlierQuarterHasNoFinalExam", {2, 9, 6, 2, 3}, kOnePara, EnterRoom::Class},
        RoomCase{"QuarterTenInDecemberHasNoFinalExamWindow", {3, 10, 7, 2, 3}, kOnePara, EnterRoom::Class},
        RoomCase{"MondayWithoutAQuestGoesToTheMeeting", {1, 0, 0, 0, 0}, kEmpty, EnterRoom::teacher},
        RoomCase{"MondayOfAnEventWeek", {1, 0, 1, 1, 0}, kEvent, EnterRoom::festival},
        RoomCase{"MondayOfAnExamWeek", {1, 0, 1, 3, 0}, kGrade, EnterRoom::Exam},
        RoomCase{"MondayOfAnOrdinaryQuest", {1, 0, 1, 1, 0}, kOnePara, EnterRoom::Class},
        RoomCase{"MondayOfAFinishedEventQuestIsStillTheEvent", {1, 0, 1, 1, 0},
                 Quest(QuestStatus::Complete, QuestType::Event, 85), EnterRoom::festival},
        RoomCase{"TuesdayWithoutAQuestIsAClassDay", {1, 0, 0, 0, 1}, kEmpty, EnterRoom::Class},
        RoomCase{"FridayOfAnEventWeekIsAClassDay", {1, 0, 1, 1, 4}, kEvent, EnterRoom::Class}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---- the offer of a room ----

constexpr const char* kFullPlan =
    "k1m1e1p1rere"
    "kkkk"
    "mmmm";
// Adjacent literals join into one string of 20 characters, 12 + 4 + 4. The 00 at positions 10 and
// 11, counted from 0, leaves a period empty and makes the plan incomplete.
constexpr const char* kOpenPlan =
    "k1m1e1p1re00"
    "kkkk"
    "mmmm";
// A single 0 at position 15, the end of the second group, is enough to make the plan incomplete
// although the first twelve characters are filled.
constexpr const char* kOpenExtra =
    "k1m1e1p1rere"
    "kkk0"
    "mmmm";

RoomOffer Button(const char* name, const char* screen, int notice) {
  return RoomOffer{.hasButton = true, .buttonName = name, .screen = screen, .notice = notice};
}

struct OfferCase {
  const char* name;
  EnterRoom room;
  const char* plan;
  int classOrder;
  int questIndex;
  RoomOffer expected;
};

void PrintTo(const OfferCase& row, std::ostream* out) { *out << row.name; }

class OfferRoomTest : public ::testing::TestWithParam<OfferCase> {};

// Fields are compared one by one so that a failure names the one that differs. Blocked() must
// follow from notice: 0 is a real notice and blocks, while -1 means none.
TEST_P(OfferRoomTest, OffersTheButtonAndTheNotice) {
  const OfferCase& c = GetParam();
  const RoomOffer offer = OfferRoom(c.room, c.plan, c.classOrder, c.questIndex);
  EXPECT_EQ(offer.hasButton, c.expected.hasButton);
  EXPECT_EQ(offer.buttonName, c.expected.buttonName);
  EXPECT_EQ(offer.screen, c.expected.screen);
  EXPECT_EQ(offer.notice, c.expected.notice);
  EXPECT_EQ(offer.Blocked(), c.expected.notice >= 0);
}

// An open extra position offers nothing even with classOrder 3, so completeness counts before
// progress. The exam, meeting and event rows get their button with an open plan. Events 84, 85,
// 87, 88 and 89 map to notices 5 to 9, while 86 lies inside that range and has no room, so the
// notice cannot be worked out as index - 79.
INSTANTIATE_TEST_SUITE_P(
    Rooms, OfferRoomTest,
    ::testing::Values(
        OfferCase{"ClassWithAnEmptyPeriodOffersNothing", EnterRoom::Class, kOpenPlan, 0, 1, RoomOffer{}},
        OfferCase{"ClassWithAnEmptyExtraPositionOffersNothing", EnterRoom::Class, kOpenExtra, 3, 1,
                  RoomOffer{}},
        OfferCase{"ClassWithACompletePlan", EnterRoom::Class, kFullPlan, 0, 1,
                  Button("교실이동", "1ClassRoom", -1)},
        OfferCase{"ClassesBegunBlockTheTimetable", EnterRoom::Class, kFullPlan, 3, 1,
                  Button("교실이동", "1ClassRoom", 0)},
        OfferCase{"ExamBeforeTheFirstHour", EnterRoom::Exam, kOpenPlan, 0, 1,
                  Button("시험장입장", "1Exam", 1)},
        OfferCase{"ExamUnderWay", EnterRoom::Exam, kOpenPlan, 2, 1, Button("시험장입장", "1Exam", 2)},
        OfferCase{"HomeOnTheWeekend", EnterRoom::Home, kFullPlan, 0, 1, Button("귀가", "1Home", 4)},
        OfferCase{"StaffMeeting", EnterRoom::teacher, kOpenPlan, 0, -1,
                  Button("회의실이동", "1TeacherRoom", 3)},
        OfferCase{"SportsDay", EnterRoom::festival, kOpenPlan, 0, 84, Button("체육대회", "3Festival", 5)},
        OfferCase{"QuizContest", EnterRoom::festival, kOpenPlan, 0, 85, Button("퀴즈대회", "3Conference", 6)},
        OfferCase{"DiscussionClass", EnterRoom::festival, kOpenPlan, 0, 87,
                  Button("토의수업", "3Discussion", 7)},
        OfferCase{"HealthCheck", EnterRoom::festival, kOpenPlan, 0, 88, Button("건강검진", "3Health", 8)},
        OfferCase{"Picnic", EnterRoom::festival, kOpenPlan, 0, 89, Button("소풍", "3Picnic", 9)},
        OfferCase{"EventBetweenTheKnownOnesOffersNothing", EnterRoom::festival, kOpenPlan, 0, 86,
                  RoomOffer{}},
        OfferCase{"EventBelowTheKnownOnesOffersNothing", EnterRoom::festival, kOpenPlan, 0, 83, RoomOffer{}},
        OfferCase{"EventAboveTheKnownOnesOffersNothing", EnterRoom::festival, kOpenPlan, 0, 90, RoomOffer{}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the principal's notice ----

struct NoticeCase {
  const char* name;
  PendingNotices pending;
  int day;
  NoticeDecision expected;
};

void PrintTo(const NoticeCase& row, std::ostream* out) { *out << row.name; }

class DecideNoticeTest : public ::testing::TestWithParam<NoticeCase> {};

// A decision holds the key, the card index, whether to show the notice and whether to drop it.
// With something pending, one of the two flags is set: day 2 shows it, and days 1, 3 and 5 let it
// lapse.
TEST_P(DecideNoticeTest, ShowsOnWednesdayAndLapsesOtherwise) {
  EXPECT_EQ(DecideNotice(GetParam().pending, GetParam().day), GetParam().expected);
}

// With several notices pending, only the first in the order study guide, career check, award
// appears in the decision.
INSTANTIATE_TEST_SUITE_P(
    Notices, DecideNoticeTest,
    ::testing::Values(
        NoticeCase{"NothingPending", {}, 2, {}},
        NoticeCase{"StudyGuideOnItsWednesday", {.studyGuide = true}, 2, {"StudyGuide", 0, true, false}},
        NoticeCase{"StudyGuideLapsesOnThursday", {.studyGuide = true}, 3, {"StudyGuide", 0, false, true}},
        NoticeCase{"CareerCheckOnItsWednesday", {.dreamCheck = true}, 2, {"DreamCheck", 1, true, false}},
        NoticeCase{"AwardOnItsWednesday", {.award = true}, 2, {"Award", 2, true, false}},
        NoticeCase{"AwardLapsesOnTheWeekend", {.award = true}, 5, {"Award", 2, false, true}},
        NoticeCase{"StudyGuideComesFirst", {true, true, true}, 2, {"StudyGuide", 0, true, false}},
        NoticeCase{"CareerCheckComesBeforeTheAward",
                   {.dreamCheck = true, .award = true},
                   1,
                   {"DreamCheck", 1, false, true}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the visiting teacher ----

struct TeacherCase {
  const char* name;
  // Together with hasKey this separates a teacher who arrives now from an icon left waiting by an
  // earlier visit.
  bool newday;
  HubDate date;
  bool hasKey;
  TeacherDecision expected;
};

void PrintTo(const TeacherCase& row, std::ostream* out) { *out << row.name; }

class VisitingTeacherTest : public ::testing::TestWithParam<TeacherCase> {};

TEST_P(VisitingTeacherTest, DecidesWhoVisits) {
  const TeacherCase& c = GetParam();
  EXPECT_EQ(DecideVisitingTeacher(c.newday, c.date, c.hasKey), c.expected);
}

constexpr TeacherDecision kGuidance{VisitingTeacher::LifeGuidance, false};
constexpr TeacherDecision kAd{VisitingTeacher::RewardedAd, false};
constexpr TeacherDecision kNobody{};
// Shows no teacher, like kNobody, but the second field says that the stored key has to go as well.
// Mixing the two up would leave an old icon waiting or delete a key too soon.
constexpr TeacherDecision kLapse{VisitingTeacher::None, true};

// On a new Tuesday the week chooses the kind of visit: weeks 0 and 1 bring life guidance in
// certain months, week 2 the advert in even month indexes, week 3 nobody. A waiting icon goes by
// the week and not by the month's parity: {1, 0, 1, 2, 1} has the odd month 1 and still gives kAd.
// On Wednesday a stored key lapses whether or not the day is new, but a new Tuesday without a
// visit keeps it.
INSTANTIATE_TEST_SUITE_P(
    Visits, VisitingTeacherTest,
    ::testing::Values(
        // A new Tuesday.
        TeacherCase{"FirstWeekOfMarchYearOne", true, {1, 0, 0, 0, 1}, false, kGuidance},
        TeacherCase{"FirstWeekOfSeptemberYearTwo", true, {2, 6, 4, 0, 1}, false, kGuidance},
        TeacherCase{"FirstWeekOfOctoberYearTwo", true, {2, 7, 5, 0, 1}, false, kGuidance},
        TeacherCase{"FirstWeekOfNovemberYearOneHasNoVisit", true, {1, 3, 6, 0, 1}, false, kNobody},
        TeacherCase{"FirstWeekOfSeptemberYearThree", true, {3, 10, 4, 0, 1}, false, kGuidance},
        TeacherCase{"FirstWeekOfOctoberYearThreeHasNoVisit", true, {3, 10, 5, 0, 1}, false, kNobody},
        TeacherCase{"SecondWeekOfNovemberYearOne", true, {1, 3, 6, 1, 1}, false, kGuidance},
        TeacherCase{"SecondWeekOfDecemberYearTwo", true, {2, 7, 7, 1, 1}, false, kGuidance},
        TeacherCase{"SecondWeekOfDecemberYearThreeHasNoVisit", true, {3, 10, 7, 1, 1}, false, kNobody},
        TeacherCase{"SecondWeekOfOctoberHasNoVisit", true, {1, 2, 5, 1, 1}, false, kNobody},
        TeacherCase{"ThirdWeekOfAnEvenMonth", true, {1, 0, 2, 2, 1}, false, kAd},
        TeacherCase{"ThirdWeekOfAnEvenMonthYearThree", true, {3, 10, 6, 2, 1}, false, kAd},
        TeacherCase{"ThirdWeekOfAnOddMonthHasNoVisit", true, {1, 0, 3, 2, 1}, false, kNobody},
        TeacherCase{"LastWeekHasNoVisit", true, {1, 0, 0, 3, 1}, false, kNobody},
        TeacherCase{"ANewTuesdayWithoutAVisitKeepsAnOldKey", true, {1, 0, 0, 3, 1}, true, kNobody},
        // No new Tuesday: the waiting icon.
        TeacherCase{"ANewWednesdayShowsNobody", true, {1, 0, 0, 0, 2}, false, kNobody},
        TeacherCase{"WaitingIconOnTheSameTuesday", false, {1, 0, 0, 0, 1}, true, kGuidance},
        TeacherCase{"WaitingAdTeacherInWeekTwo", false, {1, 0, 1, 2, 1}, true, kAd},
        TeacherCase{"WaitingIconLapsesOnWednesday", false, {1, 0, 0, 0, 2}, true, kLapse},
        TeacherCase{"ANewWednesdayLapsesTheKey", true, {1, 0, 0, 0, 2}, true, kLapse},
        TeacherCase{"NoKeyNoNewDayNobody", false, {1, 0, 0, 0, 1}, false, kNobody}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
