// Activity periods on the shipped 토론 class (featured students 0 and 3, potentials 12 and 61): the gauges
// the set-up chooses, the featured students' gains across counts and teacher levels, chronic stress, the
// stress of the students outside the class, and the final write of the count and the values.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/game/classhours/ClassHourTestData.h"

namespace game {
namespace {

using classtest::ClassRoomFixture;

constexpr int kTeacher = para::TeacherActivityLevel(0);
constexpr int kCount = para::ActivityCount(0);
constexpr int kFirstFeatured = para::Potential1(0);   // 다온's 리더십, tag "doPot1"
constexpr int kSecondFeatured = para::Potential2(3);  // 태리's 분석력, tag "tlPot2"

struct GaugeCase {
  std::string name;
  int value;
  std::string label;
  int maximum;
};

void PrintTo(const GaugeCase& row, std::ostream* out) { *out << row.name; }

class ActivityGauge : public ClassRoomFixture, public ::testing::WithParamInterface<GaugeCase> {};

TEST_P(ActivityGauge, LabelAndMaximumFollowTheValue) {
  const GaugeCase& c = GetParam();
  Set(kFirstFeatured, c.value);
  Set(kSecondFeatured, 3);
  Select("ni");
  effects_.AcitivityClass();
  const ClassCodeItem& item = day_.selectedClassItem;
  EXPECT_EQ(item.paraname[0], c.label);
  EXPECT_EQ(item.ParaLevelValue[0], c.maximum);
  EXPECT_EQ(day_.subjectValues, (StudentInts{c.value, -1, -1, 3}));
  // The other featured student's hidden potential is numbered from her own tag.
  EXPECT_EQ(item.paraname[3], "잠재력2");
  EXPECT_EQ(item.ParaLevelValue[3], 100);
}

INSTANTIATE_TEST_SUITE_P(Values, ActivityGauge,
                         ::testing::Values(GaugeCase{"Below100Hidden", 99, "잠재력1", 100},
                                           GaugeCase{"At100Named", 100, "리더십", 500},
                                           GaugeCase{"At499Named", 499, "리더십", 500},
                                           GaugeCase{"At500Top", 500, "리더십", 1000}),
                         [](const auto& info) { return info.param.name; });

struct GainCase {
  std::string name;
  int count;
  int level;
  int firstStatus;  // stress status of the first featured student
  int tryTwoGain;
  int tryThreeGain;
};

void PrintTo(const GainCase& row, std::ostream* out) { *out << row.name; }

class ActivityPeriod : public ClassRoomFixture, public ::testing::WithParamInterface<GainCase> {};

TEST_P(ActivityPeriod, FeaturedStudentsGainByCountAndLevel) {
  const GainCase& c = GetParam();
  Set(kTeacher, c.level);
  Set(kCount, c.count);
  Set(kFirstFeatured, 20);
  Set(kSecondFeatured, 30);
  for (int s = 0; s < kStudentCount; ++s) Set(para::Stress(s), 10);
  day_.stressStatus = {c.firstStatus, 1, 1, 1};
  Select("ni");
  // No draw is made in an activity period: the sentinel must still be waiting at the end.
  random_.Script(55);
  effects_.AcitivityClass();
  EXPECT_EQ(day_.classCount, c.count);
  EXPECT_EQ(day_.teacherlevel, c.level);

  ASSERT_TRUE(effects_.ActivityOrderController());
  EXPECT_EQ(day_.ClassGetValue, (StudentInts{0, 0, 0, 0}));
  EXPECT_EQ(day_.StressGetValue, (StudentInts{1, 1, 1, 1}));

  ASSERT_TRUE(effects_.ActivityOrderController());
  EXPECT_EQ(day_.ClassGetValue, (StudentInts{c.tryTwoGain, 0, 0, 0}));
  // Students 1 and 2 have no value in this class and tire in try 2.
  EXPECT_EQ(day_.StressGetValue, (StudentInts{0, 1, 1, 0}));

  ASSERT_TRUE(effects_.ActivityOrderController());
  EXPECT_EQ(day_.ClassGetValue, (StudentInts{0, 0, 0, c.tryThreeGain}));
  EXPECT_EQ(day_.StressGetValue, (StudentInts{0, 0, 0, 0}));
  EXPECT_EQ(day_.subjectValues, (StudentInts{20 + c.tryTwoGain, -1, -1, 30 + c.tryThreeGain}));
  EXPECT_EQ(day_.stressValues, (StudentInts{11, 12, 12, 11}));

  EXPECT_FALSE(effects_.ActivityOrderController());
  EXPECT_EQ(P(kCount), c.count + 1);
  EXPECT_EQ(P(kFirstFeatured), 20 + c.tryTwoGain);
  EXPECT_EQ(P(kSecondFeatured), 30 + c.tryThreeGain);
  EXPECT_EQ(P(para::Stress(1)), 12);
  EXPECT_EQ(random_.ScriptedLeft(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Counts, ActivityPeriod,
                         ::testing::Values(
                             // b = 0 < 1: try 2 gives 1; try 3 gives 1 capped at 1/2 = 0.
                             GainCase{"NeverHeldLevel1", 0, 1, 1, 1, 0},
                             // try 2: b = 2 → 3; try 3: b = 1 → 2, cap 5/2 = 2.
                             GainCase{"TenTimesLevel5", 10, 5, 1, 3, 2},
                             // b reaches the level: try 2 gives the level, try 3 half of it.
                             GainCase{"FiftyTimesLevel5", 50, 5, 1, 5, 2},
                             // try 2: b = 3 = L → 3; try 3: b = 1 → 2, capped at 3/2 = 1.
                             GainCase{"FifteenTimesLevel3", 15, 3, 1, 3, 1},
                             // try 2: b = 4 → 5; try 3: b = 2 → 3, under the cap of 5.
                             GainCase{"TwentyTimesLevel10", 20, 10, 1, 5, 3},
                             // Single precision: 30 × 0.1 must count as 3, so try 3 gives 4 (cap 20).
                             GainCase{"ThirtyTimesLevel41", 30, 41, 1, 7, 4},
                             // A chronic featured student gains nothing; her stress changes as for everyone.
                             GainCase{"ChronicFeaturedStudent", 10, 5, 0, 0, 2}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace game
