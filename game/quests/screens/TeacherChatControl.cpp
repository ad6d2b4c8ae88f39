#include "game/quests/screens/TeacherChatControl.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/YieldInstructionCache.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Template.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Widgets.h"
#include "game/core/StoredKeys.h"
#include "game/core/screens/HouseStyle.h"
#include "game/endings/screens/MessageInfo.h"

namespace game {
namespace {

constexpr float kPictureSide = 76;
constexpr float kBubbleLeft = kPictureSide + 16;
constexpr float kNameHeight = 34;
constexpr float kBubbleMaxWidth = 470;
constexpr float kPadX = 18;
constexpr float kPadY = 12;
constexpr float kSlack = 16;
constexpr int kMessageSize = 26;
constexpr int kNameSize = 22;
constexpr float kLineSpacing = 1.15f;
constexpr engine::Color kNameColor{96, 104, 100};
constexpr const char* kBubbleSprite = "teacherroom/bubble.svg";

}  // namespace

engine::Node& MakeChatBubbleTemplate(engine::Node& parent, std::string name, std::string_view speakerName,
                                     std::string profileSprite, engine::Color bubbleColor) {
  using engine::RectTransform;
  engine::Node& root = MakeMessageInfo(parent, std::move(name), RectTransform::At(0, 0, 600, 120),
                                       speakerName, std::move(profileSprite));
  root.Find(MessageInfo::kNameProfileObj)->rect = RectTransform::At(0, 0, kPictureSide, kPictureSide);
  engine::Node& nameNode = *root.Find(MessageInfo::kNameText);
  nameNode.rect = RectTransform::At(kBubbleLeft, 0, 440, kNameHeight - 4);
  engine::Text& nameText = *nameNode.GetComponent<engine::Text>();
  nameText.fontSize = kNameSize;
  nameText.color = kNameColor;
  engine::Node& bubble = *root.Find("Bubble");
  engine::Image& image = *bubble.GetComponent<engine::Image>();
  image.sprite = kBubbleSprite;
  image.color = bubbleColor;
  engine::Node& messageNode = *bubble.Find(MessageInfo::kMessageText);
  messageNode.rect = RectTransform::Fill(kPadX, kPadY, kPadX, kPadY);
  engine::Text& message = *messageNode.GetComponent<engine::Text>();
  message.fontSize = kMessageSize;
  message.color = house::kInk;
  message.lineSpacing = kLineSpacing;
  root.AddComponent<engine::LayoutElement>();
  root.SetActive(false);
  return root;
}

void FitChatBubble(engine::Node& bubble, std::string_view message, bool withSpeaker,
                   const engine::IFontMetrics& metrics) {
  engine::TextLayoutOptions options;
  options.width = kBubbleMaxWidth - 2 * kPadX - kSlack;
  options.baseSize = kMessageSize;
  options.lineSpacing = kLineSpacing;
  const engine::TextLayout layout = engine::LayOutRichText(message, metrics, options);
  // The text is measured a little narrower than the bubble it gets: a window drawing the canvas at
  // another scale measures glyphs slightly wider, and the text must neither wrap again nor overflow.
  const float width = std::clamp(layout.width + 2 * kPadX + kSlack, 64.0f, kBubbleMaxWidth);
  const float height = std::max(layout.height, static_cast<float>(kMessageSize)) + 2 * kPadY;
  const float top = withSpeaker ? kNameHeight : 0;
  if (engine::Node* body = bubble.Find("Bubble"))
    body->rect = engine::RectTransform::At(kBubbleLeft, top, width, height);
  const float lineHeight = withSpeaker ? std::max(top + height, kPictureSide) : height;
  bubble.rect.size.y = lineHeight;
  if (auto* element = bubble.GetComponent<engine::LayoutElement>()) element->preferredHeight = lineHeight;
}

void TeacherChatControl::Start() {
  if (auto* prefs = GetEngine().Service<engine::Preferences>()) {
    playername = keys::Player.Find(*prefs).value_or(playername);
    chatspeed = keys::ChatSpeed.Find(*prefs).value_or(chatspeed);
  }
  ShowSpeed();
}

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
    if (chatsound) chatsound->PlayOneShot(kChatClip);
    co_await engine::Wait(0.1f * chatspeed);
    MovePageDown();
  }
  co_await engine::Wait(0.5f * chatspeed);
  MovePageDown();
  Finish();
}

void TeacherChatControl::AddBubble(size_t i) {
  const std::vector<ChatItmes>& lines = *selectedStory;
  engine::Node* templateNode = lines[i].someone == WhoSay::leader ? LeaderMessage : FriendMessage;
  if (templateNode == nullptr || ContentsTrans == nullptr) return;
  engine::Node& bubble = engine::Instantiate(*templateNode, *ContentsTrans);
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
  if (speedLabel) speedLabel->SetText(chatspeed < 0.5f ? kToNormalLabel : kToFastLabel);
}

void TeacherChatControl::MovePageDown() {
  if (Scrollbar) Scrollbar->ScrollToBottom();
}

void TeacherChatControl::Finish() {
  if (finishTeacherChat) finishTeacherChat();
}

}  // namespace game
