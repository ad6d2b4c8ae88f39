/*
 * Turns stored stress statuses into valid ones and works out which of them change at the day's
 * end.
 */
#include "game/classhours/StressStatus.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace game {

int StressStatusFromStored(int stored, int student) {
  // A stored 7 becomes 1, and -2 becomes 0.
  const int status = std::clamp(stored, kChronicStress, kNormalStress);
  if (status != stored) {
    engine::LogWarning(engine::Format("{0} holds {1}, not a stress status (0 or 1); read as {2}",
                                      keys::Stress.At(student).Name(), stored, status));
  }
  return status;
}

std::vector<StressStatusChange> checkStressStatus(const StudentInts& stressStatus,
                                                  const StudentInts& stressValues) {
  std::vector<StressStatusChange> changes;
  for (int s = 0; s < kStudentCount; ++s) {
    // Between the thresholds a status holds: at 50 a chronic student stays chronic and a normal
    // one stays normal.
    if (stressStatus[s] == kNormalStress && stressValues[s] >= kChronicStressFrom) {
      changes.push_back({s, kChronicStress});
    } else if (stressStatus[s] == kChronicStress && stressValues[s] < kStressRecoveredBelow) {
      changes.push_back({s, kNormalStress});
    }
  }
  return changes;
}

}  // namespace game
