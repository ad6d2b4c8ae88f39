#include "game/items/screens/AdsRewardManager.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/ui/Widgets.h"
#include "game/core/screens/HouseStyle.h"

namespace game {
namespace {

using engine::Node;
using engine::RectTransform;

constexpr float kCardW = 560;
constexpr float kCardH = 700;
constexpr float kRowTop = 150;
constexpr float kRowStep = 130;

}  // namespace

AdsRewardManager::AdsRewardManager(const AdsRewardManager& other)
    : engine::BehaviourOf<AdsRewardManager>(other), icons(other.icons), effectTexts(other.effectTexts) {}

AdsRewardManager& AdsRewardManager::Build(Node& parent) {
  Node& root = house::Group(parent, kRootName, false);
  auto& manager = root.AddComponent<AdsRewardManager>();
  house::Backdrop(root);
  Node& card = house::Card(root, "RewardCard", house::Centred(kCardW, kCardH), house::kPopupCard);
  house::Label(card, "RewardTitle", RectTransform::At(0, 36, kCardW, 56), "오늘의 선물이 도착했어요", 34,
               house::kChalkGreen);
  house::Label(card, "RewardHint", RectTransform::At(0, 92, kCardW, 36), "보관함에 넣어 두었어요", 24,
               house::kQuiet);
  for (int i = 0; i < items::kAdGiftSize; ++i) {
    const float y = kRowTop + kRowStep * static_cast<float>(i);
    // The rows wear the note paper of the other reward panels' slots. The item tile's picture is drawn
    // for a square tile: stretched to a row, its icon shelf became a streak through the text.
    Node& row = house::Card(card, engine::Format("{0}:{1}", kRows, i), RectTransform::At(40, y, kCardW - 80, 112),
                            house::kNoteCard, house::kNote);
    row.GetComponent<engine::Image>()->raycastTarget = false;
    Node& icon = engine::MakeImage(row, "Icon", RectTransform::At(16, 12, 88, 88), "");
    icon.GetComponent<engine::Image>()->raycastTarget = false;
    manager.icons[static_cast<size_t>(i)] = icon.GetComponent<engine::Image>();
    manager.effectTexts[static_cast<size_t>(i)] =
        &house::Label(row, "EffectText", RectTransform::At(120, 8, kCardW - 80 - 136, 96), "", 26, house::kInk,
                      {engine::HorizontalAlignment::Left});
  }
  house::StyledButton(card, kClose, RectTransform::At(140, kCardH - 120, kCardW - 280, 84), "고마워요",
                      {house::kSprout}, [&manager] { manager.Close(); });
  return manager;
}

void AdsRewardManager::Show(const items::ItemDetailList& catalogue,
                            const std::array<int, items::kAdGiftSize>& drawn) {
  for (size_t i = 0; i < drawn.size(); ++i) {
    const auto position = static_cast<size_t>(drawn[i]);
    if (position >= catalogue.ItemList.size()) continue;
    const items::ItemDetail& item = catalogue.ItemList[position];
    if (icons[i] != nullptr) icons[i]->sprite = item.iconImage;
    if (effectTexts[i] != nullptr)
      effectTexts[i]->SetText(engine::Format("{0}\n{1}", item.itemname, item.itemEffectText));
  }
  GetNode().SetActive(true);
}

void AdsRewardManager::Close() {
  if (touchSound) touchSound();
  GetNode().SetActive(false);
}

}  // namespace game
