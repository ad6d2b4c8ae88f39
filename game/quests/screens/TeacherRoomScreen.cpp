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
#include "game/core/screens/CastPortraits.h"
#include "game/core/screens/HouseStyle.h"
#include "game/core/screens/MainMenuScenemanager.h"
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
using house::ButtonShape;
using house::kBloom;
using house::kChalkGreen;
using house::kInk;
using house::kQuiet;
using house::StyledButton;

constexpr Color kRow{247, 241, 230};
constexpr Color kLeaderBubble{255, 255, 255};
constexpr Color kFriendBubble{226, 242, 233};
// The room's labels are set like its chat: left-aligned, a little tighter than the house's spacing.
constexpr float kRoomLineSpacing = 1.15f;
constexpr house::TextLook kRoomText{.align = HorizontalAlignment::Left, .lineSpacing = kRoomLineSpacing};
constexpr house::TextLook kRoomCentred{.lineSpacing = kRoomLineSpacing};
constexpr house::TextLook kRoomRight{.align = HorizontalAlignment::Right, .lineSpacing = kRoomLineSpacing};

// The speakers of the staff meeting's chat: the head of the year leads it, the colleague next door
// chimes in.
constexpr std::string_view kLeaderName = "학년주임 문정민";
constexpr std::string_view kFriendName = "동료교사 윤하경";
constexpr std::array<std::string_view, kQuestSlotCount> kRowNames{"우리 반", "다온", "예슬", "찬란", "태리"};

// A label of the room: the house's label, set the room's way unless told otherwise.
engine::Text& RoomLabel(Node& parent, std::string name, const RectTransform& rect, std::string_view text,
                        int size, Color color, const house::TextLook& look = kRoomText) {
  return house::Label(parent, std::move(name), rect, text, size, color, look);
}

// The room's buttons play the touch sound before their action.
std::function<void()> WithTouch(TeacherQuestManager& manager, std::function<void()> action) {
  return [&manager, action = std::move(action)] {
    manager.TouchSoundPlay();
    action();
  };
}

engine::AudioSource& Sound(Node& parent, std::string name, std::string clip) {
  return parent.AddChild(std::move(name)).AddComponent<engine::AudioSource>(std::move(clip));
}

void BuildHeader(Node& root, TeacherQuestManager& manager, TeacherChatControl& chat) {
  engine::MakeImage(root, "Background", RectTransform::Fill(), "teacherroom/background.svg");
  RoomLabel(root, "RoomTitle", RectTransform::At(36, 22, 460, 40), "교무실 · 주간 교직원 회의", 24,
            kChalkGreen);
  manager.DayText = &RoomLabel(root, "DayText", RectTransform::At(36, 62, 480, 52), "", 34, kInk);
  Node& speed = StyledButton(root, "ChatSpeedUpOnClick", RectTransform::At(548, 36, 144, 72), "",
                             {kBloom, ButtonShape::Small, 26},
                             WithTouch(manager, [&chat] { chat.ChatSpeedUpOnClick(); }));
  chat.speedLabel = speed.Find("Text")->GetComponent<engine::Text>();
}

void BuildChat(Node& root, TeacherChatControl& chat) {
  Node& card = engine::MakeImage(root, "ChatPanel", RectTransform::Fill(20, 128, 20, 332),
                                 "teacherroom/chat_card.svg");
  engine::MakeImage(card, "ChatHeader", RectTransform::At(0, 0, 680, 64), "teacherroom/chat_header.svg");
  RoomLabel(card, "ChatTitle", RectTransform::At(28, 12, 460, 44), "학년 담임 단체방", 24, Color::kWhite);
  RoomLabel(card, "ChatMembers", RectTransform::At(500, 12, 160, 44), "3명", 22, Color{222, 238, 230},
            kRoomRight);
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
  chat.LeaderMessage = &MakeChatBubbleTemplate(templates, "LeaderMessage", kLeaderName,
                                               "teacherroom/leader.svg", kLeaderBubble);
  chat.FriendMessage = &MakeChatBubbleTemplate(templates, "FriendMessage", kFriendName,
                                               cast::kColleaguePortrait, kFriendBubble);
  chat.chatsound = &Sound(root, "chatsound", TeacherChatControl::kChatClip);
}

