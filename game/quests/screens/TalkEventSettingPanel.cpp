#include "game/quests/screens/TalkEventSettingPanel.h"

#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"

namespace game {
namespace {

using engine::Color;
using engine::RectTransform;

constexpr Color kInk{58, 52, 48};
constexpr Color kChalkGreen{47, 93, 80};
constexpr Color kCard{255, 253, 248};
constexpr Color kDim{0, 0, 0, 150};
constexpr Color kHighlight{226, 110, 140};
// The students' own colours, in student order (as on the title's students).
constexpr std::array<Color, kStudentCount> kStudentColors{Color{242, 156, 181}, Color{124, 170, 222},
                                                          Color{246, 190, 92}, Color{130, 196, 150}};
constexpr std::array<std::string_view, kStudentCount> kStudentNames{"다온", "예슬", "찬란", "태리"};

constexpr float kCardWidth = 620;
constexpr float kCardHeight = 760;

RectTransform Centered(float w, float h) {
  RectTransform rect;
  rect.size = {w, h};
  return rect;
}

}  // namespace

void TalkEventSettingPanel::StudentSelectOnclick(int s) {
  studentindex = s;
  for (size_t i = 0; i < SelectImage.size(); ++i) {
    if (SelectImage[i]) SelectImage[i]->GetNode().SetActive(static_cast<int>(i) == s);
  }
}

TalkEventSettingPanel& TalkEventSettingPanel::Build(engine::Node& parent) {
  engine::Node& root = parent.AddChild("TalkEventSettingPanel");
  root.rect = RectTransform::Fill();
  root.SetTag(kTag);
  TalkEventSettingPanel& panel = root.AddComponent<TalkEventSettingPanel>();
  engine::MakePanel(root, "Backdrop", RectTransform::Fill(), kDim);

  engine::Node& card =
      engine::MakeImage(root, "TalkEventCard", Centered(kCardWidth, kCardHeight), "teacherroom/popup_card.svg", kCard);
  engine::MakeLabel(card, "TalkEventTitle", RectTransform::At(0, 40, kCardWidth, 50), "이번 주 상담", 36,
                    kChalkGreen, engine::HorizontalAlignment::Center);
  engine::Node& hint =
      engine::MakeLabel(card, "TalkEventHint", RectTransform::At(40, 100, kCardWidth - 80, 80),
                        "이야기를 나눌 학생을 한 명 골라 주세요.\n수업이 끝난 뒤 상담이 이어집니다.", 24, kInk,
                        engine::HorizontalAlignment::Center);
  hint.GetComponent<engine::Text>()->lineSpacing = 1.2f;

  constexpr float kSlotWidth = 250;
  constexpr float kSlotHeight = 190;
  for (int s = 0; s < kStudentCount; ++s) {
    const float x = 50 + static_cast<float>(s % 2) * (kSlotWidth + 20);
    const float y = 210 + static_cast<float>(s / 2) * (kSlotHeight + 20);
    engine::Node& button = engine::MakeButton(card, "StudentSelectOnclick:" + std::to_string(s),
                                              RectTransform::At(x, y, kSlotWidth, kSlotHeight), "",
                                              [&panel, s] { panel.StudentSelectOnclick(s); });
    engine::Image& background = *button.GetComponent<engine::Image>();
    background.sprite = "teacherroom/student_card.svg";
    background.color = Color::kWhite;
    // The highlight lies under the face and the name, so they stay readable on it.
    engine::Node& highlight =
        engine::MakeImage(button, "SelectImage:" + std::to_string(s), RectTransform::Fill(), "teacherroom/select_ring.svg", kHighlight);
    highlight.GetComponent<engine::Image>()->raycastTarget = false;
    highlight.SetSiblingIndex(0);
    highlight.SetActive(false);
    // The hair takes the student's colour; the face over it keeps its own.
    const RectTransform faceRect = RectTransform::At(kSlotWidth / 2 - 50, 24, 100, 100);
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
    button.SetActive(false);
    panel.StudentSelect[static_cast<size_t>(s)] = button.GetComponent<engine::Button>();
    panel.SelectImage[static_cast<size_t>(s)] = highlight.GetComponent<engine::Image>();
  }

  engine::Node& confirm = engine::MakeButton(card, kConfirmName, RectTransform::At(130, 650, 360, 88),
                                             "이 학생과 이야기하기", {});
  engine::Image& confirmImage = *confirm.GetComponent<engine::Image>();
  confirmImage.sprite = "title/button_wide.svg";
  confirmImage.color = kChalkGreen;
  engine::Node& caption = *confirm.Find("Text");
  caption.rect = RectTransform::Fill(0, 0, 0, 6);
  engine::Text& captionText = *caption.GetComponent<engine::Text>();
  captionText.color = Color::kWhite;
  captionText.fontSize = 28;
  panel.ConfirmButton = confirm.GetComponent<engine::Button>();
  return panel;
}

}  // namespace game
