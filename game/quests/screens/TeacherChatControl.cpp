#include "game/quests/screens/TeacherChatControl.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/YieldInstructionCache.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Links.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Template.h"
#include "engine/ui/TextLayout.h"
#include "game/core/StoredKeys.h"
#include "game/endings/screens/MessageInfo.h"

namespace game {
namespace {

// The text is measured this much narrower than the bubble it gets: a window drawing the canvas at another
// scale measures glyphs slightly wider, and the text must neither wrap again nor overflow.
constexpr float kSlack = 16;

}  // namespace

void FitChatBubble(engine::Node& bubble, std::string_view message, bool withSpeaker,
                   const engine::IFontMetrics& metrics) {
  // What the template declares: the picture beside the line, the bubble at its widest under the name,
  // and the message's margins inside the bubble.
  const engine::Node& picture = engine::RequireLinked<engine::Node>(bubble, MessageInfo::kNameProfileObj);
  engine::Node& body = engine::RequireLinked<engine::Node>(bubble, MessageInfo::kBubble);
  const engine::Node& textNode = engine::RequireLinked<engine::Node>(body, MessageInfo::kMessageText);
  const engine::Text& text = engine::RequireLinked<engine::Text>(body, MessageInfo::kMessageText);
  const float maxWidth = body.rect.size.x;
  const float nameHeight = body.rect.position.y;
  const float minWidth = engine::RequireLinked<engine::LayoutElement>(bubble, MessageInfo::kBubble).minWidth;
  const float marginsX = -textNode.rect.size.x;
  const float marginsY = -textNode.rect.size.y;

  engine::TextLayoutOptions options;
  options.width = maxWidth - marginsX - kSlack;
  options.baseSize = text.fontSize;
  options.lineSpacing = text.lineSpacing;
  const engine::TextLayout layout = engine::LayOutRichText(message, metrics, options);
  const float width = std::clamp(layout.width + marginsX + kSlack, minWidth, maxWidth);
  const float height = std::max(layout.height, static_cast<float>(text.fontSize)) + marginsY;
  const float top = withSpeaker ? nameHeight : 0;
  body.rect.position.y = top;
  body.rect.size = {width, height};
  const float lineHeight = withSpeaker ? std::max(top + height, picture.rect.size.y) : height;
  bubble.rect.size.y = lineHeight;
  engine::RequireLinked<engine::LayoutElement>(bubble, ".").preferredHeight = lineHeight;
}

void TeacherChatControl::Start() {
  if (auto* prefs = GetEngine().Service<engine::Preferences>()) {
    playername = keys::Player.Find(*prefs).value_or(playername);
    chatspeed = keys::ChatSpeed.Find(*prefs).value_or(chatspeed);
  }
  ShowSpeed();
}

// Looks the conversation up by quest id, whereas SettingTargetQuestChat takes its place in the
// list. Without a list, Play receives null and finishes at once.
void TeacherChatControl::TargetQuestChatShowing(int QuestID) {
  Play(QuestChatList ? FindQuestChat(*QuestChatList, QuestID) : nullptr, std::nullopt);
}

void TeacherChatControl::SettingTargetQuestChat(int TargetChatIndex) {
  Play(QuestChatList ? FindChatAt(*QuestChatList, TargetChatIndex) : nullptr, std::nullopt);
}

void TeacherChatControl::SettingTargetQuestChat(int TargetChatIndex, std::string_view SubjectName) {
  Play(QuestChatList ? FindChatAt(*QuestChatList, TargetChatIndex) : nullptr, SubjectName);
}

void TeacherChatControl::SearchFindeQuestChat(int nowdays) {
  Play(QuestChatList ? FindWeekChat(*QuestChatList, nowdays) : nullptr, std::nullopt);
}

void TeacherChatControl::ShowHeldQuestChat(int QuestID) {
  const ChatItemList* chat = QuestChatList ? FindQuestChat(*QuestChatList, QuestID) : nullptr;
  if (chat == nullptr) {
    engine::LogInfo("the group chat holds no conversation of quest " + std::to_string(QuestID));
    return;
  }
  selectedStory = PrepareChatLines(*chat, playername, std::nullopt);
  for (size_t i = 0; i < selectedStory->size(); ++i) AddBubble(i);
  MovePageDown();
}

// With no conversation the callback runs before the choosing call returns, so callers must be
// ready for it by then. Otherwise selectedStory is filled before Playback starts, because Playback
// reads it without a check.
void TeacherChatControl::Play(const ChatItemList* chat, std::optional<std::string_view> subject) {
  if (chat == nullptr) {
    // A week without a conversation goes on as if the conversation had ended.
    engine::LogInfo("the briefing chat has no conversation for this week");
    Finish();
    return;
  }
  selectedStory = PrepareChatLines(*chat, playername, subject);
  StartSequence(Playback());
}

engine::Sequence TeacherChatControl::Playback() {
  // The story is copied: the lines stay the same even if another conversation were chosen meanwhile.
  const std::vector<ChatItmes> lines = *selectedStory;
  for (size_t i = 0; i < lines.size(); ++i) {
    // The speed is read at every wait, so a press of the speed button applies from the next line on.
    co_await engine::Wait(i == 0 ? 0.5f * chatspeed : chatspeed);
    AddBubble(i);
    chatsound->PlayOneShot(kChatClip);
    co_await engine::Wait(0.1f * chatspeed);
    MovePageDown();
  }
  co_await engine::Wait(0.5f * chatspeed);
  MovePageDown();
  Finish();
}

void TeacherChatControl::AddBubble(size_t i) {
  const std::vector<ChatItmes>& lines = *selectedStory;
  engine::Node& templateNode = lines[i].someone == WhoSay::leader ? *LeaderMessage : *FriendMessage;
  engine::Node& bubble = engine::Instantiate(templateNode, *ContentsTrans);
  bubble.SetName("ChatBubble:" + std::to_string(bubbles_++));
  const bool newRun = StartsSpeakerRun(lines, i);
  MessageInfo* info = bubble.GetComponent<MessageInfo>();
  if (info == nullptr) return;
  if (newRun) {
    info->NewMessageGenerate(lines[i].Talkstring);
  } else {
    info->ContinuousMessageGenerate(lines[i].Talkstring);
  }
  FitChatBubble(bubble, lines[i].Talkstring, newRun, GetEngine().Platform().Renderer().Metrics());
}

void TeacherChatControl::ChatSpeedUpOnClick() {
  chatspeed = ChatSpeedToggle(chatspeed);
  if (auto* prefs = GetEngine().Service<engine::Preferences>()) keys::ChatSpeed.Set(*prefs, chatspeed);
  ShowSpeed();
}

void TeacherChatControl::ShowSpeed() {
  // The button names the speed a press switches to.
  speedLabel->SetText(chatspeed < 0.5f ? *toNormalLabel : *toFastLabel);
}

void TeacherChatControl::MovePageDown() { Scrollbar->ScrollToBottom(); }

// An unset callback is allowed; the chat then simply ends.
void TeacherChatControl::Finish() {
  if (finishTeacherChat) finishTeacherChat();
}

}  // namespace game
