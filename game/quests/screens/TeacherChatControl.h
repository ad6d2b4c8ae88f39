// The staff meeting's briefing chat: a messenger conversation among the teachers that announces the
// week's policy or event. It picks the conversation (by quest id, by list position or by school week),
// puts the teacher's name and the quiz subject into its lines, shows them one bubble at a time under
// `ContentsTrans` at the speed the player chose, and calls `finishTeacherChat` when the last line is out
// (at once when there is no conversation). The rules of finding and preparing lines are in
// game/quests/TeacherChat.h. Owned by the node "TeacherChatControl" of the teacher room; its widgets are
// declared in the room's layout (data/quests/layouts/teacher_room.json), its bubbles in
// data/endings/layouts/chat_bubble.json.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/platform/FontMetrics.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/quests/ChatScript.h"
#include "game/quests/TeacherChat.h"

namespace game {

class TeacherChatControl : public engine::BehaviourOf<TeacherChatControl> {
 public:
  static constexpr const char* kChatClip = "chatpop";

  // ---- the room's widgets ----
  // Bubble templates (hidden nodes with a MessageInfo): leader lines and every other line.
  engine::Link<engine::Node> LeaderMessage{links, "/LeaderMessage"};
  engine::Link<engine::Node> FriendMessage{links, "/FriendMessage"};
  // The scroll view's content, a column that grows with the bubbles.
  engine::Link<engine::Node> ContentsTrans{links, "/ChatScroll/Content"};
  engine::Link<engine::ScrollView> Scrollbar{links, "/ChatScroll"};
  engine::Link<engine::AudioSource> chatsound{links, "/chatsound"};
  engine::Link<engine::Text> speedLabel{links, "/ChatSpeedUpOnClick/Text"};
  // The labels of the speed button: what a press switches to.
  engine::Phrase toFastLabel{links, "toFast"};
  engine::Phrase toNormalLabel{links, "toNormal"};

  // ---- state ----
  // The conversations to choose from; none until the screen sets them.
  const ChatItemListScript* QuestChatList = nullptr;
  // The lines being shown; none until a conversation is chosen.
  std::optional<std::vector<ChatItmes>> selectedStory;
  std::string playername = "Name";
  // Seconds per line.
  float chatspeed = chatspeed::kNormal;
  // The teacher-quest controller's FinishTeacherChat.
  std::function<void()> finishTeacherChat;

  // Each chooses a conversation and plays it; without one, finishTeacherChat is called at once.
  void TargetQuestChatShowing(int QuestID);
  void SettingTargetQuestChat(int TargetChatIndex);
  void SettingTargetQuestChat(int TargetChatIndex, std::string_view SubjectName);
  void SearchFindeQuestChat(int nowdays);

  // A later visit in the week (the grade results after the exam): the group chat still holds the week's
  // conversation keyed by quest `QuestID`, shown whole at once as already read. Nothing follows it:
  // finishTeacherChat is not called, since the meeting it led to was held on the week's first day.
  void ShowHeldQuestChat(int QuestID);

  // The speed button: toggles between the normal and the fast speed and keeps the choice.
  void ChatSpeedUpOnClick();
  // Scrolls to the newest bubble.
  void MovePageDown();

  // Reads the teacher's name and the kept chat speed.
  void Start() override;

 private:
  void Play(const ChatItemList* chat, std::optional<std::string_view> subject);
  engine::Sequence Playback();
  // A new bubble for line `i` of the selected story under ContentsTrans, sized to its text.
  void AddBubble(size_t i);
  void ShowSpeed();
  void Finish();

  int bubbles_ = 0;
};

// Sizes a bubble fresh from its template to its message like a phone messenger: as wide as the text needs
// up to the width the template declares, as tall as its lines, placed under the name (where the template
// declares it) when it starts a speaker's run and at the top otherwise; the line asks its column for that
// height.
void FitChatBubble(engine::Node& bubble, std::string_view message, bool withSpeaker,
                   const engine::IFontMetrics& metrics);

}  // namespace game
