// The reward panel of the item screen's daily ad gift (data/items/layouts/ad_gift.json): a card over a
// dimmed screen with one row per item the gift drew (its icon, name and effect text) and a confirm that
// closes it. The item screen's controller fills it through Show once the ad service reports the reward; it
// holds no game state. On the panel's root.
#pragma once

#include <array>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Presses.h"
#include "engine/ui/Text.h"
#include "game/items/AdGift.h"
#include "game/items/ItemCatalogue.h"

namespace game {

class AdsRewardManager : public engine::BehaviourOf<AdsRewardManager> {
 public:
  engine::LinkArray<engine::Image, items::kAdGiftSize> icons{links, "RewardRows:{i}/Icon"};
  engine::LinkArray<engine::Text, items::kAdGiftSize> effectTexts{links, "RewardRows:{i}/EffectText"};

  // Shows the panel with the items at catalogue positions `drawn`.
  void Show(const items::ItemDetailList& catalogue, const std::array<int, items::kAdGiftSize>& drawn);
  void Close();

 private:
  engine::OnPress<AdsRewardManager> close{links, "AdsRewardClose", &AdsRewardManager::Close};
};

}  // namespace game
