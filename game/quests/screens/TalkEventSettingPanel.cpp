/*
 * Builds a card with a two-by-two grid of student buttons and keeps the current choice. Build
 * stores each button and its highlight under the student's index, the same index the press handler
 * receives, so a press can switch the matching highlight on and the rest off. The buttons start
 * hidden and the confirm button starts unbound; the owner reveals, binds and finally reads
 * studentindex.
 */
#include "game/quests/screens/TalkEventSettingPanel.h"

#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/core/screens/HouseStyle.h"

namespace game {
namespace {

using engine::Color;
using engine::RectTransform;
using house::kChalkGreen;
using house::kInk;

// The students' own colours, in student order (as on the title's students).
constexpr std::array<Color, kStudentCount> kStudentColors{Color{242, 156, 181}, Color{124, 170, 222},
                                                          Color{246, 190, 92}, Color{130, 196, 150}};
// Indexed by student like kStudentColors, so both arrays must keep the same order.
constexpr std::array<std::string_view, kStudentCount> kStudentNames{"다온", "예슬", "찬란", "태리"};

// Fits the grid exactly: 50 margin + 250 + 20 gap + 250 + 50 margin = 620. A change to the slot
// size or the gap needs a matching change here.
constexpr float kCardWidth = 620;
constexpr float kCardHeight = 760;

}  // namespace

// Selecting the same student again changes nothing. A value that matches no index, such as -1,
// turns all highlights off and is still stored in studentindex.
void TalkEventSettingPanel::StudentSelectOnclick(int s) {
  studentindex = s;
  for (size_t i = 0; i < SelectImage.size(); ++i) {
    if (SelectImage[i]) SelectImage[i]->GetNode().SetActive(static_cast<int>(i) == s);
  }
}

TalkEventSettingPanel& TalkEventSettingPanel::Build(engine::Node& parent) {
  engine::Node& root = house::Group(parent, "TalkEventSettingPanel");
  root.SetTag(kTag);
  TalkEventSettingPanel& panel = root.AddComponent<TalkEventSettingPanel>();
  house::Backdrop(root);

  engine::Node& card =
      house::Card(root, "TalkEventCard", house::Centred(kCardWidth, kCardHeight), house::kPopupCard);
  // The card's texts stand at the top of their boxes.
  house::Label(card, "TalkEventTitle", RectTransform::At(0, 40, kCardWidth, 50), "이번 주 상담", 36,
               kChalkGreen, {.vertical = engine::VerticalAlignment::Top, .lineSpacing = 1});
  house::Label(card, "TalkEventHint", RectTransform::At(40, 100, kCardWidth - 80, 80),
               "이야기를 나눌 학생을 한 명 골라 주세요.\n수업이 끝난 뒤 상담이 이어집니다.", 24, kInk,
               {.vertical = engine::VerticalAlignment::Top});

  constexpr float kSlotWidth = 250;
  constexpr float kSlotHeight = 190;
  // The remainder picks the column and the quotient the row. Student 3 gets x = 50 + 1 * 270 = 320
  // and y = 210 + 1 * 210 = 420, so the last row ends at 610, above the confirm button at 650.
  for (int s = 0; s < kStudentCount; ++s) {
    const float x = 50 + static_cast<float>(s % 2) * (kSlotWidth + 20);
    const float y = 210 + static_cast<float>(s / 2) * (kSlotHeight + 20);
    engine::Node& button = engine::MakeButton(card, "StudentSelectOnclick:" + std::to_string(s),
                                              RectTransform::At(x, y, kSlotWidth, kSlotHeight), "",
                                              [&panel, s] { panel.StudentSelectOnclick(s); });
    // The button made by MakeButton brings its own image and a child "Text"; both are restyled
    // here instead of adding new ones.
    engine::Image& background = *button.GetComponent<engine::Image>();
    background.sprite = "teacherroom/student_card.svg";
    background.color = Color::kWhite;
    // The highlight lies under the face and the name, so they stay readable on it.
    engine::Node& highlight =
        engine::MakeImage(button, "SelectImage:" + std::to_string(s), RectTransform::Fill(),
                          "teacherroom/select_ring.svg", house::kBloom);
    // The highlight fills the button, so it must not be a pointer target; presses are then aimed
    // at the button's own image. The hair and face get the same setting.
    highlight.GetComponent<engine::Image>()->raycastTarget = false;
    // The label already exists at this point, so the highlight would otherwise be drawn over it.
    // Hair and face are added later and follow on their own.
    highlight.SetSiblingIndex(0);
    highlight.SetActive(false);
    // The hair takes the student's colour; the face over it keeps its own.
    const RectTransform faceRect = RectTransform::At(kSlotWidth / 2 - 50, 24, 100, 100);
    // Hair and face share one rectangle, 100 wide from x = 250 / 2 - 50 = 75, which centres them.
    // The hair is added first so that the face is drawn over it.
    engine::Node& hair = engine::MakeImage(button, "Hair", faceRect, "teacherroom/student_hair.svg",
                                           kStudentColors[static_cast<size_t>(s)]);
    hair.GetComponent<engine::Image>()->raycastTarget = false;
    engine::Node& face = engine::MakeImage(button, "Face", faceRect, "teacherroom/student_face.svg");
    face.GetComponent<engine::Image>()->raycastTarget = false;
    engine::Node& label = *button.Find("Text");
    label.rect = RectTransform::At(0, 130, kSlotWidth, 44);
    engine::Text& name = *label.GetComponent<engine::Text>();
    name.SetText(kStudentNames[static_cast<size_t>(s)]);
    name.fontSize = 30;
    name.color = kInk;
    // Hidden last, after the parts are in place; the pointers stored next let the owner reveal a
    // student without searching the tree.
    button.SetActive(false);
    panel.StudentSelect[static_cast<size_t>(s)] = button.GetComponent<engine::Button>();
    panel.SelectImage[static_cast<size_t>(s)] = highlight.GetComponent<engine::Image>();
  }

  // Centred: 130 + 360 + 130 = 620.
  engine::Node& confirm =
      house::StyledButton(card, kConfirmName, RectTransform::At(130, 650, 360, 88), "이 학생과 이야기하기",
                          {kChalkGreen, house::ButtonShape::Wide, 28});
  panel.ConfirmButton = confirm.GetComponent<engine::Button>();
  return panel;
}

}  // namespace game
