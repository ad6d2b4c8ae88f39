// The staff meeting's briefing chat: a messenger conversation among the teachers that announces the
// week's policy or event. It picks the conversation (by quest id, by list position or by school week),
// puts the teacher's name and the quiz subject into its lines, shows them one bubble at a time under
// `ContentsTrans` at the speed the player chose, and calls `finishTeacherChat` when the last line is out
// (at once when there is no conversation). The rules of finding and preparing lines are in
// game/quests/TeacherChat.h. Owned by a node of the teacher room; TeacherRoomScreen.cpp builds its
// widgets and sets the fields.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/platform/FontMetrics.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/quests/ChatScript.h"
#include "game/quests/TeacherChat.h"

namespace game {

class TeacherChatControl : public engine::BehaviourOf<TeacherChatControl> {
 public:
  static constexpr const char* kChatClip = "chatpop";
  // The labels of the speed button: what a press switches to.
  static constexpr const char* kToFastLabel = "빠르게";
  static constexpr const char* kToNormalLabel = "천천히";

  // ---- widgets, set by the builder ----
  // Bubble templates (hidden nodes with a MessageInfo): leader lines and every other line.
  engine::Node* LeaderMessage = nullptr;
  engine::Node* FriendMessage = nullptr;
  // The scroll view's content, a column that grows with the bubbles.
  engine::Node* ContentsTrans = nullptr;
  engine::ScrollView* Scrollbar = nullptr;
  engine::AudioSource* chatsound = nullptr;
  engine::Text* speedLabel = nullptr;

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

// A bubble template of the chat (a MessageInfo line): the speaker's round picture `profileSprite` on the
// left, the name above a rounded bubble of `bubbleColor`. Hidden; the chat clones it for every line.
engine::Node& MakeChatBubbleTemplate(engine::Node& parent, std::string name, std::string_view speakerName,
                                     std::string profileSprite, engine::Color bubbleColor);

// Sizes a cloned bubble to its message like a phone messenger: as wide as the text needs up to a limit,
// as tall as its lines, placed under the name when it starts a speaker's run and at the top otherwise;
// the line asks its column for that height.
void FitChatBubble(engine::Node& bubble, std::string_view message, bool withSpeaker,
                   const engine::IFontMetrics& metrics);

}  // namespace game
