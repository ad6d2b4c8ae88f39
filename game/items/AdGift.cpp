#include "game/items/AdGift.h"

#include <optional>

#include "game/core/StoredKeys.h"

namespace game::items {

bool AdsOfferShown(DataManager& store, bool videoReady) {
  if (!videoReady) return false;
  const std::optional<int> showday = keys::Showday.Load(store);
  return !showday || *showday != store.nowday;
}

std::array<int, kAdGiftSize> FinishAds(DataManager& store, engine::Random& random) {
  // The day is written first: a gift whose table save fails must still not be offered again today.
  keys::Showday.Save(store, store.nowday);
  std::array<int, kAdGiftSize> drawn{};
  for (int& position : drawn) {
    position = random.Range("adGift", kFirstGeneralItem, kLastGeneralItem);
    store.IncreaseItemsOne(ItemCountEntry(position));
  }
  store.SaveStudentList();
  return drawn;
}

}  // namespace game::items
