#include "game/home/screens/SideMenuControl.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/core/DataManager.h"
#include "game/core/StoredKeys.h"
#include "game/core/screens/DataStoreObject.h"
#include "game/core/screens/HouseStyle.h"
#include "game/core/screens/ScreenSession.h"

namespace game {
namespace {

using engine::Node;
using engine::RectTransform;

constexpr const char* kFrameSprite = "home/side_frame.svg";
constexpr const char* kEntrySprite = "home/side_button.svg";
constexpr const char* kPanelSprite = "home/panel_card.svg";
constexpr std::array<const char*, SideMenuControl::kPanelCount> kEntryIcons{
    "home/icon_research.svg", "home/icon_items.svg", "home/icon_class.svg", "home/icon_exam.svg"};
// The entries' tiles: the research green, the stall's bloom, the class's sky and the exam's coral.
constexpr std::array<engine::Color, SideMenuControl::kPanelCount> kEntryColors{
    engine::Color{214, 236, 226, 255}, engine::Color{250, 222, 230, 255}, engine::Color{220, 232, 248, 255},
    engine::Color{250, 226, 218, 255}};

constexpr float kMenuWidth = 156;
constexpr float kMenuHeight = 640;
constexpr float kEntrySize = 128;
constexpr float kEntryStep = 152;
constexpr float kBarHeight = 120;
constexpr float kSlideSeconds = 0.3f;

std::string Indexed(const char* name, int i) { return engine::Format("{0}:{1}", name, i); }

// A frame that slides by `offset` out of sight when closed, and starts there.
engine::Tween& Slider(Node& node, engine::Vec2 offset) {
  auto& tween = node.AddComponent<engine::Tween>();
  tween.animateScale = false;
  tween.animatePosition = true;
  tween.closedOffset = offset;
  tween.duration = kSlideSeconds;
  tween.openEase = engine::Ease::OutQuad;
  tween.closeEase = engine::Ease::InQuad;
  node.SetActive(false);
  return tween;
}

void BuildMenu(Node& root, SideMenuControl& menu) {
  Node& frame = root.AddChild(SideMenuControl::kSideMenu);
  frame.rect.anchorMin = frame.rect.anchorMax = {1, 0.5f};
  frame.rect.pivot = {1, 0.5f};
  frame.rect.position = {0, -60};
  frame.rect.size = {kMenuWidth, kMenuHeight};
  frame.AddComponent<engine::Image>(kFrameSprite, house::kCard);

  const float top = (kMenuHeight - kEntryStep * (SideMenuControl::kPanelCount - 1) - kEntrySize) / 2;
  for (int i = 0; i < SideMenuControl::kPanelCount; ++i) {
    Node& entry = engine::MakeButton(
        frame, Indexed(SideMenuControl::kEntryButton, i),
        RectTransform::At(18, top + kEntryStep * static_cast<float>(i), kEntrySize, kEntrySize + 6),
        SideMenuControl::kEntryLabels[static_cast<size_t>(i)], [&menu, i] { menu.SideMenuOnClick(i); });
    auto& tile = *entry.GetComponent<engine::Image>();
    tile.sprite = kEntrySprite;
    tile.color = kEntryColors[static_cast<size_t>(i)];
    Node& label = *entry.Find("Text");
    label.rect = RectTransform::At(0, 86, kEntrySize, 36);
    auto& caption = *label.GetComponent<engine::Text>();
    caption.fontSize = 22;
    caption.color = house::kInk;
    Node& icon = engine::MakeImage(entry, "Icon", RectTransform::At(32, 16, 64, 64),
                                   kEntryIcons[static_cast<size_t>(i)]);
    icon.GetComponent<engine::Image>()->raycastTarget = false;
  }
  // The marks sit on the corners of their entries; they are read, not pressed.
  const auto mark = [&frame](const char* name, int entry, const char* sprite) {
    Node& node = engine::MakeImage(*frame.Find(Indexed(SideMenuControl::kEntryButton, entry)), name,
                                   RectTransform::At(kEntrySize - 30, -10, 40, 40), sprite);
    node.GetComponent<engine::Image>()->raycastTarget = false;
    return &node;
  };
  mark(SideMenuControl::kNewMark, 2, "home/mark_new.svg");
  mark(SideMenuControl::kExamNotice, 3, "home/mark_exam.svg")->SetActive(false);
  Slider(frame, {kMenuWidth + 20, 0});

  Node& bar = root.AddChild(SideMenuControl::kGoSchoolBar);
  bar.rect = RectTransform::AtBottom(0, 0, 720, kBarHeight);
  Slider(bar, {0, kBarHeight + 20});
}

void BuildPanel(Node& root, SideMenuControl& menu, int index) {
  Node& holder = root.AddChild(Indexed(SideMenuControl::kPanels, index));
  holder.rect = RectTransform::Fill();
  holder.SetActive(false);

  Node& frame = holder.AddChild(SideMenuControl::kPanelFrame);
  frame.rect = RectTransform::Fill();
  house::Backdrop(frame);
  Node& card = house::Card(frame, "PanelCard", RectTransform::Fill(4, 40, 4, 20), kPanelSprite);
  house::Label(card, SideMenuControl::kPanelTitle, RectTransform::At(28, 6, 400, 58),
               SideMenuControl::kEntryLabels[static_cast<size_t>(index)], 30, house::kChalkGreen,
               {engine::HorizontalAlignment::Left});
  // The button stands in the middle of the card's header band (the picture's top 64 of 1220), clear of
  // the rim and of the rounded corner.
  Node& ok =
      house::StyledButton(card, Indexed(SideMenuControl::kOKButton, index), RectTransform::At(0, 0, 136, 48),
                          "확인", house::ButtonLook(house::kChalkGreen, house::ButtonShape::Small, 26),
                          [&menu, index] { menu.OKButtonOnClick(index); });
  ok.rect.anchorMin = ok.rect.anchorMax = {1, 0};
  ok.rect.pivot = {1, 0};
  ok.rect.position = {-28, 10};
  Node& content = card.AddChild(SideMenuControl::kContent);
  content.rect = RectTransform::Fill(4, 72, 4, 8);

  auto& tween = frame.AddComponent<engine::Tween>();
  tween.duration = kSlideSeconds;
  frame.SetActive(false);
}

}  // namespace

void SideMenuControl::TouchSound() const {
  if (DataStoreObject* carrier = DataStoreObject::Find(GetEngine())) carrier->TouchSoundPlay();
}

Node& SideMenuControl::Panel(int index) const { return *GetNode().Find(Indexed(kPanels, index)); }

Node& SideMenuControl::PanelContent(int index) const { return *Panel(index).FindDescendant(kContent); }

engine::Tween& SideMenuControl::SideMenuTween() const {
  return *GetNode().Find(kSideMenu)->GetComponent<engine::Tween>();
}

engine::Tween& SideMenuControl::PanelTween(int index) const {
  return *Panel(index).Find(kPanelFrame)->GetComponent<engine::Tween>();
}

int SideMenuControl::OpenPanel() const {
  for (int i = 0; i < kPanelCount; ++i) {
    if (PanelTween(i).IsOpen()) return i;
  }
  return -1;
}

void SideMenuControl::Start() {
  DataManager* store = ScreenSession::Find(GetEngine()).store;
  const bool examAnnounced = store != nullptr && keys::DDay.Get(store->Prefs()) > 0;
  GetNode().FindDescendant(kExamNotice)->SetActive(examAnnounced);
}

void SideMenuControl::SubTweenSideMenuGoSchool() {
  SideMenuTween().Toggle();
  GetNode().Find(kGoSchoolBar)->GetComponent<engine::Tween>()->Toggle();
}

bool SideMenuControl::SubMenuIsOpend() const { return SideMenuTween().IsOpen(); }

void SideMenuControl::PanelInitilizeAcitive() {
  for (int i = 0; i < kPanelCount; ++i) {
    Panel(i).SetActive(true);
    PanelTween(i).Snap(false);
  }
}

void SideMenuControl::SideMenuOnClick(int index) {
  if (index < 0 || index >= kPanelCount || OpenPanel() != -1) return;
  TouchSound();
  SubTweenSideMenuGoSchool();
  PanelTween(index).Open();
  switch (index) {
    case 0:
      if (onUpgradePanelOpen) onUpgradePanelOpen();
      break;
    case 1:
      if (onItemStallOpen) onItemStallOpen();
      break;
    case 2:
      GetNode().FindDescendant(kNewMark)->SetActive(false);
      break;
    case 3:
      GetNode().FindDescendant(kExamNotice)->SetActive(false);
      break;
    default:
      break;
  }
}

void SideMenuControl::OKButtonOnClick(int index) {
  if (index < 0 || index >= kPanelCount || OpenPanel() != index) return;
  TouchSound();
  PanelTween(index).Close();
  SubTweenSideMenuGoSchool();
}

SideMenuControl& SideMenuControl::Build(Node& parent) {
  Node& root = house::Group(parent, kRootName);
  auto& menu = root.AddComponent<SideMenuControl>();
  BuildMenu(root, menu);
  for (int i = 0; i < kPanelCount; ++i) BuildPanel(root, menu, i);
  return menu;
}

}  // namespace game
