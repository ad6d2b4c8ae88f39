// What the class room writes to the disk when a period of the day is over, so that an app closed (or
// killed) in the middle of a day resumes with every finished period's values and never plays a period
// twice. The class room's controller calls it once per period, right after the period's results went
// into the parameter table.
//
// Why the order comes before the values: "ClassOrder" is advanced when a period starts (a period the
// app was closed in is not played again, so a bad roll cannot be undone by closing the app), and it
// reaches the disk at the end of that frame, long before the period is over. Here the preference store
// is flushed once more before anything else, so the values of a period are never on the disk while
// "ClassOrder" still names that period: at every instant the disk holds either the values before the
// period with the order after it (closed during the period: the period is lost, as the start decided)
// or both after it. Writing the values first and the order second would leave an instant in which a
// relaunch plays the saved period again on top of its own gains.
#pragma once

#include "game/core/DataManager.h"

namespace game {

// Flushes the preference store (with the "ClassOrder" the period's start wrote), then saves the
// parameter table and the quest slots (the quest lines' class counts follow the order). Returns false
// (logged) when something did not reach the disk; with a failed flush nothing is saved, so the values
// never run ahead of the order, and the next period or the end of the day writes them again.
bool CommitFinishedPeriod(DataManager& store);

}  // namespace game
