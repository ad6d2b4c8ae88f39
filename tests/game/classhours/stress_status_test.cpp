// The end-of-day stress status: normal turns chronic at 80 and above, chronic recovers below 20, nothing
// else changes; changes come in student order; stored values outside 0–1 are clamped; the keys' names.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/classhours/StressStatus.h"
#include "game/core/StoredKeys.h"

namespace game {
namespace {

struct StatusCase {
  std::string name;
  int status;
  int stress;
  bool changes;
};

void PrintTo(const StatusCase& row, std::ostream* out) { *out << row.name; }

class StressTransition : public ::testing::TestWithParam<StatusCase> {};

// The case is student 2's; the others stay normal at middling stress and must not change.
TEST_P(StressTransition, AtEightyAndTwenty) {
  const StatusCase& c = GetParam();
  const std::vector<StressStatusChange> changes =
      checkStressStatus({1, 1, c.status, 1}, {50, 50, c.stress, 50});
  std::vector<StressStatusChange> expected;
  if (c.changes) expected.push_back({2, 1 - c.status});
  EXPECT_EQ(changes, expected);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, StressTransition,
                         ::testing::Values(StatusCase{"Normal79Stays", kNormalStress, 79, false},
                                           StatusCase{"Normal80TurnsChronic", kNormalStress, 80, true},
                                           StatusCase{"Normal130TurnsChronic", kNormalStress, 130, true},
                                           StatusCase{"Normal0Stays", kNormalStress, 0, false},
                                           StatusCase{"Chronic20Stays", kChronicStress, 20, false},
                                           StatusCase{"Chronic19Recovers", kChronicStress, 19, true},
                                           StatusCase{"Chronic0Recovers", kChronicStress, 0, true},
                                           StatusCase{"Chronic95Stays", kChronicStress, 95, false}),
                         [](const auto& info) { return info.param.name; });

TEST(StressStatus, ChangesComeInStudentOrder) {
  EXPECT_EQ(checkStressStatus({0, 1, 1, 0}, {5, 90, 10, 70}),
            (std::vector<StressStatusChange>{{0, kNormalStress}, {1, kChronicStress}}));
}

TEST(StressStatus, StoredValuesAreKeptToZeroOrOne) {
  EXPECT_EQ(keys::Stress.At(3).Name(), "Stress3");
  EXPECT_EQ(StressStatusFromStored(0, 0), kChronicStress);
  EXPECT_EQ(StressStatusFromStored(1, 0), kNormalStress);
  // A damaged value must not multiply a student's gains.
  EXPECT_EQ(StressStatusFromStored(5, 1), kNormalStress);
  EXPECT_EQ(StressStatusFromStored(-2, 1), kChronicStress);
}

}  // namespace
}  // namespace game
