// The authored quest list (`QuestDataList`, loaded from data/quests/quests.json by
// game/content/QuestListLoader.h) and the ids the rules address directly: a quest's id is its position
// in the list, the 20 drawable teacher quests come first, then the students' quests, then the fixed
// quests of the special weeks.
#pragma once

#include <vector>

#include "game/core/QuestRecords.h"

namespace game {

struct QuestDataList {
  std::vector<QuestData> QuestList;
};

namespace questid {
constexpr int kFirstTeacherQuest = 0;
constexpr int kTeacherQuestCount = 20;
constexpr int kFirstStudentQuest = 20;
// One past the last drawable student quest; also the number of quest counters (`qcount`).
constexpr int kStudentQuestEnd = 80;
constexpr int kGradeQuest = 80;  // exam week: five objectives, objective s for slot s
constexpr int kExamPreparation = 81;
constexpr int kFreeWeek = 82;   // also the provisional quest of a talk-event week
constexpr int kTalkEvent = 83;  // talk event with one student
constexpr int kSportsDay = 84;
constexpr int kQuizFestival = 85;
constexpr int kNoClasses = 86;
constexpr int kDiscussion = 87;
constexpr int kHealthCheck = 88;
constexpr int kPicnic = 89;
constexpr int kCount = 90;
}  // namespace questid

}  // namespace game
