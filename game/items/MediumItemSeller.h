// The weekend item seller in the home screen's side menu (MediumItemSeller): three item kinds from the
// catalogue (its itemindex), one research point each, never above the item capacity. Plain rules over
// the parameter table; the screen plays the sound of the outcome, shows the returned counter texts and
// saves the table after a purchase.
#pragma once

#include <array>
#include <string>

#include "game/core/GameData.h"
#include "game/items/ItemCatalogue.h"

namespace game::items {

// BuyMediumItem: with a point (entry 130 above 0), one point less and entry `index` one more — no cap
// here, the seller checks it. Returns whether it was done; without a point nothing changes.
bool BuyMediumItem(GameData& data, int index);

// What the seller shows: each offer's count and "({0}/{1})" with the count and the capacity (entry 143).
struct SellerView {
  std::array<int, kSellerItemCount> itemcount{};
  std::array<std::string, kSellerItemCount> ItemCountText;
  bool operator==(const SellerView&) const = default;
};
// SettingItemSell, when the side menu opens the seller.
SellerView SettingItemSell(const GameData& data, const std::array<int, kSellerItemCount>& itemindex);

enum class PurchaseOutcome {
  noPoints = 0,     // the fail sound
  capReached = 1,   // the fail sound
  bought = 2,       // the up sound
  noSuchOffer = 3,  // a button beyond the three offers: nothing happens
};
struct PurchaseResult {
  PurchaseOutcome outcome = PurchaseOutcome::noSuchOffer;
  SellerView view;
};
// MediumItemOnPurchase(offer): refused without a point or when the count is at the capacity; otherwise
// one point spent for one more of the item. The table must be saved after a purchase.
PurchaseResult MediumItemOnPurchase(GameData& data, const std::array<int, kSellerItemCount>& itemindex,
                                    int offer);

}  // namespace game::items
