// The ranges the rules assume of values read back from the disk, and where a loaded game is brought
// into them. A save or preference file can hold any int (a damaged device, a hand-edited file, a save
// of an older version); the rules add, subtract and multiply these values freely, so a value near the
// ends of the int range would overflow. Reading clamps each kind of value once, into the range of
// values that play can produce, and logs what it changed, so every rule after it can count on them:
// the saved game when the store takes it into play (DataManager::LoadGame), the grade reports when the
// exam reads them, the run number and the give-ups when the title counts with them.
#pragma once

#include <string_view>
#include <vector>

#include "engine/storage/Preferences.h"
#include "game/core/GameData.h"

namespace game {

// The bound of a stored value that has no narrower range of its own (subject values, points,
// experience, counters, quest values, day numbers): far above anything a run reaches, and low enough
// that a hundred times it (a converted score) still fits an int.
inline constexpr int kStoredValueLimit = 10'000'000;

// Brings a loaded game into the ranges of its values: the calendar's fields into theirs (year 1-3,
// quarter 0-10, month 0-7, week 0-3, day 0-5, a positive reference value), every table entry into its
// kind's range (0-100 for `hundred`, from 0 for `stress`) and within ±kStoredValueLimit, and every int
// of the quest slots, the chosen quest and the quest counters within ±kStoredValueLimit. Each record
// with clamped values is logged once.
void ClampIntoStoredRanges(GameData& data);

// Every element of a record read by a screen itself (the grade reports, say) clamped into [low, high];
// the record is logged once when any element had to be clamped.
void ClampStoredList(std::vector<int>& list, int low, int high, std::string_view record);

// `value` clamped into [low, high]; a value that had to be clamped is logged under `what`.
int ClampStoredValue(int value, int low, int high, std::string_view what);

// As above for a float; a value that is not a number is taken as `low`.
float ClampStoredValue(float value, float low, float high, std::string_view what);

}  // namespace game
