// The controller of the staff meeting "1TeacherRoom". On the Monday of a school week it finds the kind
// of the week, hands out the week's teacher quest into slot 0 (or the grade quest into all five slots),
// plays the briefing chat, then runs the week's own step — the grade targets of an exam week, the choice
// of a talk event's student — and ends with the policy panel and the button that moves on. On a later
// weekday after an exam it shows the results of the grade targets; otherwise it only lets the player
// move on. The rules are in game/quests (WeeklyQuest.h, GradeTargets.h, GradeResults.h, TalkEvent.h).
// One per visit of the screen, on the screen's root, as its layout (data/quests/layouts/teacher_room.json)
// declares.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/ui/Button.h"
#include "engine/ui/Presses.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "game/core/DataManager.h"
#include "game/quests/EventCondition.h"
#include "game/quests/QuestList.h"
#include "game/quests/WeekTable.h"
#include "game/quests/screens/GradeQuestPopManager.h"
#include "game/quests/screens/TeacherChatControl.h"

namespace game {

struct GameContent;
class DataStoreObject;
class TalkEventSettingPanel;

class TeacherQuestManager : public engine::BehaviourOf<TeacherQuestManager> {
 public:
  // Where the move-on button leads.
  static constexpr const char* kNextScreen = "1TimeTable";
  static constexpr const char* kTypingClip = "typing";
  static constexpr const char* kFanfareClip = "fanfare";

  // ---- the screen's widgets ----
  engine::Link<engine::Text> policyText{links, "policyText"};
  engine::Link<engine::Text> DayText{links, "DayText"};
  // 0 the policy panel, 1 the move-on button.
  engine::LinkArray<engine::Tween, 2> fadeinout{links,
                                                {"PolicyPanel", std::string("MoveScene:") + kNextScreen}};
  engine::Link<engine::Button> moveButton{links, std::string("MoveScene:") + kNextScreen};
  engine::Link<engine::AudioSource> typingsound{links, "typingsound"};
  // The fanfare of a found hidden quest; the quest book that finds them comes later.
  engine::Link<engine::AudioSource> congsound{links, "congsound"};
  engine::Link<TeacherChatControl> chat{links, "TeacherChatControl"};
  engine::Link<GradeQuestPopManager> gradePop{links, "GradeQuestPop"};

  // ---- state of this visit ----
  int nowdays = 0;
  periodType nowperiod = periodType::general;
  // The quest being handed out (a copy: the grade targets write into its objectives).
  QuestData nowQuest;
  std::vector<EventCondition> eventconditions;
  bool eventparacondition = false;
  int hiddenindex = -1;
  TalkEventSettingPanel* talkeventpanel = nullptr;

  // ---- operations ----
  // Called by the briefing chat when its last line has been shown, or at once without a chat.
  void FinishTeacherChat();
  // Fills slots 0…4 with the grade quest from nowQuest's targets and saves them.
  void SaveExamQuest();
  // Slot 0 becomes student s's talk event (quest 83); saved.
  void SaveTalkEventQuestData(int s);
  // The confirm button of the talk-event panel: acts once.
  void TalkEventFinishOnClick();
  // Starts the policy sequence.
  void QuestPolicyPopUp();
  // Starts the move-on sequence.
  void MovingButtonAppearCorotine();
  // The results of the grade targets; saves the table and the slots.
  void OpenGradeFinishPopup();
  // The move-on button: acts once.
  void MoveScene(const std::string& name);
  void TouchSoundPlay();

  void Start() override;

 private:
  // The speed button of the chat, with the room's touch sound.
  void ChatSpeedUp();
  void MoveOn();

  engine::OnPress<TeacherQuestManager> speedUp{links, "ChatSpeedUpOnClick",
                                               &TeacherQuestManager::ChatSpeedUp};
  engine::OnPress<TeacherQuestManager> moveOn{links, std::string("MoveScene:") + kNextScreen,
                                              &TeacherQuestManager::MoveOn};

  engine::Sequence Opening();
  engine::Sequence GenerateOrResultCheck();
  void CheckQuestType();
  void GenerateTalkEventQuest();
  engine::Sequence ExamQuestPopWithSeconds();
  engine::Sequence WaitPopTalkEventSetting();
  void TalkEventPopSetting(const std::vector<int>& qualifying);
  engine::Sequence QuestPolicyTyping();
  engine::Sequence TypePolicyText(std::string text);
  engine::Sequence MovingButtonAppear();
  // The grade targets were confirmed: they become the targets of the grade quest.
  void ApplyTargets(const std::array<int, kQuestSlotCount>& targets);
  void OnGradeResultsClosed();
  // The authored quest of that id, or null (logged).
  const QuestData* Quest(int id) const;
  std::string PlayerName() const;

  DataStoreObject* carrier_ = nullptr;
  DataManager* store_ = nullptr;
  const GameContent* content_ = nullptr;
  bool moving_ = false;
};

}  // namespace game
