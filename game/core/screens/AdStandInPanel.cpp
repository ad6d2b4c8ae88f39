#include "game/core/screens/AdStandInPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "game/core/screens/HouseStyle.h"

namespace game {
namespace {

using engine::LocalAdService;
using engine::RectTransform;

constexpr float kCardW = 600;
constexpr float kCardH = 610;
constexpr float kButtonW = 280;

}  // namespace

LocalAdService::PanelParts BuildAdStandInPanel(engine::Node& panel) {
  engine::Node& card = house::Card(panel, "AdCard", house::Centred(kCardW, kCardH), house::kPopupCard);
  house::Label(card, "AdTitle", RectTransform::At(30, 30, kCardW - 60, 52), "광고를 보고 있어요", 34,
               house::kChalkGreen);
  engine::Node& screen =
      engine::MakeImage(card, "AdScreen", RectTransform::At(40, 100, kCardW - 80, 300), "ads/video_screen.svg");
  screen.GetComponent<engine::Image>()->raycastTarget = false;
  // The seconds left sit in the screen's corner, as a video shows them, so nothing gapes when they go.
  engine::Text& countdown =
      house::Label(screen, LocalAdService::kCountdownName, RectTransform::At(kCardW - 80 - 190, 238, 160, 40), "",
                   26, engine::Color::kWhite, {.align = engine::HorizontalAlignment::Right});
  house::Label(card, "AdNote", RectTransform::At(30, 418, kCardW - 60, 44), "끝까지 보면 보상을 받을 수 있어요.",
               24, house::kQuiet);
  // The two buttons share one place: the reward takes the skip's place when the countdown ends.
  const RectTransform buttonPlace = RectTransform::At((kCardW - kButtonW) / 2, kCardH - 128, kButtonW, 90);
  engine::Node& skip =
      house::StyledButton(card, LocalAdService::kSkipName, buttonPlace, "건너뛰기", {house::kQuiet});
  engine::Node& close =
      house::StyledButton(card, LocalAdService::kCloseName, buttonPlace, "보상 받기", {house::kBloom});
  return {countdown, skip, close};
}

}  // namespace game
