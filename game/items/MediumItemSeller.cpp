/*
 * Trades one research point for one item by changing two entries of the same parameter table.
 * MediumItemOnPurchase checks the offer, the points and the capacity in that order, leaves the
 * writes to BuyMediumItem, and rebuilds the view whatever the outcome.
 */
#include "game/items/MediumItemSeller.h"

#include "engine/core/Format.h"

namespace game::items {

bool BuyMediumItem(GameData& data, int index) {
  // Tested before the point is taken, so an unknown entry costs nothing.
  if (!data.HasEntry(index, "BuyMediumItem")) return false;
  if (data.Para(para::kResearchPoints) <= 0) return false;
  data.StudentParaList[para::kResearchPoints].ParaValue -= 1;
  data.StudentParaList[static_cast<size_t>(index)].ParaValue += 1;
  return true;
}

SellerView SettingItemSell(const GameData& data, const std::array<int, kSellerItemCount>& itemindex) {
  SellerView view;
  const int itemmax = data.Para(para::kItemCapacity);
  for (size_t i = 0; i < itemindex.size(); ++i) {
    view.itemcount[i] = data.HasEntry(itemindex[i], "SettingItemSell") ? data.Para(itemindex[i]) : 0;
    view.ItemCountText[i] = engine::Format("({0}/{1})", view.itemcount[i], itemmax);
  }
  return view;
}

PurchaseResult MediumItemOnPurchase(GameData& data, const std::array<int, kSellerItemCount>& itemindex,
                                    int offer) {
  PurchaseResult result;
  // An offer out of range skips the whole block and keeps the default noSuchOffer.
  if (offer >= 0 && offer < kSellerItemCount) {
    const int index = itemindex[static_cast<size_t>(offer)];
    const int teacherpoint = data.Para(para::kResearchPoints);
    const int itemmax = data.Para(para::kItemCapacity);
    if (teacherpoint <= 0) {
      result.outcome = PurchaseOutcome::noPoints;
    } else if (!data.HasEntry(index, "MediumItemOnPurchase") || data.Para(index) >= itemmax) {
      // An index without an entry ends here too. With a capacity of 5, a count of 4 can still buy
      // the fifth.
      result.outcome = PurchaseOutcome::capReached;
    } else if (BuyMediumItem(data, index)) {
      result.outcome = PurchaseOutcome::bought;
    }
  }
  result.view = SettingItemSell(data, itemindex);
  return result;
}

}  // namespace game::items
