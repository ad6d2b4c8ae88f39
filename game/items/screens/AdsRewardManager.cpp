/*
 * Fills the ad gift's reward rows from the catalogue and shows the panel until it is closed.
 */
#include "game/items/screens/AdsRewardManager.h"

#include "engine/core/Format.h"
#include "game/core/screens/DataStoreObject.h"

namespace game {

void AdsRewardManager::Show(const items::ItemDetailList& catalogue,
                            const std::array<int, items::kAdGiftSize>& drawn) {
  for (size_t i = 0; i < drawn.size(); ++i) {
    const auto position = static_cast<size_t>(drawn[i]);
    // A negative position becomes a huge one in the cast, so this single test rejects both ends; a
    // skipped row keeps its earlier content.
    if (position >= catalogue.ItemList.size()) continue;
    const items::ItemDetail& item = catalogue.ItemList[position];
    icons[i].sprite = item.iconImage;
    effectTexts[i].SetText(engine::Format("{0}\n{1}", item.itemname, item.itemEffectText));
  }
  GetNode().SetActive(true);
}

void AdsRewardManager::Close() {
  if (DataStoreObject* carrier = DataStoreObject::Find(GetEngine())) carrier->TouchSoundPlay();
  GetNode().SetActive(false);
}

}  // namespace game
