// The end of the week's quests on the weekend's first visit home: the teacher quest of slot 0 is put
// away, and so is any grade quest still standing in a student slot (an exam week fills all five slots).
// Owned by the home screen's arrival (WeekendArrival.h).
#pragma once

#include "game/core/DataManager.h"
#include "game/core/GameData.h"

namespace game::home {

// Slot 0 becomes `none` unless it already is; every student slot 1–4 of type ClassGrade becomes `none`.
// Returns whether any slot changed (the slots must then be saved). Nothing is saved.
bool ResetTeacherGuideQuest(GameData& data);

// The same, then one save of the slots when anything changed, so the save file never holds a week that
// is half put away (slot 0 ended but a grade quest still running in a student slot).
bool ResetTeacherGuideQuest(DataManager& store);

}  // namespace game::home
