// The staff meeting's weekly dispatch: the live slot made from an authored quest, the general draw of a
// teacher quest, the quiz festival's record, and what the meeting does for each kind of school week
// (which quest, which briefing chat, whether the week is skipped). Rules over GameData and the authored
// quest list only; nothing here saves: the teacher-room screen calls the store's Save* operations.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Random.h"
#include "game/core/GameData.h"
#include "game/quests/QuestList.h"
#include "game/quests/WeekTable.h"

namespace game {

// A new slot from objective 0 of `quest`: id, title, level 0, the objective's texts, type and arrays,
// status Inprogress, deadline 9999, giver = the quest's giver. A quest without objectives gives the
// id, title, status, deadline and giver on an otherwise empty slot (and logs it).
QuestSaveData MakeQuestSaveData(const QuestData& quest);

// The deadline of every teacher quest: it has none.
constexpr int kNoDeadline = 9999;

// The general draw: the candidates are the quests with Questgiver 0 and QuestDateType General, in list
// order; p = random.Range(0, count − 1) picks one; slot 0 takes its record; qcount[p] becomes 1 when
// it was -1, else grows by 1 (a p outside the counters is logged and not counted). Returns the drawn
// quest (its QuestID keys the briefing chat), or nothing when there is no candidate (slot 0 unchanged).
// The caller saves "CurrentQuestList" and "QCount".
const QuestData* GenerateGeneralQuest(GameData& data, const QuestDataList& quests, engine::Random& random);

// The quiz festival's subject for a quarter index: 10 "전과목" (4), 0/5 "국어" (0), 1/6 "수학" (1),
// 2/8 "영어" (2), 4/9 "탐구" (3). Quarters 3 and 7 (and anything else) have none.
struct QuizSubject {
  std::string name;
  int quizIndex = 0;
};
std::optional<QuizSubject> QuizSubjectForQuarter(int quarterIndex);

// Quest 85's record for a quarter: objective 0's record with QuestShortDesc = one line, objective 0's
// first line with its first "Q" replaced by the subject name, and NowValues = [quiz index]. Nothing for
// a quarter without a subject (the week table never puts a quiz there).
std::optional<QuestSaveData> MakeQuizFestivalQuest(const QuestData& quest85, int quarterIndex);

// How the briefing chat of a week is found (see TeacherChat.h).
enum class ChatLookup { ByQuestId, ByPosition, ByWeek };

// What the staff meeting does on the Monday of a kind of week.
struct WeekMeeting {
  // The quest handed out; weeks::kNoFixedQuest for an ordinary week, whose quest is drawn (the chat is
  // then keyed by the drawn quest's id).
  int questId = weeks::kNoFixedQuest;
  ChatLookup chat = ChatLookup::ByQuestId;
  // The quest id, the list position or the week index the chat is found by (for a drawn quest: -1).
  int chatKey = -1;
  // The quiz festival's chat puts the subject name into its lines.
  bool chatWithSubject = false;
  // A week without classes: after writing the record and before the chat, the store's
  // MakeNextWeekDelayQuest() lets the school days pass.
  bool skipsWeek = false;
  // An exam week fills the five slots with the grade quest (GradeTargets.h) and opens the grade
  // targets after the chat.
  bool gradeTargets = false;
};

// `nowdays` is the week index 0…95 (weeks::Nowdays); `someoneQualifies` is the talk-event check's
// answer (TalkEvent.h), read only for a talk-event week (chat 8 when true, else 31).
WeekMeeting MeetingForPeriod(periodType kind, int nowdays, bool someoneQualifies = false);

}  // namespace game
