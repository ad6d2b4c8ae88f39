// The talk-event week: the stage of the school years, the check of which students qualify (two
// potentials, trust and the last exam's average grade against the stage's bounds), and the slot-0 record
// of the chosen student's talk event (quest 83). Rules only; nothing here saves.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "game/core/GameData.h"
#include "game/quests/EventCondition.h"

namespace game {

namespace talkevent {
// Least value of each of the two potentials, per stage.
constexpr std::array<int, kTalkEventStageCount> potencondition{9, 32, 65, 109, 179};
// Least trust, per stage.
constexpr std::array<int, kTalkEventStageCount> trustCondition{55, 60, 65, 70, 75};
// GradeAvg while no exam has been written (and for a record too short to hold the last exam).
constexpr int kNoGradeAverage = 90;
constexpr int kGradeReportLength = 44;
}  // namespace talkevent

// (quarterIndex − 1) / 2 truncated toward zero, kept in 0…4: quarters 0–2 → 0, 3–4 → 1, …, 9–10 → 4.
int TalkEventStage(int quarterIndex);

// Ten times the average of the four subject grades of the exam before quarter `quarterIndex`
// (elements 4q − 4 … 4q − 1 of a "GradeReport{s}" record), in integer division; kNoGradeAverage in
// quarter 0 or when the record is shorter than that.
int LastGradeAverage(std::span<const int> gradeReport, int quarterIndex);

// Fills paravalue (the three watched entries; -1 for an index outside the table) and GradeAvg of each
// of the records (student s reads gradeReports[s]; a missing report keeps the default) and sets
// `condition` of every record: trust ≥ trustCondition[stage], both potentials ≥ potencondition[stage],
// GradeConditionsUpper[stage] ≤ GradeAvg ≤ GradeConditionsLower[stage]. Returns whether anyone
// qualifies (the meeting's `eventparacondition`).
bool SettingEventCondition(const GameData& data, std::vector<EventCondition>& conditions,
                           std::span<const std::vector<int>> gradeReports);

// The qualifying students in order 0…3 (the last one starts selected in the choice panel).
std::vector<int> QualifyingStudents(std::span<const EventCondition> conditions);

// Slot 0's record of the talk event with student s: objective 0 of quest 83, QuestShortDesc = one line
// "{0}({1})" with its first line and the student's name, TargetIndex [stage], NowValues [s], status
// Inprogress, deadline 9999.
QuestSaveData MakeTalkEventQuest(const QuestData& quest83, int stage, int s, std::string_view studentname);

}  // namespace game
