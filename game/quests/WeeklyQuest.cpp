/*
 * Turns authored quests into live slot records and decides what the staff meeting does for a kind
 * of week. MakeQuestSaveData is the common base: the general draw stores its result in slot 0,
 * while the quiz festival changes a few fields and returns the record. MeetingForPeriod changes no
 * game data. It returns a plan that names the quest, how to find the chat and which extra steps
 * follow. For an ordinary week that plan has no quest id, and GenerateGeneralQuest supplies the
 * quest.
 */
#include "game/quests/WeeklyQuest.h"

#include <string>

#include "engine/core/Log.h"
#include "game/quests/ChatScript.h"

namespace game {
namespace {

// Replaces the first `from` in `text` by `to`; the text stays as it is when it has none.
std::string ReplaceFirst(std::string text, std::string_view from, std::string_view to) {
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

}  // namespace

QuestSaveData MakeQuestSaveData(const QuestData& quest) {
  QuestSaveData slot;
  slot.QuestIndex = quest.QuestID;
  slot.questtitle = quest.QuestName;
  slot.ObjectLevel = 0;
  slot.Queststatus = QuestStatus::Inprogress;
  slot.QuestDeadLine = kNoDeadline;
  slot.QuestGiver = quest.Questgiver;
  // The fields set so far do not depend on an objective. Returning here keeps front() from being
  // called on an empty list.
  if (quest.LevelObjs.empty()) {
    engine::LogError("MakeQuestSaveData: quest " + std::to_string(quest.QuestID) + " has no objective");
    return slot;
  }
  const Objective& objective = quest.LevelObjs.front();
  slot.QuestShortDesc = objective.QuestShortDesc;
  slot.RewardText = objective.RewardText;
  slot.PenaltyText = objective.PenaltyText;
  slot.Qtype = objective.qType;
  slot.TargetIndex = objective.TargetIndex;
  slot.relatedString = objective.relatedString;
  slot.MainValues = objective.Mainvalues;
  // Progress starts from the authored values, not from zero. The quiz and talk-event builders
  // overwrite this array afterwards.
  slot.NowValues = objective.NowValues;
  slot.SubValues = objective.Subvalues;
  slot.RewardItemIndex = objective.RewardItemindex;
  slot.RewardParaIndex = objective.RewardParaIndex;
  slot.RewardDeltaValues = objective.RewardDeltaValues;
  slot.PenaltyParaIndex = objective.PenaltyParaIndex;
  slot.PenaltyDeltaValues = objective.PenaltyDeltaValues;
  return slot;
}

const QuestData* GenerateGeneralQuest(GameData& data, const QuestDataList& quests, engine::Random& random) {
  // These point into quests.QuestList, and so does the returned pointer: it is valid only while
  // that list is alive and unchanged.
  std::vector<const QuestData*> candidates;
  for (const QuestData& quest : quests.QuestList)
    if (quest.Questgiver == 0 && quest.QuestDateType == QuestPublishDay::General)
      candidates.push_back(&quest);
  // Checked before the draw, so a failed call uses no random number and changes neither slot nor
  // counter. It also keeps the upper bound of the draw from falling below 0.
  if (candidates.empty() || data.CurrentQuestList.empty()) {
    engine::LogError("GenerateGeneralQuest: no teacher quest to draw or no quest slot to fill");
    return nullptr;
  }
  const int p = random.Range("teacherQuest", 0, static_cast<int>(candidates.size()) - 1);
  const QuestData& drawn = *candidates[static_cast<size_t>(p)];
  // The previous record of slot 0 is replaced whole; the other slots are left alone.
  data.CurrentQuestList[0] = MakeQuestSaveData(drawn);
  // The counter is addressed by the candidate's position, which is the quest id because the drawable
  // teacher quests are the first ids of the list in order.
  if (static_cast<size_t>(p) < data.qcount.size()) {
    int& counter = data.qcount[static_cast<size_t>(p)];
    // -1 marks a counter that has not been used, so the first draw must give 1, where plain
    // addition would give 0.
    counter = counter == -1 ? 1 : counter + 1;
  } else {
    // Slot 0 is already filled at this point, so the draw still stands and the quest is still
    // returned.
    engine::LogError("GenerateGeneralQuest: no quest counter " + std::to_string(p));
  }
  return &drawn;
}

std::optional<QuizSubject> QuizSubjectForQuarter(int quarterIndex) {
  switch (quarterIndex) {
    case 10:
      return QuizSubject{"전과목", 4};
    case 0:
    case 5:
      return QuizSubject{"국어", 0};
    case 1:
    case 6:
      return QuizSubject{"수학", 1};
    case 2:
    case 8:
      return QuizSubject{"영어", 2};
    case 4:
    case 9:
      return QuizSubject{"탐구", 3};
    default:
      return std::nullopt;
  }
}

std::optional<QuestSaveData> MakeQuizFestivalQuest(const QuestData& quest85, int quarterIndex) {
  const std::optional<QuizSubject> subject = QuizSubjectForQuarter(quarterIndex);
  // Tested before a record is built: the caller gets nothing, not a record with its placeholder
  // still in it.
  if (!subject) {
    engine::LogError("MakeQuizFestivalQuest: quarter " + std::to_string(quarterIndex) +
                     " has no quiz subject");
    return std::nullopt;
  }
  QuestSaveData slot = MakeQuestSaveData(quest85);
  const std::string first = slot.QuestShortDesc.empty() ? std::string() : slot.QuestShortDesc.front();
  // The list shrinks to this one line. With "Q" in the first line and quarter 5, the "Q" becomes
  // "국어"; a line without "Q" is kept as it is.
  slot.QuestShortDesc = {ReplaceFirst(first, "Q", subject->name)};
  // Replaces the authored progress values with the subject's index, for example 0 in quarter 5.
  slot.NowValues = {subject->quizIndex};
  return slot;
}

WeekMeeting MeetingForPeriod(periodType kind, int nowdays, bool someoneQualifies) {
  WeekMeeting meeting;
  // Set before the switch because the exam cases reuse it as their chat key.
  meeting.questId = weeks::WeekQuestId(kind);
  const auto byPosition = [&](int position) {
    meeting.chat = ChatLookup::ByPosition;
    meeting.chatKey = position;
  };
  switch (kind) {
    case periodType::general:
      meeting.chat = ChatLookup::ByQuestId;
      // The key is not known yet: the caller has to draw the quest first and then look up the chat
      // by its QuestID.
      meeting.chatKey = -1;
      break;
    case periodType::exam:
    case periodType::examPre:
      meeting.chat = ChatLookup::ByQuestId;
      meeting.chatKey = meeting.questId;
      // Both exam kinds find their chat by quest id, but only the exam week itself goes on to the
      // grade targets.
      meeting.gradeTargets = kind == periodType::exam;
      break;
    case periodType::Free:
      meeting.chat = ChatLookup::ByWeek;
      // The key is the week index, so different free weeks can have different chats.
      meeting.chatKey = nowdays;
      break;
    case periodType::TalkEvent:
      byPosition(someoneQualifies ? chatpos::kTalkEventWithStudent : chatpos::kTalkEventNobody);
      break;
    case periodType::FestivalEx:
      byPosition(chatpos::kSportsDay);
      break;
    case periodType::Quiz:
      byPosition(chatpos::kQuizFestival);
      meeting.chatWithSubject = true;
      break;
    case periodType::school:
      byPosition(chatpos::kNoClasses);
      // Set for this kind alone. The other kinds for which PassesWholeWeek is true leave it false.
      meeting.skipsWeek = true;
      break;
    case periodType::discussion:
      byPosition(chatpos::kDiscussion);
      break;
    case periodType::health:
      byPosition(chatpos::kHealthCheck);
      break;
    case periodType::picnic:
      byPosition(chatpos::kPicnic);
      break;
  }
  return meeting;
}

}  // namespace game
