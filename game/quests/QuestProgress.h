// How far the five live quest slots have come and what they earn: the quest day number deadlines are
// counted in, the refresh of progress values, the completion rule of each quest type, the status check
// the timetable and class-room screens run when they open, the count of held classes for class-order
// quests and the application of parameter changes. Rules over GameData only; nothing here saves.
#pragma once

#include <span>
#include <string_view>

#include "game/core/GameData.h"

namespace game {

// Dayinfo[2] · 28 + Dayinfo[3] · 7 + Dayinfo[4]: the day within the school year (0…223), no year term.
int QuestDayNumber(std::span<const int> dayinfo);

// Refreshes NowValues of the student slots 1…4 that are not empty, by their type (OnePara, TwoPara,
// MultyPara; the other types are measured elsewhere). The teacher slot 0 is never refreshed.
void UpdateQuestParavalue(GameData& data);

// Complete when slot `index` meets its type's rule, else Fail (meaning: not complete).
QuestStatus SucessFailQuestResult(const GameData& data, int index);

// Sets `nowday` to the quest day number, refreshes progress, and updates the status of every slot that
// is not empty: Complete when its rule holds, else Inprogress before its deadline and Fail from it on.
// ClassGrade slots keep their status: only the exam decides them. A slot whose arrays are too short for
// its type's rule is skipped (logged) and keeps its status too.
void CheckQuestStatus(GameData& data);

// Counts held classes for every ClassOrder student slot, with `classOrder` the next period to play (the
// preference "ClassOrder"): the held periods not yet scanned today are looked at in whole two-character
// cells, and a window holding the quest's class code counts once.
void CheckCountQuest(GameData& data, int classOrder);

// afterParaValuecheckAndChange(paraIndexList[i], DeltaValue[i]) for every i of the shorter list.
void RewardPenaltyApply(GameData& data, std::span<const int> paraIndexList, std::span<const int> DeltaValue);

// What entry `paraIndex` would show after adding `delta`, clamped by its kind (result panels' "after").
int DisplayedValueAfter(const GameData& data, int paraIndex, int delta);

}  // namespace game
