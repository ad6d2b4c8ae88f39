// Regular periods on the shipped catalogue: who takes part (the participation table by class level and
// the student's level, chronic stress), the teacher roll at the lowest and highest level, and a whole
// scripted period — gains and stress per try, the non-participant's stress, the unclamped final write.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Log.h"
#include "tests/game/classhours/ClassHourTestData.h"

namespace game {
namespace {

using classtest::ClassRoomFixture;

struct ChanceCase {
  std::string name;
  int classLevel;
  int studentLevel;
  int chance;
};

void PrintTo(const ChanceCase& row, std::ostream* out) { *out << row.name; }

class LevelOneReactTest : public ::testing::TestWithParam<ChanceCase> {};

TEST_P(LevelOneReactTest, GivesTheChanceOfTheRowAndColumn) {
  const ChanceCase& c = GetParam();
  EXPECT_EQ(LevelOneReactChance(c.classLevel, c.studentLevel), c.chance);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LevelOneReactTest,
    ::testing::Values(ChanceCase{"Class1Student1", 1, 1, 100}, ChanceCase{"Class1Student2", 1, 2, 45},
                      ChanceCase{"Class1Student3", 1, 3, 15}, ChanceCase{"Class2Student1", 2, 1, 30},
                      ChanceCase{"Class2Student2", 2, 2, 100}, ChanceCase{"Class2Student3", 2, 3, 30},
                      ChanceCase{"Class3Student1", 3, 1, 15}, ChanceCase{"Class3Student2", 3, 2, 45},
                      ChanceCase{"Class3Student3", 3, 3, 100},
                      // Levels outside 1–3 (a damaged table or code) are clamped, never read past the table.
                      ChanceCase{"StudentLevel0ReadsAs1", 3, 0, 15},
                      ChanceCase{"StudentLevel7ReadsAs3", 1, 7, 15},
                      ChanceCase{"ClassLevelMinus1ReadsAs1", -1, 2, 45}),
    [](const auto& info) { return info.param.name; });

// Participation: one draw per student in order; the student takes part when the draw is at most the
// chance of her level, and never while chronically stressed.
struct ParticipationCase {
  std::string name;
  std::string code;
  int studentLevel;  // the same level for all four students in the class's subject
  StudentInts draws;
  StudentInts stressStatus;
  StudentInts participate;
};

void PrintTo(const ParticipationCase& row, std::ostream* out) { *out << row.name; }

class Participation : public ClassRoomFixture, public ::testing::WithParamInterface<ParticipationCase> {};

TEST_P(Participation, FollowsTheDrawTheChanceAndTheStatus) {
  const ParticipationCase& c = GetParam();
  const int subject = RegularClassSubject(c.code);
  for (int s = 0; s < kStudentCount; ++s) {
    Set(para::ClassLevel(s, subject), c.studentLevel);
    Set(para::SubjectValue(s, subject), 20 + s);
  }
  day_.stressStatus = c.stressStatus;
  Select(c.code);
  Script("participation", c.draws);
  effects_.RegularClassTime();
  EXPECT_EQ(day_.ClassParticipate, c.participate);
  EXPECT_EQ(random_.ScriptedLeft(), 0u) << "one draw per student";
  EXPECT_EQ(day_.subjectValues, (StudentInts{20, 21, 22, 23}));
  EXPECT_EQ(day_.tryOrder, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Participation,
    ::testing::Values(
        ParticipationCase{
            "Level1ClassLevel3StudentAt15", "k1", 3, {15, 16, 0, 100}, {1, 1, 1, 1}, {1, 0, 1, 0}},
        ParticipationCase{
            "Level2ClassLevel2StudentAlways", "m2", 2, {100, 0, 100, 55}, {1, 1, 1, 1}, {1, 1, 1, 1}},
        ParticipationCase{
            "Level3ClassLevel2StudentAt45", "e3", 2, {45, 46, 44, 90}, {1, 1, 1, 1}, {1, 0, 1, 0}},
        ParticipationCase{"ChronicStudentsNeverTakePart", "p2", 2, {0, 0, 0, 0}, {0, 1, 0, 1}, {0, 1, 0, 1}}),
    [](const auto& info) { return info.param.name; });

// The teacher roll comes first in every try and is shared by all students: rnd(0..100) ≤ 2L + 8.
struct TeacherCase {
  std::string name;
  int level;
  int draw;
  int teacherScore;
};

void PrintTo(const TeacherCase& row, std::ostream* out) { *out << row.name; }

class TeacherRoll : public ClassRoomFixture, public ::testing::WithParamInterface<TeacherCase> {};

TEST_P(TeacherRoll, SucceedsUpToTwiceTheLevelPlusEight) {
  const TeacherCase& c = GetParam();
  Set(para::TeacherLevel(0), c.level);
  for (int s = 0; s < kStudentCount; ++s) Set(para::ClassLevel(s, 0), 1);
  Select("k1");
  Script("participation", {0, 0, 0, 0});
  effects_.RegularClassTime();
  ASSERT_EQ(day_.ClassParticipate, (StudentInts{1, 1, 1, 1}));
  // Teacher draw, then the four students' draws: all students fail their own roll.
  Script("teacherScore", {c.draw});
  Script("studentGain", {101, 101, 101, 101});
  ASSERT_TRUE(effects_.RegularOrderCotroller());
  EXPECT_EQ(day_.teacherlevel, c.level);
  EXPECT_EQ(day_.teacherScore, c.teacherScore);
  EXPECT_EQ(day_.ClassGetValue,
            (StudentInts{c.teacherScore, c.teacherScore, c.teacherScore, c.teacherScore}));
  EXPECT_EQ(random_.ScriptedLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Levels, TeacherRoll,
                         ::testing::Values(TeacherCase{"Level1At10", 1, 10, 1},
                                           TeacherCase{"Level1At11", 1, 11, 0},
                                           TeacherCase{"Level41At90", 41, 90, 1},
                                           TeacherCase{"Level41At91", 41, 91, 0}),
                         [](const auto& info) { return info.param.name; });

// A whole 국어 기초 period. Student 0 takes part, student 1 does not (level 2: draw 46 > 45), student 2
// takes part, student 3 is chronically stressed. Each try: teacher draw, then the four students' draws
// against acquisition (try 1), interest (try 2) and working trust (try 3).
class RegularPeriod : public ClassRoomFixture {
 protected:
  void SetUp() override {
    ClassRoomFixture::SetUp();
    Set(para::TeacherLevel(0), 1);
    for (int s = 0; s < kStudentCount; ++s) {
      Set(para::ClassLevel(s, 0), s == 1 ? 2 : 1);
      Set(para::SubjectValue(s, 0), 10 * s + 5);
      Set(para::SubjectValue(s, 1), 7);
      Set(para::Acquisition(s, 0), 60);
      Set(para::Interest(s, 0), 30);
      Set(para::Trust(s), 70);
      Set(para::Stress(s), 40);
    }
    Set(para::Stress(1), 99);
    day_.stressStatus = {1, 1, 1, 0};
    Select("k1");
    Script("participation", {0, 46, 100, 0});
    effects_.RegularClassTime();
    ASSERT_EQ(day_.ClassParticipate, (StudentInts{1, 0, 1, 0}));
  }
};

TEST_F(RegularPeriod, GainsAndStressOfEachTryAndTheFinalWrite) {
  struct Try {
    int teacherDraw;
    StudentInts studentDraws;
    int teacherScore;
    StudentInts gain;
    StudentInts stress;
  };
  const Try tries[] = {
      // Try 1: teacher succeeds (10 ≤ 10); acquisition 60: 60 succeeds, 61 fails. Only non-participants tire.
      {10, {60, 0, 61, 0}, 1, {2, 0, 1, 0}, {0, 1, 0, 1}},
      // Try 2: teacher fails (11); interest 30. Every student + 1 stress.
      {11, {30, 0, 31, 0}, 0, {1, 0, 0, 0}, {1, 1, 1, 1}},
      // Try 3: teacher succeeds; working trust 70. No stress.
      {0, {71, 0, 70, 0}, 1, {1, 0, 2, 0}, {0, 0, 0, 0}},
  };
  StudentInts values{5, 15, 25, 35};
  StudentInts stress{40, 99, 40, 40};
  day_.EventValues = 2;
  for (int t = 0; t < 3; ++t) {
    SCOPED_TRACE("try " + std::to_string(t + 1));
    Script("teacherScore", {tries[t].teacherDraw});
    Script("studentGain", tries[t].studentDraws);
    ASSERT_TRUE(effects_.RegularOrderCotroller());
    EXPECT_EQ(day_.tryOrder, t + 1);
    EXPECT_EQ(day_.teacherScore, tries[t].teacherScore);
    EXPECT_EQ(day_.ClassGetValue, tries[t].gain);
    EXPECT_EQ(day_.StressGetValue, tries[t].stress);
    for (int s = 0; s < kStudentCount; ++s) {
      values[s] += tries[t].gain[s];
      stress[s] += tries[t].stress[s];
    }
    EXPECT_EQ(day_.subjectValues, values);
    EXPECT_EQ(day_.stressValues, stress);
    EXPECT_EQ(random_.ScriptedLeft(), 0u);
    // The in-class action pop is closed once the third try is computed.
    EXPECT_EQ(day_.EventValues, t < 2 ? 2 : -1);
  }
  // Nothing reaches the table before the period's end.
  EXPECT_EQ(P(para::SubjectValue(0, 0)), 5);
  EXPECT_FALSE(effects_.RegularOrderCotroller());
  EXPECT_EQ(values, (StudentInts{9, 15, 28, 35}));
  for (int s = 0; s < kStudentCount; ++s) {
    EXPECT_EQ(P(para::SubjectValue(s, 0)), values[s]) << "student " << s;
    EXPECT_EQ(P(para::Stress(s)), stress[s]) << "student " << s;
  }
  // Stored as it is: the non-participant's stress passes 100.
  EXPECT_EQ(P(para::Stress(1)), 101);
  EXPECT_EQ(P(para::SubjectValue(0, 1)), 7) << "only the class's own subject is written";
}

}  // namespace
}  // namespace game
