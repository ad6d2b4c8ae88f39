/*
 * Writes the grade quest of an exam week into the slot list and words the target rows that go with
 * it. Table lookups go through TableRow, which clamps the target, so SaveExamQuest and
 * TargetRewardText give the same reward text for the same target. Slot 0 is the class's and gets
 * random item draws; the later slots are students' and get one change for four subjects.
 */
#include "game/quests/GradeTargets.h"

#include <algorithm>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/quests/WeeklyQuest.h"

namespace game {
namespace {

constexpr int kHighItemFirst = 136;
constexpr int kHighItemLast = 138;
constexpr int kGeneralItemFirst = 133;
constexpr int kGeneralItemLast = 135;
constexpr int kClassDraws = 5;
constexpr int kRewardedSubjects = 4;

// Clamping before the subtraction keeps the index within the eight elements: target 0 gives 0,
// target 12 gives 7.
size_t TableRow(int target) { return static_cast<size_t>(ClampTargetGrade(target) - 1); }

}  // namespace

int ClampTargetGrade(int target) { return std::clamp(target, gradetarget::kBest, gradetarget::kWorst); }

// The sums reproduce the counts in teacherrewardlist. Target 5 gives 5 for draw 0 (high) and 6 to
// 9 for the rest (four general); target 8 gives 8, 9, 10 (three general), then 11 and 12, which
// return -1.
int RandomRewardIndex(int t, int o, engine::Random& random) {
  if (t + o < 6) return random.Range("gradeReward", kHighItemFirst, kHighItemLast);
  if (t + o <= 10) return random.Range("gradeReward", kGeneralItemFirst, kGeneralItemLast);
  return -1;
}

void SaveExamQuest(GameData& data, const QuestData& quest80, engine::Random& random) {
  const size_t slots = std::min<size_t>(data.CurrentQuestList.size(), kQuestSlotCount);
  for (size_t s = 0; s < slots; ++s) {
    if (s >= quest80.LevelObjs.size()) {
      engine::LogError("SaveExamQuest: the grade quest has no objective " + std::to_string(s) + "; slot " +
                       std::to_string(s) + " is left as it is");
      continue;
    }
    const Objective& objective = quest80.LevelObjs[s];
    const int target =
        ClampTargetGrade(objective.Mainvalues.empty() ? gradetarget::kDefault : objective.Mainvalues.front());
    // The slot is built from scratch and replaces the old one whole at the end, so no field of the
    // previous quest survives.
    QuestSaveData slot;
    slot.QuestIndex = quest80.QuestID;
    slot.questtitle = quest80.QuestName;
    slot.ObjectLevel = 0;
    slot.MainValues = {target};
    const std::string first =
        objective.QuestShortDesc.empty() ? std::string() : objective.QuestShortDesc.front();
    slot.QuestShortDesc = {engine::Format("{0} {1}등급 이하", first, target)};
    slot.RewardItemIndex = objective.RewardItemindex;
    slot.RewardDeltaValues = objective.RewardDeltaValues;
    if (s == 0) {
      slot.RewardText = std::string(gradetarget::teacherrewardlist[TableRow(target)]);
      // Replaces the item list just copied from the objective, so the class's items come from the
      // draws alone.
      slot.RewardItemIndex.assign(kClassDraws, -1);
      for (int o = 0; o < kClassDraws; ++o)
        slot.RewardItemIndex[static_cast<size_t>(o)] = RandomRewardIndex(target, o, random);
    } else {
      const int delta = gradetarget::deltavalue[TableRow(target)];
      slot.RewardText = engine::Format("전과목+{0}", delta);
      // fill_n below needs four elements to write to. A shorter list grows, a longer one keeps its
      // tail; target 3 puts 35 into the first four.
      if (slot.RewardDeltaValues.size() < kRewardedSubjects) slot.RewardDeltaValues.resize(kRewardedSubjects);
      std::fill_n(slot.RewardDeltaValues.begin(), kRewardedSubjects, delta);
    }
    slot.RewardParaIndex = objective.RewardParaIndex;
    slot.PenaltyText = objective.PenaltyText;
    // The slot is a grade quest whatever the objective says: the hub and the exam route by this type.
    slot.Qtype = QuestType::ClassGrade;
    slot.TargetIndex = objective.TargetIndex;
    slot.relatedString = objective.relatedString;
    slot.NowValues = objective.NowValues;
    slot.SubValues = objective.Subvalues;
    slot.PenaltyParaIndex = objective.PenaltyParaIndex;
    slot.PenaltyDeltaValues = objective.PenaltyDeltaValues;
    slot.Queststatus = QuestStatus::Inprogress;
    slot.QuestDeadLine = kNoDeadline;
    slot.QuestGiver = static_cast<int>(s);
    data.CurrentQuestList[s] = std::move(slot);
  }
}

std::string TargetGradeText(int target) { return engine::Format("{0}등급 이하", ClampTargetGrade(target)); }

std::string TargetRewardText(int questgiver, int target) {
  if (questgiver == 0) return std::string(gradetarget::teacherrewardlist[TableRow(target)]);
  return engine::Format("전과목+{0}", gradetarget::deltavalue[TableRow(target)]);
}

std::string GradeQuestTitle(std::string_view playerName) { return engine::Format("담 임 : {0}", playerName); }

}  // namespace game
