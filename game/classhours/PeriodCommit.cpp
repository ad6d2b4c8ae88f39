/*
 * Persists a finished period in three ordered steps.
 */
#include "game/classhours/PeriodCommit.h"

#include "engine/core/Log.h"

namespace game {

bool CommitFinishedPeriod(DataManager& store) {
  if (!store.Prefs().Flush()) {
    engine::LogError("the class order could not be written; the period's values wait for the next save");
    return false;
  }
  bool ok = store.SaveStudentList();
  // The save stands left of && so that it runs even when the student list failed.
  ok = store.SaveCurrentQuestList() && ok;
  return ok;
}

}  // namespace game
