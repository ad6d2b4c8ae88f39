// The students' stress status across class days: normal (1) or chronic (0), kept in the preference keys
// "Stress{0}". A chronically stressed student takes part in no regular period and every class gain of hers
// counts 0. At the end of each class day the status turns chronic at 80 stress or more and recovers below
// 20. These rules take the stored values in and give the changes out; the class room reads and writes the
// keys and shows the notices.
#pragma once

#include <string>
#include <vector>

#include "game/classhours/ClassDay.h"
#include "game/core/StoredKeys.h"

namespace game {

// A normal student whose stress ends the day at this value or above turns chronic.
constexpr int kChronicStressFrom = 80;
// A chronic student whose stress ends the day below this value recovers.
constexpr int kStressRecoveredBelow = 20;

// The status a stored value stands for. A missing key is read as 0 by the caller, i.e. chronic; a value
// other than 0 or 1 would multiply the student's gains, so it is clamped into 0–1 and logged.
int StressStatusFromStored(int stored, int student);

// A status that the end of the day changes: the key of `student` takes `status`, and the notice of the
// same number is shown (0 "만성스트레스 상태에 돌입하였습니다.", 1 "만성스트레스가 해소되었습니다").
struct StressStatusChange {
  int student = 0;
  int status = kNormalStress;
  friend bool operator==(const StressStatusChange&, const StressStatusChange&) = default;
};

// The changes the day's working stress makes to the statuses the visit started with, in student order.
// The visit's own stressStatus is left as it is: a new status applies from the next visit.
std::vector<StressStatusChange> checkStressStatus(const StudentInts& stressStatus,
                                                  const StudentInts& stressValues);

}  // namespace game
