// One class day played headless, the way the class room plays it but without waits or widgets: the
// room's own prepared copy of the catalogue, the next period from "ClassOrder", each period's set-up,
// its three tries and its write-back into the parameter table, the in-class action pop's roll after the
// first try of a regular period, and the end of the day (the stress-status check, the store's writes
// and the day's preference keys). The whole-run simulation (bench/season_sim.cpp) and the school-day
// benchmark call it; the class room's controller keeps its own timed version of the same steps.
//
// Left to the caller: the talk buttons and the pre-class mini event (the day starts at the first
// period), and touching the action pop (an untouched pop changes nothing).
#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "game/classhours/ClassDay.h"
#include "game/classhours/ClassDayFlow.h"
#include "game/core/DataManager.h"
#include "game/planning/ClassCode.h"

namespace game {

struct ClassDayRunResult {
  // The periods played, in order, as ClassTypeFind gave them.
  std::vector<NextPeriod> periods;
  // The visit's working state after the last period: working stress, the statuses it started with.
  ClassDay day;
  // What the end of the day wrote (already applied to the preference store).
  DayEnd end;
};

// Plays the rest of today's plan (the store's CurrentTimeTable) from the stored "ClassOrder" on, with
// the stress statuses stored in "Stress{0}" (a missing key reads as chronic, as in the room). Writes
// "ClassOrder" at every period start, the parameter table after every period, and at the end of the
// day saves the parameter table and the quest slots and writes the day's keys ("PlusOneDay" ← 1,
// "ClassOrder" ← 0 and any changed stress status). The calendar is not advanced: the timetable screen
// does that when it opens next (DataManager::AddOneday).
ClassDayRunResult RunClassDay(DataManager& store, const ClassCodeList& catalogue, engine::Random& random);

}  // namespace game
