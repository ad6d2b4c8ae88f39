/*
 * Turns one press of a plus button into a new level and experience in the parameter table, and
 * builds the texts and bar that show them. UpgradeRow reads the row's pair, NextStep works out the
 * pair after one step, and UpgradeTeacherLevel pays the point and writes it. ShowLevelRow then
 * reads the table afresh for the returned view. Nothing is kept here between calls.
 */
#include "game/home/TeacherLevels.h"

#include <algorithm>

#include "engine/core/Format.h"

namespace game::home {
namespace {

size_t At(int row) { return static_cast<size_t>(row); }
bool IsRow(int row) { return row >= 0 && row < kLevelRowCount; }

}  // namespace

// Only the upper bound is tested, so a negative row would count as regular; ShowLevelRow and
// UpgradeRow check IsRow first.
bool IsRegularRow(int row) { return row < kRegularRowCount; }

int TopLevel(int row) { return IsRegularRow(row) ? kRegularTopLevel : kActivityTopLevel; }

int ExperienceNeeded(int row, int level) {
  return IsRegularRow(row) ? std::min(level, kRegularMostExperience) : level;
}

LevelStep NextStep(int row, LevelStep now) {
  LevelStep next{now.level, now.experience + 1};
  // A regular row at level 3 with experience 2 steps to 3, which meets the need of 3, and becomes
  // level 4 with experience 0.
  if (next.experience >= ExperienceNeeded(row, now.level)) {
    next.experience = 0;
    next.level = now.level + 1;
  }
  return next;
}

LevelRowView ShowLevelRow(const GameData& data, int row) {
  if (!IsRow(row)) return {};
  const int levelIndex = classlevelindex[At(row)];
  const int level = data.Para(levelIndex);
  const int experience = data.Para(classExpindex[At(row)]);
  const int needed = ExperienceNeeded(row, level);
  LevelRowView view;
  view.Subjectname = engine::Format("{0} Lv.{1}", data.StudentParaList[At(levelIndex)].ParaName, level);
  view.extraText = IsRegularRow(row) ? engine::Format("수업성공률 : {0}%", 2 * level + 8)
                                     : engine::Format("수업최대효과 : {0}", level);
  view.atTop = level >= TopLevel(row);
  if (view.atTop) {
    view.SubjectValue = "Max";
    view.fill = 1;
  } else {
    view.SubjectValue = engine::Format("{0} / {1}", experience, needed);
    // A level of 0 needs 0 experience, so the test avoids a division by zero and leaves the bar
    // empty.
    view.fill =
        needed > 0 ? std::clamp(static_cast<float>(experience) / static_cast<float>(needed), 0.0f, 1.0f) : 0;
  }
  return view;
}

void UseTeacherPointOne(GameData& data) { data.StudentParaList[para::kResearchPoints].ParaValue -= 1; }

bool UpgradeTeacherLevel(GameData& data, int levelIndex, int expIndex, int levelValue, int expValue) {
  if (data.Para(para::kResearchPoints) <= 0) return false;
  UseTeacherPointOne(data);
  data.StudentParaList[At(levelIndex)].ParaValue = levelValue;
  data.StudentParaList[At(expIndex)].ParaValue = expValue;
  return true;
}

UpgradeOutcome UpgradeRow(GameData& data, int row) {
  UpgradeOutcome outcome;
  if (!IsRow(row)) return outcome;
  const int levelIndex = classlevelindex[At(row)];
  const int expIndex = classExpindex[At(row)];
  const LevelStep now{data.Para(levelIndex), data.Para(expIndex)};
  // The top is tested before any point is spent, so a row at its top costs nothing and `upgraded`
  // stays false.
  if (now.level < TopLevel(row)) {
    const LevelStep next = NextStep(row, now);
    outcome.upgraded = UpgradeTeacherLevel(data, levelIndex, expIndex, next.level, next.experience);
  }
  outcome.view = ShowLevelRow(data, row);
  return outcome;
}

}  // namespace game::home