void BuildPolicy(Node& root, TeacherQuestManager& manager) {
  Node& panel = engine::MakeImage(root, "PolicyPanel", RectTransform::AtBottom(20, 128, 680, 192),
                                  "teacherroom/policy_card.svg");
  RoomLabel(panel, "PolicyTitle", RectTransform::At(32, 22, 420, 36), "이번 주 교육지침", 24, kBloom);
  manager.policyText = &RoomLabel(panel, "policyText", RectTransform::At(32, 62, 616, 112), "", 30, kInk);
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
  Node& move =
      StyledButton(root, "MoveScene:" + next, RectTransform::AtBottom(140, 18, 440, 96), "시간표 짜러 가기",
                   {kChalkGreen, ButtonShape::Wide, 34}, [&manager, next] { manager.MoveScene(next); });
  engine::Tween& pop = move.AddComponent<engine::Tween>();
  move.SetActive(false);
  manager.fadeinout[1] = &pop;
  manager.moveButton = move.GetComponent<engine::Button>();

  manager.typingsound = &Sound(root, "typingsound", TeacherQuestManager::kTypingClip);
  manager.congsound = &Sound(root, "congsound", TeacherQuestManager::kFanfareClip);
}

Node& Panel(Node& parent, std::string name, float w, float h) {
  Node& card = house::Card(parent, std::move(name), house::Centred(w, h), house::kPopupCard);
  card.AddComponent<engine::Tween>().duration = 0.3f;
  card.SetActive(false);
  return card;
}

void BuildRequestPanel(Node& pop, GradeQuestPopManager& manager, TeacherQuestManager& teacher) {
  constexpr float kWidth = 660;
  Node& card = Panel(pop, "GradeRequestPanel", kWidth, 1010);
  manager.GradePopTween[1] = card.GetComponent<engine::Tween>();
  RoomLabel(card, "RequestTitle", RectTransform::At(0, 30, kWidth, 52), "이번 시험 목표 등급", 36,
            kChalkGreen, kRoomCentred);
  manager.gradeQuestname[0] =
      &RoomLabel(card, "gradeQuestname:0", RectTransform::At(0, 86, kWidth, 36), "", 24, kInk, kRoomCentred);
  RoomLabel(card, "RequestHint", RectTransform::At(0, 124, kWidth, 36), "목표가 높을수록 보상도 커져요", 22,
            kQuiet, kRoomCentred);
  for (int s = 0; s < kQuestSlotCount; ++s) {
    const float y = 174 + static_cast<float>(s) * 140;
    Node& row = engine::MakeImage(card, "GradeQuestItems:" + std::to_string(s),
                                  RectTransform::At(24, y, 612, 128), "teacherroom/row_card.svg", kRow);
    StudentGradeQuestItemSetting& item = row.AddComponent<StudentGradeQuestItemSetting>();
    item.questgiver = s;
    RoomLabel(row, "RowName", RectTransform::At(22, 0, 130, 128), kRowNames[static_cast<size_t>(s)], 28,
              s == 0 ? kBloom : kChalkGreen);
    item.TargetGradeText =
        &RoomLabel(row, "TargetGradeText", RectTransform::At(152, 14, 290, 50), "", 32, kInk);
    item.RewardText = &RoomLabel(row, "RewardText", RectTransform::At(152, 66, 290, 48), "", 22, kQuiet);
    StyledButton(row, "GradeDownButtonOnClick:" + std::to_string(s), RectTransform::At(446, 26, 74, 78), "-",
                 {kChalkGreen, ButtonShape::Small, 40},
                 WithTouch(teacher, [&item] { item.GradeDownButtonOnClick(); }));
    StyledButton(row, "GradeUpButtonOnClick:" + std::to_string(s), RectTransform::At(526, 26, 74, 78), "+",
                 {kBloom, ButtonShape::Small, 40},
                 WithTouch(teacher, [&item] { item.GradeUpButtonOnClick(); }));
    // The authored texts a row shows before its first change: its starting target.
    item.ShowTarget();
    manager.GradeQuestItems[static_cast<size_t>(s)] = &item;
  }
  Node& confirm = StyledButton(card, "TargetGradeRequestOnClick", RectTransform::At(150, 890, 360, 92),
                               "목표 제출", {kChalkGreen, ButtonShape::Wide, 32},
                               WithTouch(teacher, [&manager] { manager.TargetGradeRequestOnClick(); }));
  manager.confirmButton = confirm.GetComponent<engine::Button>();
}

