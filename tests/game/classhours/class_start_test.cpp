// The class room's start panel: the four speeds and the speed button's cycle, the stored "SettingSP" held
// to 0–3 with a log line, the start button's text, and the visit's phases — a press before the opening
// steps have run or after the start does nothing, a waiting student-quest result refuses the start.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "game/classhours/ClassStart.h"
#include "game/quests/StudentQuests.h"
#include "tests/game/quests/QuestTestData.h"

namespace game {
namespace {

// Checks the start panel's logic on plain values, with no screen involved. A stored number passes
// through SpeedIndexFromStored to an index, SpeedSetting turns an index into a step length,
// animation speed and label, and NextSpeedIndex goes from a step length back to the following
// index. ClassStartState joins these to the visit's phases: OpeningFinished moves opening to
// ready, and an accepted StartOnClick moves ready to started. Tests that need a working start
// button therefore call OpeningFinished first.
struct SpeedCase {
  std::string name;
  int index;
  ClassSpeed speed;
  int next;
};

void PrintTo(const SpeedCase& row, std::ostream* out) { *out << row.name; }

class Speeds : public ::testing::TestWithParam<SpeedCase> {};

// Each speed's step length, animation speed and label, and the speed the button picks from it.
TEST_P(Speeds, SetTheClassRoomAndCycle) {
  const SpeedCase& c = GetParam();
  EXPECT_EQ(SpeedSetting(c.index), c.speed);
  // The next index is worked out from the step length alone, so the setting's own factor is fed
  // back in: 0.67 lies above 0.6 and gives 2, while 0.25 lies above no threshold and wraps to 0.
  EXPECT_EQ(NextSpeedIndex(SpeedSetting(c.index).TimeFastFactor), c.next);
}

// The last number of each row is the index after one press; read together they form the cycle 0,
// 1, 2, 3, 0.
INSTANTIATE_TEST_SUITE_P(FourSpeeds, Speeds,
                         ::testing::Values(SpeedCase{"X1", 0, {1.0f, 1.0f, "x1"}, 1},
                                           SpeedCase{"X1_5", 1, {0.67f, 1.45f, "x1.5"}, 2},
                                           SpeedCase{"X2", 2, {0.5f, 1.8f, "x2"}, 3},
                                           SpeedCase{"X4", 3, {0.25f, 3.3f, "x4"}, 0}),
                         [](const auto& info) { return info.param.name; });

// The button judges from the step length, not from an index: the thresholds themselves go to the slower
// side ("above" 0.9, 0.6, 0.3).
TEST(ClassSpeed, NextSpeedFollowsTheThresholds) {
  // The rows at 0.6f and 0.3f also pin the comparison to float. Widened to double, 0.6f is
  // slightly more than 0.6 and would count as above it, giving 2 instead of 3.
  const struct {
    float factor;
    int next;
  } rows[] = {{2.0f, 1}, {0.91f, 1}, {0.9f, 2}, {0.61f, 2}, {0.6f, 3}, {0.31f, 3}, {0.3f, 0}, {0.0f, 0}};
  for (const auto& row : rows) EXPECT_EQ(NextSpeedIndex(row.factor), row.next) << "factor " << row.factor;
}

TEST(ClassSpeed, AnIndexOutsideTheListGivesTheNearestSpeed) {
  // An index is clamped, not wrapped: 4 gives the x4 entry at index 3 and does not start over at
  // 0.
  EXPECT_EQ(SpeedSetting(-1), SpeedSetting(0));
  EXPECT_EQ(SpeedSetting(4), SpeedSetting(3));
}

TEST(ClassSpeed, StoredSettingIsHeldToTheFourSpeedsAndLogged) {
  // A missing setting is the normal first case and gives 0 silently; a number outside the range is
  // clamped and reported, so 99 becomes 3 with one line.
  const struct {
    std::optional<int> stored;
    int index;
    bool logged;
  } rows[] = {{std::nullopt, 0, false},
              {0, 0, false},
              {1, 1, false},
              {3, 3, false},
              {4, 3, true},
              {-1, 0, true},
              {99, 3, true}};
  for (const auto& row : rows) {
    // A fresh capture for each row keeps the line count below from including an earlier row's
    // message.
    testdata::LogCapture log;
    const std::string what = row.stored ? std::to_string(*row.stored) : "missing";
    EXPECT_EQ(SpeedIndexFromStored(row.stored), row.index) << what;
    // This must stop the test on a mismatch, because the checks below read lines[0].
    ASSERT_EQ(log.lines.size(), row.logged ? 1u : 0u) << what;
    if (row.logged) {
      EXPECT_NE(log.lines[0].find("SettingSP"), std::string::npos) << log.lines[0];
      // The line has to carry the rejected number, such as 99, and not the clamped 3.
      EXPECT_NE(log.lines[0].find(what), std::string::npos) << log.lines[0];
    }
  }
}

TEST(ClassStartButton, NamesTheNextPeriodOrTheEndOfTheDay) {
  // classOrder counts from zero while the text counts from one, so 7 names the 8th period; 8 and
  // above give the closing text.
  const struct {
    int classOrder;
    const char* text;
  } rows[] = {{0, "1교시 시작"}, {3, "4교시 시작"}, {6, "7교시 시작"},
              {7, "8교시 시작"}, {8, "수업종료"},   {9, "수업종료"}};
  for (const auto& row : rows) EXPECT_EQ(StartButtonText(row.classOrder), row.text) << row.classOrder;
}

// Which buttons act in each phase of the visit.
TEST(ClassStartState, ButtonsActOnlyInTheirPhase) {
  ClassStartState panel;
  EXPECT_EQ(panel.Phase(), StartPhase::opening);
  EXPECT_FALSE(panel.StartPressActs());
  EXPECT_TRUE(panel.BackPressActs());
  EXPECT_FALSE(panel.SpeedPressActs());

  panel.OpeningFinished();
  EXPECT_EQ(panel.Phase(), StartPhase::ready);
  EXPECT_TRUE(panel.StartPressActs());
  EXPECT_TRUE(panel.BackPressActs());
  EXPECT_FALSE(panel.SpeedPressActs());

  // The first argument says whether the quest allows the start, the second is the stored speed
  // setting, here missing.
  ASSERT_EQ(panel.StartOnClick(true, std::nullopt), StartOutcome::Started);
  EXPECT_EQ(panel.Phase(), StartPhase::started);
  EXPECT_FALSE(panel.StartPressActs());
  EXPECT_FALSE(panel.BackPressActs()) << "no way back to the timetable once the classes began";
  EXPECT_TRUE(panel.SpeedPressActs());

  panel.OpeningFinished();
  EXPECT_EQ(panel.Phase(), StartPhase::started) << "a late end of the opening must not offer the start again";
}

TEST(ClassStartState, APressBeforeTheOpeningStepsDoesNothing) {
  ClassStartState panel;
  // A stored 3 is passed on purpose: if the ignored press applied it, the speed check below would
  // find x4 instead of the default x1.
  EXPECT_EQ(panel.StartOnClick(true, 3), StartOutcome::Ignored);
  EXPECT_EQ(panel.StartOnClick(false, 3), StartOutcome::Ignored) << "not even the refusal pop";
  EXPECT_EQ(panel.Phase(), StartPhase::opening);
  EXPECT_EQ(panel.Speed(), SpeedSetting(0)) << "the class room keeps its defaults";

  panel.OpeningFinished();
  // The same press now succeeds, so the ignored ones left nothing behind that blocks the start.
  EXPECT_EQ(panel.StartOnClick(true, 3), StartOutcome::Started);
}

TEST(ClassStartState, ASecondPressAfterTheStartDoesNothing) {
  ClassStartState panel;
  panel.OpeningFinished();
  ASSERT_EQ(panel.StartOnClick(true, 3), StartOutcome::Started);
  EXPECT_EQ(panel.Speed(), (ClassSpeed{0.25f, 3.3f, "x4"})) << "a stored 3 starts at x4";

  EXPECT_EQ(panel.StartOnClick(true, 1), StartOutcome::Ignored);
  // The result is Ignored and not Refused, which shows that the phase is judged before the quest
  // flag.
  EXPECT_EQ(panel.StartOnClick(false, 1), StartOutcome::Ignored);
  EXPECT_EQ(panel.speedindex(), 3) << "a second press must not re-read the stored speed";
  EXPECT_EQ(panel.Phase(), StartPhase::started);
}

// The start is refused exactly while today's student quest shows a result to collect.
TEST(ClassStartState, AWaitingQuestResultRefusesTheStart) {
  const struct {
    const char* name;
    RequestButtonState button;
    StartOutcome outcome;
  } rows[] = {{"NoButton", RequestButtonState::NoButton, StartOutcome::Started},
              {"Hidden", RequestButtonState::Hidden, StartOutcome::Started},
              {"Request", RequestButtonState::Request, StartOutcome::Started},
              {"Waiting", RequestButtonState::Waiting, StartOutcome::Started},
              {"Success", RequestButtonState::Success, StartOutcome::Refused},
              {"Failure", RequestButtonState::Failure, StartOutcome::Refused}};
  for (const auto& row : rows) {
    ClassStartState panel;
    panel.OpeningFinished();
    // The button state is first reduced to a yes or no by QuestRewardIsdone; a failed quest blocks
    // the start just as a successful one does, since both results wait to be collected.
    EXPECT_EQ(panel.StartOnClick(QuestRewardIsdone(row.button), 2), row.outcome) << row.name;
  }
}

TEST(ClassStartState, ARefusedStartCanBePressedAgainOnceTheResultIsCollected) {
  ClassStartState panel;
  panel.OpeningFinished();
  EXPECT_EQ(panel.StartOnClick(false, 2), StartOutcome::Refused);
  // The repeated refusal shows that refusing leaves the panel in ready and does not use up the
  // press.
  EXPECT_EQ(panel.StartOnClick(false, 2), StartOutcome::Refused);
  EXPECT_EQ(panel.Phase(), StartPhase::ready);
  EXPECT_TRUE(panel.BackPressActs()) << "the way back stays open while the start is refused";
  EXPECT_EQ(panel.Speed(), SpeedSetting(0)) << "a refused start applies no speed";

  EXPECT_EQ(panel.StartOnClick(true, 2), StartOutcome::Started);
  EXPECT_EQ(panel.Speed(), SpeedSetting(2));
}

TEST(ClassStartState, SpeedButtonCyclesOnlyDuringTheClass) {
  ClassStartState panel;
  // An empty result means the press did nothing; an acting press returns the new index.
  EXPECT_EQ(panel.FasterOnClick(), std::nullopt);
  panel.OpeningFinished();
  EXPECT_EQ(panel.FasterOnClick(), std::nullopt) << "the speed button is shown only after the start";
  EXPECT_EQ(panel.speedindex(), 0);

  ASSERT_EQ(panel.StartOnClick(true, std::nullopt), StartOutcome::Started);
  EXPECT_EQ(panel.Speed(), SpeedSetting(0)) << "no stored setting starts at x1";
  // Five presses from index 0 cover the wrap from 3 to 0 and one step beyond it.
  for (const int expected : {1, 2, 3, 0, 1}) {
    EXPECT_EQ(panel.FasterOnClick(), std::optional<int>{expected});
    EXPECT_EQ(panel.Speed(), SpeedSetting(expected));
  }
}

}  // namespace
}  // namespace game
