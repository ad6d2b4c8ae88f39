#include "game/quests/screens/TeacherRoomScreen.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widgets.h"
#include "game/quests/GradeTargets.h"
#include "game/quests/screens/GradeQuestPopManager.h"
#include "game/quests/screens/TeacherChatControl.h"
#include "game/quests/screens/TeacherQuestManager.h"

namespace game {
namespace {

using engine::Color;
using engine::HorizontalAlignment;
using engine::Node;
using engine::RectTransform;

constexpr Color kInk{58, 52, 48};
constexpr Color kChalkGreen{47, 93, 80};
constexpr Color kBloom{226, 110, 140};
constexpr Color kQuiet{120, 132, 128};
constexpr Color kCard{255, 253, 248};
constexpr Color kRow{247, 241, 230};
constexpr Color kDim{0, 0, 0, 150};
constexpr Color kLeaderBubble{255, 255, 255};
constexpr Color kFriendBubble{226, 242, 233};
constexpr float kButtonShadow = 6;

// The speakers of the staff meeting's chat: the head of the year leads it, the colleague next door
// chimes in.
constexpr std::string_view kLeaderName = "학년주임 문정민";
constexpr std::string_view kFriendName = "동료교사 윤하경";
constexpr std::array<std::string_view, kQuestSlotCount> kRowNames{"우리 반", "다온", "예슬", "찬란", "태리"};

// A fixed-size rectangle in the middle of the parent.
RectTransform Centered(float w, float h) {
  RectTransform rect;
  rect.size = {w, h};
  return rect;
}

engine::Text& Label(Node& parent, std::string name, const RectTransform& rect, std::string_view text, int size,
                    Color color, HorizontalAlignment align = HorizontalAlignment::Left, bool middle = true) {
  Node& node = engine::MakeLabel(parent, std::move(name), rect, text, size, color, align);
  engine::Text& label = *node.GetComponent<engine::Text>();
  if (middle) label.verticalAlignment = engine::VerticalAlignment::Middle;
  label.lineSpacing = 1.15f;
  return label;
}

Node& StyledButton(Node& parent, std::string name, const RectTransform& rect, std::string_view label, Color color,
                   bool wide, int size, std::function<void()> handler) {
  Node& node = engine::MakeButton(parent, std::move(name), rect, label, std::move(handler));
  engine::Image& image = *node.GetComponent<engine::Image>();
  image.sprite = wide ? "title/button_wide.svg" : "title/button_small.svg";
  image.color = color;
  Node& text = *node.Find("Text");
  text.rect = RectTransform::Fill(0, 0, 0, kButtonShadow);
  engine::Text& caption = *text.GetComponent<engine::Text>();
  caption.color = Color::kWhite;
  caption.fontSize = size;
  return node;
}

engine::AudioSource& Sound(Node& parent, std::string name, std::string clip) {
  return parent.AddChild(std::move(name)).AddComponent<engine::AudioSource>(std::move(clip));
}

void BuildHeader(Node& root, TeacherQuestManager& manager, TeacherChatControl& chat) {
  engine::MakeImage(root, "Background", RectTransform::Fill(), "teacherroom/background.svg");
  Label(root, "RoomTitle", RectTransform::At(36, 22, 460, 40), "교무실 · 주간 교직원 회의", 24, kChalkGreen);
  manager.DayText = &Label(root, "DayText", RectTransform::At(36, 62, 480, 52), "", 34, kInk);
  Node& speed = StyledButton(root, "ChatSpeedUpOnClick", RectTransform::At(548, 36, 144, 72), "", kBloom, false, 26,
                             [&chat, &manager] {
                               manager.TouchSoundPlay();
                               chat.ChatSpeedUpOnClick();
                             });
  chat.speedLabel = speed.Find("Text")->GetComponent<engine::Text>();
}

void BuildChat(Node& root, TeacherChatControl& chat) {
  Node& card = engine::MakeImage(root, "ChatPanel", RectTransform::Fill(20, 128, 20, 332), "teacherroom/chat_card.svg");
  engine::MakeImage(card, "ChatHeader", RectTransform::At(0, 0, 680, 64), "teacherroom/chat_header.svg");
  Label(card, "ChatTitle", RectTransform::At(28, 12, 460, 44), "학년 담임 단체방", 24, Color::kWhite);
  Label(card, "ChatMembers", RectTransform::At(500, 12, 160, 44), "3명", 22, Color{222, 238, 230},
        HorizontalAlignment::Right);
  Node& viewport = engine::MakePanel(card, "ChatScroll", RectTransform::Fill(8, 66, 8, 12), Color::kClear);
  engine::ScrollView& scroll = viewport.AddComponent<engine::ScrollView>();
  Node& content = viewport.AddChild("Content");
  content.rect.anchorMin = {0, 0};
  content.rect.anchorMax = {1, 0};
  content.rect.pivot = {0.5f, 0};
  content.rect.size = {0, 0};
  engine::LayoutGroup& column = content.AddComponent<engine::LayoutGroup>();
  column.padding = {14, 16, 14, 16};
  column.spacing = 14;
  column.fitHeight = true;
  scroll.SetContent(content);
  chat.ContentsTrans = &content;
  chat.Scrollbar = &scroll;

  Node& templates = root.AddChild("ChatTemplates");
  templates.SetActive(false);
  chat.LeaderMessage =
      &MakeChatBubbleTemplate(templates, "LeaderMessage", kLeaderName, "teacherroom/leader.svg", kLeaderBubble);
  chat.FriendMessage =
      &MakeChatBubbleTemplate(templates, "FriendMessage", kFriendName, "teacherroom/friend.svg", kFriendBubble);
  chat.chatsound = &Sound(root, "chatsound", TeacherChatControl::kChatClip);
}

void BuildPolicy(Node& root, TeacherQuestManager& manager) {
  Node& panel = engine::MakeImage(root, "PolicyPanel", RectTransform::AtBottom(20, 128, 680, 192), "teacherroom/policy_card.svg");
  Label(panel, "PolicyTitle", RectTransform::At(32, 22, 420, 36), "이번 주 교육지침", 24, kBloom);
  manager.policyText = &Label(panel, "policyText", RectTransform::At(32, 62, 616, 112), "", 30, kInk);
  engine::Tween& slide = panel.AddComponent<engine::Tween>();
  slide.animateScale = false;
  slide.animatePosition = true;
  slide.closedOffset = {0, 480};
  slide.openEase = engine::Ease::OutQuad;
  slide.closeEase = engine::Ease::InQuad;
  slide.duration = 0.35f;
  panel.SetActive(false);
  manager.fadeinout[0] = &slide;

  const std::string next = TeacherQuestManager::kNextScreen;
  Node& move = StyledButton(root, "MoveScene:" + next, RectTransform::AtBottom(140, 18, 440, 96), "시간표 짜러 가기",
                            kChalkGreen, true, 34, [&manager, next] { manager.MoveScene(next); });
  engine::Tween& pop = move.AddComponent<engine::Tween>();
  move.SetActive(false);
  manager.fadeinout[1] = &pop;
  manager.moveButton = move.GetComponent<engine::Button>();

  manager.typingsound = &Sound(root, "typingsound", TeacherQuestManager::kTypingClip);
  manager.congsound = &Sound(root, "congsound", TeacherQuestManager::kFanfareClip);
}

Node& Panel(Node& parent, std::string name, float w, float h) {
  Node& card = engine::MakeImage(parent, std::move(name), Centered(w, h), "teacherroom/popup_card.svg", kCard);
  card.AddComponent<engine::Tween>().duration = 0.3f;
  card.SetActive(false);
  return card;
}

void BuildRequestPanel(Node& pop, GradeQuestPopManager& manager, TeacherQuestManager& teacher) {
  constexpr float kWidth = 660;
  Node& card = Panel(pop, "GradeRequestPanel", kWidth, 1010);
  manager.GradePopTween[1] = card.GetComponent<engine::Tween>();
  Label(card, "RequestTitle", RectTransform::At(0, 30, kWidth, 52), "이번 시험 목표 등급", 36, kChalkGreen,
        HorizontalAlignment::Center);
  manager.gradeQuestname[0] =
      &Label(card, "gradeQuestname:0", RectTransform::At(0, 86, kWidth, 36), "", 24, kInk, HorizontalAlignment::Center);
  Label(card, "RequestHint", RectTransform::At(0, 124, kWidth, 36), "목표가 높을수록 보상도 커져요", 22, kQuiet,
        HorizontalAlignment::Center);
  for (int s = 0; s < kQuestSlotCount; ++s) {
    const float y = 174 + static_cast<float>(s) * 140;
    Node& row = engine::MakeImage(card, "GradeQuestItems:" + std::to_string(s), RectTransform::At(24, y, 612, 128),
                                  "teacherroom/row_card.svg", kRow);
    StudentGradeQuestItemSetting& item = row.AddComponent<StudentGradeQuestItemSetting>();
    item.questgiver = s;
    Label(row, "RowName", RectTransform::At(22, 0, 130, 128), kRowNames[static_cast<size_t>(s)], 28,
          s == 0 ? kBloom : kChalkGreen);
    item.TargetGradeText = &Label(row, "TargetGradeText", RectTransform::At(152, 14, 290, 50), "", 32, kInk);
    item.RewardText = &Label(row, "RewardText", RectTransform::At(152, 66, 290, 48), "", 22, kQuiet);
    StyledButton(row, "GradeDownButtonOnClick:" + std::to_string(s), RectTransform::At(446, 26, 74, 78), "-",
                 kChalkGreen, false, 40, [&item, &teacher] {
                   teacher.TouchSoundPlay();
                   item.GradeDownButtonOnClick();
                 });
    StyledButton(row, "GradeUpButtonOnClick:" + std::to_string(s), RectTransform::At(526, 26, 74, 78), "+",
                 kBloom, false, 40, [&item, &teacher] {
                   teacher.TouchSoundPlay();
                   item.GradeUpButtonOnClick();
                 });
    // The authored texts a row shows before its first change: its starting target.
    item.ShowTarget();
    manager.GradeQuestItems[static_cast<size_t>(s)] = &item;
  }
  Node& confirm = StyledButton(card, "TargetGradeRequestOnClick", RectTransform::At(150, 890, 360, 92), "목표 제출",
                               kChalkGreen, true, 32, [&manager, &teacher] {
                                 teacher.TouchSoundPlay();
                                 manager.TargetGradeRequestOnClick();
                               });
  manager.confirmButton = confirm.GetComponent<engine::Button>();
}

void BuildResultPanel(Node& pop, GradeQuestPopManager& manager, TeacherQuestManager& teacher) {
  constexpr float kWidth = 680;
  Node& card = Panel(pop, "GradeResultPanel", kWidth, 1030);
  manager.GradePopTween[2] = card.GetComponent<engine::Tween>();
  Label(card, "ResultTitle", RectTransform::At(0, 28, kWidth, 52), "목표 등급 결과", 36, kChalkGreen,
        HorizontalAlignment::Center);
  manager.gradeQuestname[1] =
      &Label(card, "gradeQuestname:1", RectTransform::At(0, 82, kWidth, 36), "", 24, kInk, HorizontalAlignment::Center);
  for (int s = 0; s < kQuestSlotCount; ++s) {
    const float y = 128 + static_cast<float>(s) * 156;
    Node& row = engine::MakeImage(card, "GradeRewardItems:" + std::to_string(s), RectTransform::At(16, y, 648, 146),
                                  "teacherroom/row_card.svg", kRow);
    GradeQuestRewardItems& item = row.AddComponent<GradeQuestRewardItems>();
    Label(row, "RowName", RectTransform::At(14, 0, 92, 146), kRowNames[static_cast<size_t>(s)], 24,
          s == 0 ? kBloom : kChalkGreen);
    item.ResultText = &Label(row, "ResultText", RectTransform::At(104, 6, 120, 134), "", 20, kInk,
                             HorizontalAlignment::Center);
    item.beforText = &Label(row, "beforText", RectTransform::At(232, 6, 148, 134), "", 20, kInk);
    item.RewardList = &Label(row, "RewardList", RectTransform::At(380, 6, 116, 134), "", 20, kBloom,
                             HorizontalAlignment::Center);
    item.AfterText = &Label(row, "AfterText", RectTransform::At(500, 6, 140, 134), "", 20, kChalkGreen);
    manager.GradeRewardItems[static_cast<size_t>(s)] = &item;
  }
  Node& close = StyledButton(card, "GradeFinishClosed", RectTransform::At(200, 918, 280, 92), "확인", kChalkGreen,
                             true, 32, [&manager, &teacher] {
                               teacher.TouchSoundPlay();
                               manager.GradeFinishClosed();
                             });
  manager.closeButton = close.GetComponent<engine::Button>();
}

void BuildGradePop(Node& root, TeacherQuestManager& teacher) {
  Node& pop = root.AddChild("GradeQuestPop");
  pop.rect = RectTransform::Fill();
  GradeQuestPopManager& manager = pop.AddComponent<GradeQuestPopManager>();
  manager.popObj = &pop;
  Node& backdrop = engine::MakePanel(pop, "GradeBackdrop", RectTransform::Fill(), kDim);
  engine::Tween& fade = backdrop.AddComponent<engine::Tween>();
  fade.animateScale = false;
  fade.duration = 0.25f;
  engine::Image* dim = backdrop.GetComponent<engine::Image>();
  fade.SetAlphaTarget([dim](float alpha) { dim->SetAlpha(alpha * kDim.a / 255.0f); });
  backdrop.SetActive(false);
  manager.GradePopTween[0] = &fade;
  BuildRequestPanel(pop, manager, teacher);
  BuildResultPanel(pop, manager, teacher);
  pop.SetActive(false);
  teacher.gradePop = &manager;
  // The talk-event choice is built over everything else too, beside the grade panels.
  teacher.popParent = &root;
}

}  // namespace

void BuildTeacherRoomScreen(Node& root) {
  TeacherQuestManager& manager = root.AddComponent<TeacherQuestManager>();
  TeacherChatControl& chat = root.AddChild("TeacherChatControl").AddComponent<TeacherChatControl>();
  manager.chat = &chat;
  BuildHeader(root, manager, chat);
  BuildChat(root, chat);
  BuildPolicy(root, manager);
  BuildGradePop(root, manager);
}

void RegisterTeacherRoomScreen(engine::Engine& engine) { engine.RegisterScene(kTeacherRoomScreen, BuildTeacherRoomScreen); }

}  // namespace game
