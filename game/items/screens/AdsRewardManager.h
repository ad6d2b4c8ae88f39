// The reward panel of the item screen's daily ad gift: a card over a dimmed screen with one row per item
// the gift drew (its icon, name and effect text) and a confirm that closes it. The item screen's
// controller fills it through Show once the ad service reports the reward; it holds no game state.
// Owned by the node Build returns.
#pragma once

#include <array>
#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/AdGift.h"
#include "game/items/ItemCatalogue.h"

namespace game {

class AdsRewardManager : public engine::BehaviourOf<AdsRewardManager> {
 public:
  // Widget names (the script runner's interface).
  static constexpr const char* kRootName = "AdsRewardManager";
  static constexpr const char* kRows = "RewardRows";  // :0…2, each with Icon and EffectText
  static constexpr const char* kClose = "AdsRewardClose";

  // Adds the hidden panel under `parent`.
  static AdsRewardManager& Build(engine::Node& parent);

  AdsRewardManager() = default;
  AdsRewardManager(const AdsRewardManager& other);

  std::array<engine::Image*, items::kAdGiftSize> icons{};
  std::array<engine::Text*, items::kAdGiftSize> effectTexts{};
  std::function<void()> touchSound;

  // Shows the panel with the items at catalogue positions `drawn`.
  void Show(const items::ItemDetailList& catalogue, const std::array<int, items::kAdGiftSize>& drawn);
  void Close();
};

}  // namespace game
