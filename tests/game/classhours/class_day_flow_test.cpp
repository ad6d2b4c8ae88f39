// The class room's day flow: which period each class order plays in a plan, how a day walks through
// them, what the end of the day and the end for a talk event write and where they lead, and the
// timetable's opening rule that lets an interrupted day leave the next one whole.
#include "game/classhours/ClassDayFlow.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/classhours/MiniEventRules.h"
#include "game/quests/QuestList.h"
#include "tests/game/classhours/ClassHourTestData.h"

namespace game {
namespace {

using classtest::ShippedCatalogue;

// A full plan: 국어 기초, 토론 (activity), a rest class, the empty cell, 수학 일반, an activity; then one
// after-school period of the four subjects and one in which everybody goes home.
constexpr std::string_view kFullPlan = "k1nire00m2lbkmepgggg";

struct PeriodCase {
  const char* name;
  std::string_view plan;
  int classOrder;
  PeriodKind kind;
  int playedOrder;
  std::string trim;
  int entry;
};

class PeriodOfOrder : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(PeriodOfOrder, PicksKindEntryAndCode) {
  const PeriodCase& c = GetParam();
  const NextPeriod period = ClassTypeFind(ShippedCatalogue(), c.plan, c.classOrder);
  EXPECT_EQ(period.kind, c.kind);
  EXPECT_EQ(period.classOrder, c.playedOrder);
  EXPECT_EQ(period.trim, c.trim);
  EXPECT_EQ(period.entry, c.entry);
  if (c.playedOrder < classflow::kFirstAfterSchool) {
    // A timetable period's header is the entry of its own code.
    ASSERT_GE(period.entry, 0);
    EXPECT_EQ(ShippedCatalogue().ClassList[static_cast<size_t>(period.entry)].ClassCode, c.trim);
  }
}

INSTANTIATE_TEST_SUITE_P(
    ClassDayFlow, PeriodOfOrder,
    ::testing::Values(
        PeriodCase{"FullRegular", kFullPlan, 0, PeriodKind::regular, 0, "k1", 0},
        PeriodCase{"FullActivity", kFullPlan, 1, PeriodKind::activity, 1, "ni", 9},
        PeriodCase{"FullRestClass", kFullPlan, 2, PeriodKind::rest, 2, "re", 25},
        PeriodCase{"FullEmptyCellIsRest", kFullPlan, 3, PeriodKind::rest, 3, "00", classpos::kEmptyRegular},
        PeriodCase{"FullSecondRegular", kFullPlan, 4, PeriodKind::regular, 4, "m2", 7},
        PeriodCase{"FullLastPeriod", kFullPlan, 5, PeriodKind::activity, 5, "lb", 10},
        PeriodCase{"FullFirstAfterSchool", kFullPlan, 6, PeriodKind::afterSchool, 6, "kmep",
                   classpos::kFirstExtraPeriod},
        PeriodCase{"FullAllGoHomeStillPlays", kFullPlan, 7, PeriodKind::afterSchool, 7, "gggg",
                   classpos::kSecondExtraPeriod},
        PeriodCase{"FullDayOver", kFullPlan, 8, PeriodKind::endOfDay, 8, "", -1},
        PeriodCase{"FullPastDayOver", kFullPlan, 9, PeriodKind::endOfDay, 9, "", -1},
        PeriodCase{"NegativeOrderStartsTheDay", kFullPlan, -3, PeriodKind::regular, 0, "k1", 0},
        PeriodCase{"EventSlotFirst", "k1k1k1k1k1k1vvvvgggg", 6, PeriodKind::finishByEvent, 6, "vvvv", -1},
        PeriodCase{"EventSlotSecond", "k1k1k1k1k1k1kmepvvvv", 7, PeriodKind::finishByEvent, 7, "vvvv", -1},
        PeriodCase{"EventDayPlaysItsPeriods", "k1k1k1k1k1m3vvvvgggg", 5, PeriodKind::regular, 5, "m3", 8},
        PeriodCase{"MixedVIsGoingHome", "k1k1k1k1k1k1kvvvgggg", 6, PeriodKind::afterSchool, 6, "kvvv",
                   classpos::kFirstExtraPeriod},
        PeriodCase{"UpperCaseIsNoEvent", "k1k1k1k1k1k1VVVVgggg", 6, PeriodKind::afterSchool, 6, "VVVV",
                   classpos::kFirstExtraPeriod},
        PeriodCase{"UnknownCodeIsPassedOver", "k1k1zzm1k1k1gggggggg", 2, PeriodKind::regular, 3, "m1", 6},
        PeriodCase{"UnknownLastCodeLeadsToAfterSchool", "k1k1k1k1k1zzvvvvgggg", 5, PeriodKind::finishByEvent,
                   6, "vvvv", -1}),
    [](const auto& info) { return std::string(info.param.name); });

// The screen's loop: play the period found, whose start writes its order + 1, until the day ends.
std::vector<NextPeriod> WalkDay(std::string_view plan, int classOrder = 0) {
  std::vector<NextPeriod> periods;
  for (int guard = 0; guard < 20; ++guard) {
    NextPeriod period = ClassTypeFind(ShippedCatalogue(), plan, classOrder);
    periods.push_back(period);
    if (period.kind == PeriodKind::endOfDay || period.kind == PeriodKind::finishByEvent) return periods;
    classOrder = period.classOrder + 1;
  }
  ADD_FAILURE() << "the day never ends";
  return periods;
}

std::vector<PeriodKind> Kinds(const std::vector<NextPeriod>& periods) {
  std::vector<PeriodKind> kinds;
  for (const NextPeriod& p : periods) kinds.push_back(p.kind);
  return kinds;
}

TEST(ClassDayFlow, DaysWalkThroughTheirPeriodsToTheirEnd) {
  using K = PeriodKind;
  const struct {
    const char* name;
    std::string_view plan;
    std::vector<PeriodKind> kinds;
    std::vector<int> orders;
  } days[] = {
      {"full plan",
       kFullPlan,
       {K::regular, K::activity, K::rest, K::rest, K::regular, K::activity, K::afterSchool, K::afterSchool,
        K::endOfDay},
       {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {"event at period 7",
       "k1m1e1p1ninavvvvgggg",
       {K::regular, K::regular, K::regular, K::regular, K::activity, K::activity, K::finishByEvent},
       {0, 1, 2, 3, 4, 5, 6}},
      {"event at period 8",
       "rerrrmk1k1k1gggvvvvv",
       {K::rest, K::rest, K::rest, K::regular, K::regular, K::regular, K::afterSchool, K::finishByEvent},
       {0, 1, 2, 3, 4, 5, 6, 7}},
      {"unknown code skipped",
       "k1??k1k1k1k1gggggggg",
       {K::regular, K::regular, K::regular, K::regular, K::regular, K::afterSchool, K::afterSchool,
        K::endOfDay},
       {0, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const auto& day : days) {
    const std::vector<NextPeriod> periods = WalkDay(day.plan);
    EXPECT_EQ(Kinds(periods), day.kinds) << day.name;
    std::vector<int> orders;
    for (const NextPeriod& p : periods) orders.push_back(p.classOrder);
    EXPECT_EQ(orders, day.orders) << day.name;
  }
}

TEST(ClassDayFlow, LabelsAndTimingOfAPeriod) {
  const std::pair<int, const char*> labels[] = {{0, "1교시"}, {5, "6교시"}, {6, "7교시"}, {7, "8교시"}};
  for (const auto& [order, label] : labels) EXPECT_EQ(PeriodLabel(order), label) << order;
  // Speed x1 and x4: the 0.3 s first wait does not follow the speed, the six display steps do.
  EXPECT_FLOAT_EQ(PeriodSeconds(1.0f), 6.3f);
  EXPECT_FLOAT_EQ(PeriodSeconds(0.25f), 1.8f);
  EXPECT_FLOAT_EQ(PeriodSeconds(0.25f) + classflow::kBetweenPeriodsWait, 2.2f);
}

TEST(ClassDayFlow, EndOfDayWritesStatusesAndTheDayKeys) {
  // Exactly 80 turns a normal student chronic, exactly 20 keeps a chronic one chronic.
  const DayEnd end = ClassFinished({1, 1, 0, 0}, {80, 79, 20, 19});
  const std::vector<PrefWrite> writes{{"Stress0", 0}, {"Stress3", 1}, {"PlusOneDay", 1}, {"ClassOrder", 0}};
  EXPECT_EQ(end.writes, writes);
  EXPECT_EQ(end.notice,
            (DayEndNotice{"[다온] 만성스트레스 상태에 돌입하였습니다.\n[태리] 만성스트레스가 해소되었습니다",
                          true}));
  EXPECT_EQ(end.nextScreen, "1TimeTable");
  EXPECT_FLOAT_EQ(end.seconds, 2.0f);

  const DayEnd calm = ClassFinished({1, 1, 1, 1}, {10, 20, 30, 79});
  EXPECT_EQ(calm.writes, (std::vector<PrefWrite>{{"PlusOneDay", 1}, {"ClassOrder", 0}}));
  EXPECT_TRUE(calm.notice.text.empty());
}

QuestSaveData TalkEventSlot(int stage, int student) {
  QuestSaveData slot;
  slot.QuestIndex = questid::kTalkEvent;
  slot.TargetIndex = {stage};
  slot.NowValues = {student};
  return slot;
}

TEST(ClassDayFlow, TalkEventDayLeadsToItsStory) {
  const struct {
    const char* name;
    QuestSaveData slot;
    int storyKey;
  } cases[] = {{"first stage, first student", TalkEventSlot(0, 0), 0},
               {"stage 2, student 3", TalkEventSlot(2, 3), 17},
               {"last stage, student 1", TalkEventSlot(4, 1), 9}};
  for (const auto& c : cases) {
    const std::vector<QuestSaveData> quests{c.slot, QuestSaveData{}, QuestSaveData{}, QuestSaveData{},
                                            QuestSaveData{}};
    // The status change is still written, but the event notice takes the pop.
    const DayEnd end = ClassFinishedByEvent({1, 1, 1, 1}, {0, 90, 0, 0}, quests);
    const std::vector<PrefWrite> writes{
        {"Stress1", 0}, {"PlusOneDay", 1}, {"ClassOrder", 0}, {"TalkEventKey", c.storyKey}};
    EXPECT_EQ(end.writes, writes) << c.name;
    EXPECT_EQ(end.notice,
              (DayEndNotice{"수업을 조기종료하고 이벤트씬으로 이동합니다. 게임을 종료하지 마세요", false}))
        << c.name;
    EXPECT_EQ(end.nextScreen, "3Event") << c.name;
    EXPECT_FLOAT_EQ(end.seconds, 3.0f) << c.name;
  }
}

TEST(ClassDayFlow, EventSlotWithoutTalkEventEndsTheDayAsUsual) {
  QuestSaveData freeWeek;
  freeWeek.QuestIndex = questid::kFreeWeek;
  QuestSaveData noObjective = TalkEventSlot(1, 1);
  noObjective.NowValues.clear();
  const struct {
    const char* name;
    std::vector<QuestSaveData> quests;
  } cases[] = {{"other quest", {freeWeek}}, {"no slots", {}}, {"talk event without student", {noObjective}}};
  for (const auto& c : cases) {
    const DayEnd end = ClassFinishedByEvent({0, 1, 1, 1}, {5, 0, 0, 0}, c.quests);
    EXPECT_EQ(end.writes, (std::vector<PrefWrite>{{"Stress0", 1}, {"PlusOneDay", 1}, {"ClassOrder", 0}}))
        << c.name;
    EXPECT_EQ(end.notice, (DayEndNotice{"[다온] 만성스트레스가 해소되었습니다", true})) << c.name;
    EXPECT_EQ(end.nextScreen, "1TimeTable") << c.name;
  }
}

// The preference store as far as these rules write it.
using Prefs = std::map<std::string, int>;
void Apply(Prefs& prefs, const std::vector<PrefWrite>& writes) {
  for (const PrefWrite& w : writes) prefs[w.key] = w.value;
}

TEST(ClassDayFlow, TimetableOpeningAdvancesOnlyAPlayedOutDay) {
  EXPECT_EQ(OpenTimetableDay(1), (TimetableOpening{true, {{"ClassOrder", 0}}}));
  for (int stored : {0, 2, -1}) EXPECT_EQ(OpenTimetableDay(stored), TimetableOpening{}) << stored;
}

TEST(ClassDayFlow, InterruptedDayLeavesTheNextDayWhole) {
  // The mini event panel stores "PlusOneDay" 1 when it opens. Carried out, it sets the order 8; refused,
  // the periods run and the app may be closed in the middle of the day.
  const struct {
    const char* name;
    int storedOrder;
  } cases[] = {{"carried-out event, app closed before the finish", kMiniEventClassOrder},
               {"refused event, app closed after period 3", 3}};
  for (const auto& c : cases) {
    Prefs prefs{{"PlusOneDay", 1}, {"ClassOrder", c.storedOrder}};
    const TimetableOpening opening = OpenTimetableDay(prefs["PlusOneDay"]);
    ASSERT_TRUE(opening.advanceDay) << c.name;
    prefs["PlusOneDay"] = 0;  // written by the day advance itself
    Apply(prefs, opening.writes);
    EXPECT_EQ(prefs["ClassOrder"], 0) << c.name;
    // The new day is played from its first period through to its end.
    const std::vector<NextPeriod> periods = WalkDay(kFullPlan, prefs["ClassOrder"]);
    EXPECT_EQ(periods.front().classOrder, 0) << c.name;
    EXPECT_EQ(periods.size(), 9u) << c.name;
  }
}

TEST(ClassDayFlow, CarriedOutMiniEventEndsTheDayWithoutPeriods) {
  const NextPeriod period = ClassTypeFind(ShippedCatalogue(), kFullPlan, kMiniEventClassOrder);
  EXPECT_EQ(period.kind, PeriodKind::endOfDay);
  Prefs prefs{{"PlusOneDay", 1}, {"ClassOrder", kMiniEventClassOrder}};
  Apply(prefs, ClassFinished({1, 1, 1, 1}, {0, 0, 0, 0}).writes);
  EXPECT_EQ(prefs, (Prefs{{"PlusOneDay", 1}, {"ClassOrder", 0}}));
}

}  // namespace
}  // namespace game
