/*
 * Ends quests by setting their slots to none in memory; the store overload runs the same pass and
 * then writes the slots.
 */
#include "game/home/WeekQuests.h"

namespace game::home {

bool ResetTeacherGuideQuest(GameData& data) {
  bool changed = false;
  for (size_t slot = 0; slot < data.CurrentQuestList.size() && slot < kQuestSlotCount; ++slot) {
    QuestSaveData& quest = data.CurrentQuestList[slot];
    const bool ends = slot == 0 || quest.Qtype == QuestType::ClassGrade;
    if (ends && quest.Queststatus != QuestStatus::none) {
      quest.Queststatus = QuestStatus::none;
      changed = true;
    }
  }
  return changed;
}

bool ResetTeacherGuideQuest(DataManager& store) {
  // The cast selects the GameData overload; passing store directly would make this function call
  // itself without end.
  const bool changed = ResetTeacherGuideQuest(static_cast<GameData&>(store));
  if (changed) store.SaveCurrentQuestList();
  return changed;
}

}  // namespace game::home
