/*
 * Turns the slots of the grade quest into rows of display text and pays the rewards in the same
 * pass. ApplyGradeResults writes target and result for each slot and hands a Complete one to
 * ClassReward (slot 0) or StudentReward (the others), which fill the row's texts and change the
 * parameter table. Every processed slot ends with the status none, so a second call on the same
 * slots pays nothing more.
 */
#include "game/quests/GradeResults.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/quests/QuestProgress.h"

namespace game {
namespace {

constexpr int kFirstCountedItem = 133;
constexpr size_t kClassDraws = 5;

void LogSkipped(size_t slot, std::string_view why) {
  engine::LogWarning("ApplyGradeResults: slot " + std::to_string(slot) +
                     " gets no reward: " + std::string(why));
}

// A student's reward: the same change on each of the four subject values the grade quest names.
void StudentReward(GameData& data, const QuestSaveData& slot, const QuestData& quest80, size_t s,
                   GradeResultRow& row) {
  if (s >= quest80.LevelObjs.size() ||
      quest80.LevelObjs[s].RewardParaIndex.size() < kGradeSubjectNames.size()) {
    LogSkipped(s, "the grade quest does not name four subject values for it");
    return;
  }
  if (slot.RewardDeltaValues.empty()) {
    LogSkipped(s, "the slot has no reward change");
    return;
  }
  const std::vector<int>& entries = quest80.LevelObjs[s].RewardParaIndex;
  // All four entries are checked before the first one changes, so a bad index cannot leave a
  // student with part of the reward.
  for (size_t i = 0; i < kGradeSubjectNames.size(); ++i)
    if (!data.HasEntry(entries[i], "ApplyGradeResults")) return;
  // One change serves all four subjects; SaveExamQuest writes the same number into the first four
  // elements of a student's slot.
  const int delta = slot.RewardDeltaValues.front();
  std::array<int, 4> before{};
  std::array<int, 4> after{};
  for (size_t i = 0; i < before.size(); ++i) {
    before[i] = data.Para(entries[i]);
    // The new value is worked out ahead with the limits of the entry's type: a `hundred` entry at
    // 95 with a change of 10 shows 100, not 105.
    after[i] = DisplayedValueAfter(data, entries[i], delta);
  }
  constexpr std::string_view kLines = "{0} {1}\n{2} {3}\n{4} {5}\n{6} {7}";
  const auto& n = kGradeSubjectNames;
  row.beforText = engine::Format(kLines, n[0], before[0], n[1], before[1], n[2], before[2], n[3], before[3]);
  row.AfterText = engine::Format(kLines, n[0], after[0], n[1], after[1], n[2], after[2], n[3], after[3]);
  row.RewardList = engine::Format("전과목+{0}", delta);
  for (size_t i = 0; i < before.size(); ++i) data.afterParaValuecheckAndChange(entries[i], delta);
}

// The class's reward: one more of every item its draws name, each kind capped by the storage capacity.
void ClassReward(GameData& data, const QuestSaveData& slot, GradeResultRow& row) {
  const int lastItem = kFirstCountedItem + static_cast<int>(kGradeItemNames.size()) - 1;
  if (!data.HasEntry(lastItem, "ApplyGradeResults") ||
      !data.HasEntry(para::kItemCapacity, "ApplyGradeResults"))
    return;
  std::array<int, kGradeItemNames.size()> gained{};
  const size_t draws = std::min(slot.RewardItemIndex.size(), kClassDraws);
  // Draws are counted per kind first, so a repeated item gives one line and one capped sum. Draws
  // 134, 134, 137, -1, 133 give gained = {1, 2, 0, 0, 1, 0}; the -1 of an empty draw falls outside
  // the range.
  for (size_t o = 0; o < draws; ++o) {
    const int item = slot.RewardItemIndex[o];
    if (item >= kFirstCountedItem && item <= lastItem)
      ++gained[static_cast<size_t>(item - kFirstCountedItem)];
  }
  const int cap = data.Para(para::kItemCapacity);
  row.RewardList = slot.RewardText;
  for (size_t i = 0; i < gained.size(); ++i) {
    if (gained[i] == 0) continue;
    const int index = kFirstCountedItem + static_cast<int>(i);
    const int count = data.Para(index);
    const int after = std::min(cap, count + gained[i]);
    row.beforText += engine::Format("{0} {1}/{2}\n", kGradeItemNames[i], count, cap);
    row.AfterText += engine::Format("{0} {1}/{2}\n", kGradeItemNames[i], after, cap);
    data.StudentParaList[static_cast<size_t>(index)].ParaValue = after;
  }
}

}  // namespace

std::string GradeTenthsText(int tenths) {
  // The sign is written apart because -5 / 10 is 0 and would lose it: -5 gives "-0.5", -27 gives
  // "-2.7".
  const std::string sign = tenths < 0 ? "-" : "";
  const int magnitude = std::abs(tenths);
  return engine::Format("{0}{1}.{2}", sign, magnitude / 10, magnitude % 10);
}

std::array<GradeResultRow, kQuestSlotCount> ApplyGradeResults(GameData& data, const QuestData& quest80) {
  std::array<GradeResultRow, kQuestSlotCount> rows;
  const size_t slots = std::min<size_t>(data.CurrentQuestList.size(), kQuestSlotCount);
  for (size_t s = 0; s < slots; ++s) {
    QuestSaveData& slot = data.CurrentQuestList[s];
    const int target = slot.MainValues.empty() ? 0 : slot.MainValues.front();
    const int result = slot.NowValues.empty() ? 0 : slot.NowValues.front();
    // The target is a whole grade and the result is already in tenths, so only the target is
    // multiplied: 3 and 27 show as "3.0" and "2.7".
    rows[s].ResultText =
        engine::Format("목표\n{0}등급\n결과\n{1}등급", GradeTenthsText(10 * target), GradeTenthsText(result));
    rows[s].met = slot.Queststatus == QuestStatus::Complete;
    if (rows[s].met) {
      if (s == 0) {
        ClassReward(data, slot, rows[s]);
      } else {
        StudentReward(data, slot, quest80, s, rows[s]);
      }
    }
    // This must stay after `met` has been read from the status; missed slots are reset as well.
    slot.Queststatus = QuestStatus::none;
  }
  return rows;
}

}  // namespace game