void BuildResultPanel(Node& pop, GradeQuestPopManager& manager, TeacherQuestManager& teacher) {
  constexpr float kWidth = 680;
  Node& card = Panel(pop, "GradeResultPanel", kWidth, 1030);
  manager.GradePopTween[2] = card.GetComponent<engine::Tween>();
  RoomLabel(card, "ResultTitle", RectTransform::At(0, 28, kWidth, 52), "목표 등급 결과", 36, kChalkGreen,
            kRoomCentred);
  manager.gradeQuestname[1] =
      &RoomLabel(card, "gradeQuestname:1", RectTransform::At(0, 82, kWidth, 36), "", 24, kInk, kRoomCentred);
  for (int s = 0; s < kQuestSlotCount; ++s) {
    const float y = 128 + static_cast<float>(s) * 156;
    Node& row = engine::MakeImage(card, "GradeRewardItems:" + std::to_string(s),
                                  RectTransform::At(16, y, 648, 146), "teacherroom/row_card.svg", kRow);
    GradeQuestRewardItems& item = row.AddComponent<GradeQuestRewardItems>();
    // Columns across the whole row: the name over the verdict, the target and the result, then what was
    // held before, the reward and what is held after (or, for a missed target, one line saying so).
    RoomLabel(row, "RowName", RectTransform::At(12, 18, 96, 56), kRowNames[static_cast<size_t>(s)], 26,
              s == 0 ? kBloom : kChalkGreen);
    item.VerdictText = &RoomLabel(row, "VerdictText", RectTransform::At(12, 76, 96, 48), "", 24, kInk);
    item.ResultText =
        &RoomLabel(row, "ResultText", RectTransform::At(104, 6, 112, 134), "", 22, kInk, kRoomCentred);
    item.beforText = &RoomLabel(row, "beforText", RectTransform::At(222, 6, 142, 134), "", 22, kInk);
    item.RewardList =
        &RoomLabel(row, "RewardList", RectTransform::At(364, 6, 120, 134), "", 20, kBloom, kRoomCentred);
    item.AfterText = &RoomLabel(row, "AfterText", RectTransform::At(488, 6, 152, 134), "", 22, kChalkGreen);
    item.NoRewardText = &RoomLabel(row, "NoRewardText", RectTransform::At(222, 6, 418, 134),
                                   GradeQuestRewardItems::kNoReward, 24, kQuiet, kRoomCentred);
    manager.GradeRewardItems[static_cast<size_t>(s)] = &item;
  }
  Node& close = StyledButton(card, "GradeFinishClosed", RectTransform::At(200, 918, 280, 92), "확인",
                             {kChalkGreen, ButtonShape::Wide, 32},
                             WithTouch(teacher, [&manager] { manager.GradeFinishClosed(); }));
  manager.closeButton = close.GetComponent<engine::Button>();
}

void BuildGradePop(Node& root, TeacherQuestManager& teacher) {
  Node& pop = house::Group(root, "GradeQuestPop");
  GradeQuestPopManager& manager = pop.AddComponent<GradeQuestPopManager>();
  manager.popObj = &pop;
  Node& backdrop = house::Backdrop(pop, "GradeBackdrop");
  engine::Tween& fade = backdrop.AddComponent<engine::Tween>();
  fade.animateScale = false;
  fade.duration = 0.25f;
  engine::Image* dim = backdrop.GetComponent<engine::Image>();
  fade.SetAlphaTarget([dim](float alpha) { dim->SetAlpha(alpha * house::kDim.a / 255.0f); });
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

void RegisterTeacherRoomScreen(engine::Engine& engine) {
  RegisterScreen(engine, kTeacherRoomScreen, BuildTeacherRoomScreen);
}

}  // namespace game
