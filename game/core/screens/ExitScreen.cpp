#include "game/core/screens/ExitScreen.h"

#include <string>

#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/core/screens/HouseStyle.h"

namespace game {
namespace {

using engine::RectTransform;

constexpr float kCardW = 600;
constexpr float kCardH = 470;
constexpr float kOpenSeconds = 0.25f;

// The card slides up and the backdrop darkens with it. A slide rather than a growing card, so the texts
// keep their lines while it opens. It runs on unscaled time, so the confirmation opens as quickly in a
// class played at double speed as on the title.
void SlideOpen(engine::Node& backdrop, engine::Node& card) {
  engine::Tween& pop = card.AddComponent<engine::Tween>();
  pop.duration = kOpenSeconds;
  pop.useUnscaledTime = true;
  pop.animateScale = false;
  pop.animatePosition = true;
  pop.closedOffset = {0, 160};
  pop.openEase = engine::Ease::OutQuad;
  engine::Image* dim = backdrop.GetComponent<engine::Image>();
  const float dimAlpha = static_cast<float>(house::kDim.a) / 255.0f;
  pop.SetAlphaTarget([dim, dimAlpha](float alpha) { dim->SetAlpha(alpha * dimAlpha); });
  pop.Snap(false);
  pop.Open();
}

}  // namespace

void ExitScreen::Awake() {
  // The keyboard belongs to what lies beneath: it is put away, so nothing typed while the question is
  // open lands in a field the player cannot see.
  if (auto* ui = GetEngine().Service<engine::UiSystem>()) ui->Focus(nullptr);
  engine::Node& root = GetNode();
  if (engine::Node* quit = root.FindDescendant(kQuitButton)) {
    if (auto* button = quit->GetComponent<engine::Button>())
      button->AddListener([this] { QuitApplication(); });
  }
  if (engine::Node* close = root.FindDescendant(kCloseButton)) {
    if (auto* button = close->GetComponent<engine::Button>()) button->AddListener([this] { CloseExit(); });
  }
}

void ExitScreen::QuitApplication() { GetEngine().RequestQuit(); }

void ExitScreen::CloseExit() { GetEngine().Destroy(GetNode()); }

engine::Node& MakeExitScreen(engine::Node& parent) {
  engine::Node& root = house::Group(parent, "ExitScreen");
  root.SetTag(std::string(kExitTag));
  // Lifted above everything, pop-ups and survivors included, and the dimmed backdrop takes every press,
  // so nothing beneath reacts while the question is open.
  root.AddComponent<engine::Overlay>(ExitScreen::kOverlayOrder);
  engine::Node& backdrop = house::Backdrop(root);
  engine::Node& card = house::Card(root, "Box", house::Centred(kCardW, kCardH), house::kPopupCard);
  engine::MakeImage(card, "Students", RectTransform::At(80, 40, 440, 110), "title/students.svg")
      .GetComponent<engine::Image>()
      ->raycastTarget = false;
  house::Label(card, "Title", RectTransform::At(30, 172, kCardW - 60, 56), "게임을 종료할까요?", 36,
               house::kChalkGreen);
  house::Label(card, "Body", RectTransform::At(40, 236, kCardW - 80, 60), "아이들이 다음 수업을 기다리고 있어요.",
               26, house::kInk);
  house::StyledButton(card, std::string(ExitScreen::kQuitButton), RectTransform::At(50, 330, 240, 90), "종료하기",
                      {house::kSky});
  house::StyledButton(card, std::string(ExitScreen::kCloseButton), RectTransform::At(310, 330, 240, 90),
                      "계속하기", {house::kSprout});
  SlideOpen(backdrop, card);
  root.AddComponent<ExitScreen>();
  return root;
}

}  // namespace game
