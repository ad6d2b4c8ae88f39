// The end of the week's quests on the first weekend visit: slot 0 and any grade quest in a student slot
// are put away, other student quests run on, and the slots reach the save file once, whole.
#include "game/home/WeekQuests.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/game/home/HomeTestData.h"

namespace game::home {
namespace {

QuestSaveData Slot(QuestType type, QuestStatus status, int index) {
  QuestSaveData slot;
  slot.Qtype = type;
  slot.Queststatus = status;
  slot.QuestIndex = index;
  return slot;
}

std::optional<std::vector<QuestSaveData>> SavedSlots(DataManager& store) {
  return store.Saves().Load<std::vector<QuestSaveData>>("CurrentQuestList", store.settingpre);
}

TEST(ResetTeacherGuideQuest, AnExamWeekIsPutAwayWholeInOneSave) {
  hometest::HomeStore disk("week-quests-exam");
  std::vector<QuestSaveData>& slots = disk.Store().CurrentQuestList;
  slots = {Slot(QuestType::ClassGrade, QuestStatus::Complete, 80),
           Slot(QuestType::ClassGrade, QuestStatus::Inprogress, 80),
           Slot(QuestType::ClassGrade, QuestStatus::Complete, 80),
           Slot(QuestType::ClassGrade, QuestStatus::Fail, 80),
           Slot(QuestType::ClassGrade, QuestStatus::Inprogress, 80)};
  EXPECT_TRUE(ResetTeacherGuideQuest(disk.Store()));
  disk.Reopen();
  // What the save file holds is the whole week put away, never slot 0 alone with grade quests still running.
  const std::optional<std::vector<QuestSaveData>> saved = SavedSlots(disk.Store());
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->size(), static_cast<size_t>(kQuestSlotCount));
  for (size_t slot = 0; slot < saved->size(); ++slot) {
    EXPECT_EQ((*saved)[slot].Queststatus, QuestStatus::none) << slot;
    EXPECT_EQ((*saved)[slot].QuestIndex, 80) << slot;
  }
}

TEST(ResetTeacherGuideQuest, AStudentQuestRunsOnWhileTheTeacherQuestEnds) {
  hometest::HomeStore disk("week-quests-ordinary");
  std::vector<QuestSaveData>& slots = disk.Store().CurrentQuestList;
  slots[0] = Slot(QuestType::OnePara, QuestStatus::Inprogress, 3);
  slots[2] = Slot(QuestType::TwoPara, QuestStatus::Inprogress, 31);
  slots[4] = Slot(QuestType::ClassOrder, QuestStatus::Complete, 72);
  EXPECT_TRUE(ResetTeacherGuideQuest(disk.Store()));
  disk.Reopen();
  const std::optional<std::vector<QuestSaveData>> saved = SavedSlots(disk.Store());
  ASSERT_TRUE(saved);
  EXPECT_EQ((*saved)[0].Queststatus, QuestStatus::none);
  EXPECT_EQ((*saved)[2].Queststatus, QuestStatus::Inprogress);
  EXPECT_EQ((*saved)[4].Queststatus, QuestStatus::Complete);
}

TEST(ResetTeacherGuideQuest, AWeekAlreadyPutAwayWritesNothing) {
  hometest::HomeStore disk("week-quests-none");
  disk.Store().CurrentQuestList[1] = Slot(QuestType::OnePara, QuestStatus::Inprogress, 25);
  EXPECT_FALSE(ResetTeacherGuideQuest(disk.Store()));
  EXPECT_FALSE(disk.Store().Saves().KeyExists("CurrentQuestList", disk.Store().settingpre));
  EXPECT_EQ(disk.Store().CurrentQuestList[1].Queststatus, QuestStatus::Inprogress);
}

}  // namespace
}  // namespace game::home
