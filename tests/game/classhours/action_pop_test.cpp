// The touch on the in-class action pop: what a raised hand and a warning do to the class day's working
// arrays and the inspectors' running sums, with the raised hand's gain drawn from the scripted source.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/classhours/ActionPop.h"

namespace game {
namespace {

struct TouchCase {
  const char* name;
  ActionPopKind kind;
  int student;
  int participates;  // ClassParticipate of the student before the touch
  int draw;          // the scripted gain draw (raised hand only)
  // Expected after the touch, for the touched student.
  int stress;
  int value;
  int participatesAfter;
  int sumValue;
  int sumStress;
  int classValue;
  const char* text;
};

class ActionPopTouchTest : public ::testing::TestWithParam<TouchCase> {};

TEST_P(ActionPopTouchTest, ChangesOnlyTheTouchedStudent) {
  const TouchCase& row = GetParam();
  ClassDay day;
  day.selectedClassItem.paraname = {"국어", "", "", "", ""};
  day.stressValues = {10, 20, 30, 40};
  day.subjectValues = {100, 200, 300, 400};
  day.ClassParticipate = {1, 1, 1, 1};
  day.ClassParticipate[row.student] = row.participates;
  day.EventValues = row.student;
  StudentInts sumValue{1, 1, 1, 1};
  StudentInts sumStress{2, 2, 2, 2};
  engine::Random random(7);
  random.Script(row.draw);

  const auto touch = InRegulaClassPopOnClick(day, row.kind, sumValue, sumStress, random);

  ASSERT_TRUE(touch.has_value());
  EXPECT_EQ(touch->student, row.student);
  EXPECT_EQ(touch->classValue, row.classValue);
  EXPECT_EQ(touch->text, row.text);
  const int s = row.student;
  EXPECT_EQ(day.stressValues[s], row.stress);
  EXPECT_EQ(day.subjectValues[s], row.value);
  EXPECT_EQ(day.ClassParticipate[s], row.participatesAfter);
  EXPECT_EQ(sumValue[s], row.sumValue);
  EXPECT_EQ(sumStress[s], row.sumStress);
  // The pop is used up, and nobody else changed.
  EXPECT_EQ(day.EventValues, -1);
  for (int other = 0; other < kStudentCount; ++other) {
    if (other == s) continue;
    EXPECT_EQ(day.stressValues[other], 10 * (other + 1));
    EXPECT_EQ(day.subjectValues[other], 100 * (other + 1));
    EXPECT_EQ(sumValue[other], 1);
    EXPECT_EQ(sumStress[other], 2);
  }
  // A warning draws nothing; a raised hand exactly its one gain.
  EXPECT_EQ(random.ScriptedLeft(), row.kind == ActionPopKind::warning ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Touches, ActionPopTouchTest,
    ::testing::Values(
        // Raised hand: stress + 1, value + v, sums + v and + 1, "Class" −5.
        TouchCase{"RaisedHandLowestGain", ActionPopKind::raisedHand, 0, 1, 1, 11, 101, 1, 2, 3, -5,
                  "스트레스+1\n국어+1"},
        TouchCase{"RaisedHandHighestGain", ActionPopKind::raisedHand, 2, 1, 3, 31, 303, 1, 4, 3, -5,
                  "스트레스+1\n국어+3"},
        // A draw outside 1..3 is held to its range: the gain is never 0 or 4.
        TouchCase{"RaisedHandDrawHeldToRange", ActionPopKind::raisedHand, 1, 1, 9, 21, 203, 1, 4, 3, -5,
                  "스트레스+1\n국어+3"},
        // Warning: stress + 3, she takes part from now on, stress sum + 3, no gain, "Class" −10.
        TouchCase{"WarningMakesHerTakePart", ActionPopKind::warning, 3, 0, 2, 43, 400, 1, 1, 5, -10,
                  "스트레스+3\n수업태도주의"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ActionPopTouch, NoOpenPopDoesNothing) {
  ClassDay day;
  day.stressValues = {10, 20, 30, 40};
  day.EventValues = -1;
  StudentInts sumValue{};
  StudentInts sumStress{};
  engine::Random random(7);
  random.Script(2);
  EXPECT_FALSE(
      InRegulaClassPopOnClick(day, ActionPopKind::raisedHand, sumValue, sumStress, random).has_value());
  EXPECT_EQ(day.stressValues, (StudentInts{10, 20, 30, 40}));
  EXPECT_EQ(sumStress, (StudentInts{}));
  EXPECT_EQ(random.ScriptedLeft(), 1u);
}

TEST(ActionPopTouch, ASecondTouchOfTheSamePopDoesNothing) {
  ClassDay day;
  day.EventValues = 1;
  StudentInts sumValue{};
  StudentInts sumStress{};
  engine::Random random(7);
  random.Script(2);
  random.Script(2);
  ASSERT_TRUE(
      InRegulaClassPopOnClick(day, ActionPopKind::raisedHand, sumValue, sumStress, random).has_value());
  EXPECT_FALSE(
      InRegulaClassPopOnClick(day, ActionPopKind::raisedHand, sumValue, sumStress, random).has_value());
  EXPECT_EQ(day.stressValues[1], 1);
  EXPECT_EQ(sumValue[1], 2);
}

}  // namespace
}  // namespace game
