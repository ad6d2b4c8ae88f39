// The teacher's levels on the home screen's level panel (PointUpgradeController): twelve rows, 0–3 the
// regular subjects 국어, 수학, 영어, 탐구 and 4–11 the eight activity classes. Each press of a row's plus
// button spends one research point for one experience step; enough steps raise the level, up to the top.
// Plain rules over the parameter table; the panel shows what they return and saves the table.
#pragma once

#include <array>
#include <string>

#include "game/core/GameData.h"

namespace game::home {

inline constexpr int kLevelRowCount = 12;
inline constexpr int kRegularRowCount = 4;
inline constexpr int kRegularTopLevel = 41;
inline constexpr int kActivityTopLevel = 10;
// Experience a regular level never needs more than.
inline constexpr int kRegularMostExperience = 10;

// The level and experience entries of each row (98–101 and 102–109; 110–113 and 114–121).
inline constexpr std::array<int, kLevelRowCount> classlevelindex{98,  99,  100, 101, 102, 103,
                                                                 104, 105, 106, 107, 108, 109};
inline constexpr std::array<int, kLevelRowCount> classExpindex{110, 111, 112, 113, 114, 115,
                                                               116, 117, 118, 119, 120, 121};

bool IsRegularRow(int row);
int TopLevel(int row);
// The experience the next level needs: min(level, 10) on a regular row, the level on an activity row.
int ExperienceNeeded(int row, int level);

struct LevelStep {
  int level = 1;
  int experience = 0;
  bool operator==(const LevelStep&) const = default;
};
// One experience step: experience + 1; when it reaches what the level needs, experience 0 and level + 1.
LevelStep NextStep(int row, LevelStep now);

// What a row shows: "{0} Lv.{1}" (the level entry's name and the level), the effect ("수업성공률 : {0}%"
// with 2 × level + 8 on a regular row, "수업최대효과 : {0}" with the level on an activity row), the
// experience "{0} / {1}" (or "Max" at the top) and the bar (full at the top). A row at its top shows its
// plus button in the store's blue with the star.
struct LevelRowView {
  std::string Subjectname;
  std::string extraText;
  std::string SubjectValue;
  float fill = 0;
  bool atTop = false;
};
// A row outside 0–11 shows nothing.
LevelRowView ShowLevelRow(const GameData& data, int row);

// Spends one point (entry 130) without checking the balance: the caller checks (the exam forecast) or
// lets it go negative (a birthday present).
void UseTeacherPointOne(GameData& data);
// With a point: one point less and the two entries set. Returns whether it was done.
bool UpgradeTeacherLevel(GameData& data, int levelIndex, int expIndex, int levelValue, int expValue);

// A press of a row's plus button (RegularClassUpgradeOnClick / ActivityClassButtonUpgradeOnclick).
// Refused with no point or at the top (the fail sound; nothing changes); otherwise the up sound, one
// step and one point spent, and the row blinks. The table must then be saved.
struct UpgradeOutcome {
  bool upgraded = false;
  LevelRowView view;
};
UpgradeOutcome UpgradeRow(GameData& data, int row);

}  // namespace game::home
