// The results of the grade quest, shown in the teacher room after the exam: the five result rows (one
// per slot) and the rewards of the slots the exam found Complete; afterwards every slot is emptied.
// Rules over GameData only; nothing here saves: the screen saves the table and the slot list.
#pragma once

#include <array>
#include <string>

#include "game/core/GameData.h"

namespace game {

struct GradeResultRow {
  std::string beforText;
  std::string RewardList;
  std::string AfterText;
  std::string ResultText;
  // The exam found the slot's target met (Complete): the row shows its reward; a missed one shows none.
  bool met = false;
};

// The item names of the count entries 133…138 and the subject names of the student rows.
constexpr std::array<std::string_view, 6> kGradeItemNames{"우유", "사탕", "차", "초콜릿", "비타민", "아몬드"};
constexpr std::array<std::string_view, 4> kGradeSubjectNames{"국어", "수학", "영어", "탐구"};

// "{0}.{1}" from a value in tenths of a grade: 30 → "3.0", 27 → "2.7" (v / 10 and v % 10).
std::string GradeTenthsText(int tenths);

// Builds row s for every slot s = 0…4 (ResultText from 10 × MainValues[0] and NowValues[0]); for a
// Complete slot applies its reward — a student (s ≥ 1) gets RewardDeltaValues[0] of the slot on the four
// entries of RewardParaIndex of objective s of `quest80`, the class (s = 0) one more of every item its
// RewardItemIndex names (entries 133…138, capped by entry 143) — and fills the row's before/reward/after
// texts; then sets every slot's status to none. Missing slots give empty rows; short arrays are skipped
// and logged, never read past.
std::array<GradeResultRow, kQuestSlotCount> ApplyGradeResults(GameData& data, const QuestData& quest80);

}  // namespace game
