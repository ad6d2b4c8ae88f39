/*
 * Builds the popup card in code and drives it with one fade tween on its root. Build lays out the
 * backdrop, the card, the reward slots and the button, then leaves the root inactive. ShowPresents
 * fills the slots first and then has GoHomePop toggle the tween. The button's handler plays a
 * sound if it can and loads the next screen. Build must run first, since it sets items and
 * fadeTween.
 */
#include "game/town/screens/VisitPresentsManager.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "game/core/screens/DataStoreObject.h"
#include "game/core/screens/HouseStyle.h"
#include "game/core/screens/RewardItem.h"

namespace game {
namespace {

using engine::Node;
using engine::RectTransform;

constexpr float kCardW = 600;
constexpr float kCardH = 740;
constexpr float kSlotTop = 280;
// Slots are 100 high, so a step of 114 leaves a gap of 14. Three slots start at 280, 394 and 508
// and end at 608, above the button at 740 - 108 = 632.
constexpr float kSlotStep = 114;
constexpr float kFadeSeconds = 0.4f;

}  // namespace

VisitPresentsManager& VisitPresentsManager::Build(Node& parent) {
  Node& root = house::Group(parent, kRootName, false);
  VisitPresentsManager& panel = root.AddComponent<VisitPresentsManager>();
  Node& dim = house::Backdrop(root);
  Node& card = house::Card(root, "PresentsCard", house::Centred(kCardW, kCardH), house::kPopupCard);
  engine::MakeImage(card, "HomeIcon", RectTransform::At((kCardW - 150) / 2, 36, 150, 110), "town/screen/home_trip.svg")
      .GetComponent<engine::Image>()
      ->raycastTarget = false;
  house::Label(card, "PresentsTitle", RectTransform::At(30, 148, kCardW - 60, 46), kTitle, 34, house::kChalkGreen);
  house::Label(card, "PresentsNote", RectTransform::At(30, 200, kCardW - 60, 64), kNote, 22, house::kQuiet);
  for (size_t i = 0; i < panel.items.size(); ++i) {
    panel.items[i] = &RewardItem::Build(card, engine::Format("items:{0}", i),
                                        RectTransform::At(40, kSlotTop + kSlotStep * static_cast<float>(i), kCardW - 80, 100));
  }
  house::StyledButton(card, "MovingSceneOnClick", RectTransform::At((kCardW - 320) / 2, kCardH - 108, 320, 86),
                      "학교로", {house::kSprout, house::ButtonShape::Small, 32},
                      [&panel] { panel.MovingSceneOnClick(); });
  engine::Tween& fade = root.AddComponent<engine::Tween>();
  fade.duration = kFadeSeconds;
  fade.animateScale = false;
  engine::Image* dimImage = dim.GetComponent<engine::Image>();
  const engine::Color dimColor = dimImage->color;
  // The tween's alpha is scaled by the backdrop's own opacity, copied beforehand because SetAlpha
  // works on that same image. With an opacity of 128, a tween alpha of 0.5 gives about 0.25.
  fade.SetAlphaTarget([dimImage, dimColor](float alpha) {
    dimImage->SetAlpha(alpha * static_cast<float>(dimColor.a) / 255.0f);
  });
  fade.Snap(false);
  root.SetActive(false);
  panel.fadeTween = &fade;
  return panel;
}

void VisitPresentsManager::ShowPresents(const std::array<int, town::kPresentsFromHome>& presents,
                                        const items::ItemDetailList& catalogue) {
  for (size_t i = 0; i < items.size(); ++i) {
    const int position = presents[i];
    // A position outside the catalogue hides its slot and leaves the others alone, so an empty
    // catalogue hides them all.
    if (position < 0 || position >= static_cast<int>(catalogue.ItemList.size())) {
      items[i]->ItemInActive();
      continue;
    }
    const items::ItemDetail& item = catalogue.ItemList[static_cast<size_t>(position)];
    items[i]->ItemActive(item.iconImage, engine::Format("{0}\n{1}", item.itemname, item.itemEffectText));
  }
  GoHomePop();
}

void VisitPresentsManager::GoHomePop() { fadeTween->Toggle(); }

void VisitPresentsManager::MovingSceneOnClick() {
  if (DataStoreObject* carrier = DataStoreObject::Find(GetEngine())) carrier->TouchSoundPlay();
  GetEngine().LoadScene(std::string(town::kAfterTripScreen));
}

}  // namespace game
