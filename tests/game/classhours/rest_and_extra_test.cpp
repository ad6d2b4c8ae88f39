// Rest periods (the recreation draw's bands, the two meditating students, the plain rest, stress held at
// 0 while the shown delta stays whole) and after-school periods (each student's subject from her own
// entry, draws only for those who stay, chronic stress, going home, the all-absent slot).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/game/classhours/ClassHourTestData.h"

namespace game {
namespace {

using classtest::ClassRoomFixture;

// One row of the rest test: `draws` are the scripted numbers the second try is expected to use up,
// and `delta` is the change it must report per student, before stress is held at 0.
struct RestCase {
  std::string name;
  std::string code;
  std::vector<int> draws;
  StudentInts delta;
};

void PrintTo(const RestCase& row, std::ostream* out) { *out << row.name; }

class RestPeriod : public ClassRoomFixture, public ::testing::WithParamInterface<RestCase> {};

TEST_P(RestPeriod, LowersStressInTryTwoOnly) {
  const RestCase& c = GetParam();
  const StudentInts start{30, 12, 7, 0};
  for (int s = 0; s < kStudentCount; ++s) Set(para::Stress(s), start[s]);
  Select(c.code);
  effects_.RestClassTime();

  ASSERT_TRUE(effects_.RestOrderController());
  EXPECT_EQ(day_.StressGetValue, (StudentInts{0, 0, 0, 0}));
  EXPECT_EQ(day_.stressValues, start);

  // Recreation draws once for the class; meditation draws two different students.
  if (c.code == "rr") Script("recreation", c.draws);
  if (c.code == "rm") Script("meditation", c.draws);
  ASSERT_TRUE(effects_.RestOrderController());
  EXPECT_EQ(random_.ScriptedLeft(), 0u);
  EXPECT_EQ(day_.StressGetValue, c.delta) << "the inspector shows the full delta";
  StudentInts expected{};
  for (int s = 0; s < kStudentCount; ++s) expected[s] = std::max(start[s] + c.delta[s], 0);
  EXPECT_EQ(day_.stressValues, expected);

  ASSERT_TRUE(effects_.RestOrderController());
  EXPECT_EQ(day_.StressGetValue, (StudentInts{0, 0, 0, 0}));
  EXPECT_EQ(day_.stressValues, expected);

  EXPECT_FALSE(effects_.RestOrderController());
  for (int s = 0; s < kStudentCount; ++s) EXPECT_EQ(P(para::Stress(s)), expected[s]) << "student " << s;
}

// The recreation rows sit on both sides of each band edge: 49 gives -5, 50 and 74 give -10, 75 and
// 100 give -20. In meditation the drawn numbers are student indices: 2 and then 0 give those two
// -15 and the others -5, and 3 and 1 do the same for the other pair.
INSTANTIATE_TEST_SUITE_P(
    Codes, RestPeriod,
    ::testing::Values(RestCase{"Recreation49", "rr", {49}, {-5, -5, -5, -5}},
                      RestCase{"Recreation50", "rr", {50}, {-10, -10, -10, -10}},
                      RestCase{"Recreation74", "rr", {74}, {-10, -10, -10, -10}},
                      RestCase{"Recreation75", "rr", {75}, {-20, -20, -20, -20}},
                      RestCase{"Recreation100", "rr", {100}, {-20, -20, -20, -20}},
                      // The second student is drawn again while it equals the first.
                      RestCase{"MeditationRedrawsTheSecond", "rm", {2, 2, 2, 0}, {-15, -5, -15, -5}},
                      RestCase{"MeditationTwoStudents", "rm", {3, 1}, {-5, -15, -5, -15}},
                      RestCase{"PlainRest", "re", {}, {-10, -10, -10, -10}}),
    [](const auto& info) { return info.param.name; });

// Period 7 with "kgpm": 다온 stays for 국어, 예슬 goes home, 찬란 stays for 탐구 and 태리 (chronically
// stressed) for 수학.
class AfterSchool : public ClassRoomFixture {
 protected:
  // Values are placed in the subject each student's letter selects: k is subject 0, p is 3 and m
  // is 1. Student 1 goes home but still gets a subject value, so a stray write to it would show.
  // Her stress of 3 is below the 5 she loses, which exercises the floor. Status 0 marks student 3
  // as chronically stressed.
  void SetUp() override {
    ClassRoomFixture::SetUp();
    Set(para::SubjectValue(0, 0), 10);
    Set(para::SubjectValue(1, 0), 11);
    Set(para::SubjectValue(2, 3), 12);
    Set(para::SubjectValue(3, 1), 13);
    Set(para::Acquisition(0, 0), 60);
    Set(para::Acquisition(2, 3), 40);
    Set(para::Acquisition(3, 1), 50);
    Set(para::Interest(0, 0), 20);
    Set(para::Interest(2, 3), 80);
    Set(para::Interest(3, 1), 90);
    for (int s = 0; s < kStudentCount; ++s) Set(para::Stress(s), 30);
    Set(para::Stress(1), 3);
    day_.stressStatus = {1, 1, 1, 0};
    Select("y1");
  }
};

// The letter at position s of the slot selects the subject of student s, and the selected item is
// filled per student from it: table index, name, acquisition in `subjectGetValue` and interest in
// `subjectLikeValue`. Student 1 has no subject here, so only her absence is checked.
TEST_F(AfterSchool, SetUpReadsEachStudentsSubjectFromHerOwnEntry) {
  effects_.ExtraClassTime(catalogue_, "kgpm");
  const ClassCodeItem& item = day_.selectedClassItem;
  EXPECT_EQ(day_.ExtraInSchool, (std::array<bool, 4>{true, false, true, true}));
  EXPECT_EQ(item.RelatedParaIndex[0], para::SubjectValue(0, 0));
  EXPECT_EQ(item.RelatedParaIndex[2], para::SubjectValue(2, 3));
  EXPECT_EQ(item.RelatedParaIndex[3], para::SubjectValue(3, 1));
  EXPECT_EQ(item.paraname[0], "국어");
  EXPECT_EQ(item.paraname[2], "탐구");
  EXPECT_EQ(item.paraname[3], "수학");
  EXPECT_EQ(item.subjectGetValue[2], 40);
  EXPECT_EQ(item.subjectLikeValue[3], 90);
  EXPECT_EQ(day_.subjectValues[0], 10);
  EXPECT_EQ(day_.subjectValues[2], 12);
  EXPECT_EQ(day_.subjectValues[3], 13);
}

TEST_F(AfterSchool, PresenceFollowsEachStudentsLetter) {
  struct Row {
    std::string_view slot;
    std::array<bool, 4> present;
  };
  // Only the subject letters keep a student; "v" beside other letters is going home, like "g".
  for (const Row& row : {Row{"kmep", {true, true, true, true}}, Row{"pekm", {true, true, true, true}},
                         Row{"vkvv", {false, true, false, false}}, Row{"gvmg", {false, false, true, false}},
                         Row{"K0e", {false, false, true, false}}}) {
    // The rows share one fixture, so presence has to be worked out afresh on each call and not
    // carried over from the row before. In "K0e" the capital K and the 0 keep nobody, e keeps
    // student 2, and student 3 has no letter at all and counts as away.
    effects_.ExtraClassTime(catalogue_, row.slot);
    EXPECT_EQ(day_.ExtraInSchool, row.present) << row.slot;
  }
}

TEST_F(AfterSchool, TriesDrawOnlyForStudentsWhoStay) {
  effects_.ExtraClassTime(catalogue_, "kgpm");
  struct Try {
    engine::DrawName draw;
    std::initializer_list<int> draws;  // for students 0, 2, 3 only
    StudentInts gain;
    StudentInts stress;
  };
  const Try tries[] = {
      // Acquisition 60, 40, 50: 60 succeeds, 41 fails; the chronic student's success counts 0. The
      // absent student loses 5 and stops at 0.
      {"extraGain", {60, 41, 0}, {1, 0, 0, 0}, {1, -5, 1, 1}},
      // Interest 20, 80, 90.
      {"extraLike", {21, 80, 90}, {0, 0, 1, 0}, {0, 0, 0, 0}},
      // Every student who stays gains her status, without a draw.
      {"extraLike", {}, {1, 0, 1, 0}, {0, 0, 0, 0}},
  };
  for (int t = 0; t < 3; ++t) {
    SCOPED_TRACE("try " + std::to_string(t + 1));
    Script(tries[t].draw, tries[t].draws);
    ASSERT_TRUE(effects_.ExtraOrderController());
    EXPECT_EQ(random_.ScriptedLeft(), 0u);
    EXPECT_EQ(day_.ClassGetValue, tries[t].gain);
    EXPECT_EQ(day_.StressGetValue, tries[t].stress);
  }
  EXPECT_EQ(day_.stressValues, (StudentInts{31, 0, 31, 31}));
  EXPECT_FALSE(effects_.ExtraOrderController());
  EXPECT_EQ(P(para::SubjectValue(0, 0)), 12);
  EXPECT_EQ(P(para::SubjectValue(1, 0)), 11) << "a student who went home keeps her values";
  EXPECT_EQ(P(para::SubjectValue(2, 3)), 14);
  EXPECT_EQ(P(para::SubjectValue(3, 1)), 13);
  EXPECT_EQ(P(para::Stress(1)), 0);
  EXPECT_EQ(P(para::Stress(3)), 31);
}

TEST_F(AfterSchool, EveryoneHomeStillRunsThreeTries) {
  // Copies the plain numbers before the period starts, because the table itself changes when the
  // period ends.
  const std::vector<int> before = [&] {
    std::vector<int> values;
    for (const ParaItems& entry : data_.StudentParaList) values.push_back(entry.ParaValue);
    return values;
  }();
  effects_.ExtraClassTime(catalogue_, "gggg");
  EXPECT_EQ(day_.ExtraInSchool, (std::array<bool, 4>{false, false, false, false}));
  // A single number nobody should take: it must still be queued at the end, which proves that no
  // try made a draw.
  random_.Script(55);
  for (int t = 1; t <= 3; ++t) {
    ASSERT_TRUE(effects_.ExtraOrderController()) << "try " << t;
    EXPECT_EQ(day_.ClassGetValue, (StudentInts{0, 0, 0, 0}));
    EXPECT_EQ(day_.StressGetValue, t == 1 ? (StudentInts{-5, -5, -5, -5}) : (StudentInts{0, 0, 0, 0}));
  }
  EXPECT_FALSE(effects_.ExtraOrderController());
  EXPECT_EQ(random_.ScriptedLeft(), 1u) << "nobody stays, so nothing is drawn";
  for (size_t index = 0; index < before.size(); ++index) {
    // Entries 15, 31, 47 and 63 are the stress of students 0 to 3: 30 - 5 leaves 25, and 3 - 5 is
    // held at 0. Every other entry must match the copy, so a write anywhere else in the table
    // fails here.
    const int expected = index == 15 || index == 47 || index == 63 ? 25 : index == 31 ? 0 : before[index];
    EXPECT_EQ(P(static_cast<int>(index)), expected) << "entry " << index;
  }
}

}  // namespace
}  // namespace game
