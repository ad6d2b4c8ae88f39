// The talk-event condition of one student (authored in data/quests/talk_events.json, one record per
// student in student order): which two potentials and which trust entry are watched, and the band of
// last-exam grades allowed at each of the five stages of the school years. The staff meeting fills the
// run-time fields each time it opens and decides whether the student qualifies this week.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace game {

constexpr int kTalkEventStageCount = 5;

struct EventCondition {
  // Run time: true when the student qualifies this week.
  bool condition = false;
  // Shown in the policy text of the talk event ("…(다온)").
  std::string studentname;
  // Authored: two potential entries, then the trust entry, of the parameter table.
  std::vector<int> paraindex{-1, -1, -1};
  // Run time: the values of those entries.
  std::vector<int> paravalue{-1, -1, -1};
  // Run time: ten times the student's last average grade (90 until an exam has been written).
  int GradeAvg = 90;
  // Authored, per stage: the worst (highest number) and the best (lowest number) allowed GradeAvg.
  std::array<int, kTalkEventStageCount> GradeConditionsLower{};
  std::array<int, kTalkEventStageCount> GradeConditionsUpper{};
};

}  // namespace game
