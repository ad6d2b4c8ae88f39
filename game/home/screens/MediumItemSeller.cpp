/*
 * Shows the stall's offers from the item catalogue and carries out their purchases.
 * SettingItemSell fills names, effects, icons and counts; a buy press goes to the item rules,
 * whose outcome decides between a refusal phrase and a refreshed count.
 */
#include "game/home/screens/MediumItemSeller.h"

#include "game/content/GameContent.h"
#include "game/core/DataManager.h"
#include "game/items/MediumItemSeller.h"

namespace game {

void MediumItemSeller::SettingItemSell() {
  if (manager->Store() == nullptr || manager->Content() == nullptr) return;
  const items::ItemCatalogue& catalogue = manager->Content()->items;
  // The offers are named by their count entries; the catalogue position of an entry is its offset from
  // the first item's.
  for (size_t i = 0; i < kOffers; ++i) {
    // An entry below the first item gives a negative offset, which the cast turns into a huge
    // position, so the single size check below rejects both ends.
    const size_t position = static_cast<size_t>(catalogue.itemindex[i] - para::kFirstItem);
    // A skipped offer keeps the texts and icon it had; its count is still written after the loop.
    if (position >= catalogue.list.ItemList.size()) continue;
    const items::ItemDetail& item = catalogue.list.ItemList[position];
    nameTexts[i].SetText(item.itemname);
    effectTexts[i].SetText(item.itemEffectText);
    icons[i].sprite = item.iconImage;
  }
  Show(items::SettingItemSell(*manager->Store(), catalogue.itemindex).ItemCountText);
}

void MediumItemSeller::MediumItemOnPurchase(int offer) {
  if (manager->Store() == nullptr || manager->Content() == nullptr) return;
  const items::PurchaseResult result =
      items::MediumItemOnPurchase(*manager->Store(), manager->Content()->items.itemindex, offer);
  switch (result.outcome) {
    case items::PurchaseOutcome::noPoints:
      manager->Refuse(*noPoints);
      return;
    case items::PurchaseOutcome::capReached:
      manager->Refuse(*full);
      return;
    case items::PurchaseOutcome::bought:
      manager->PlayUp();
      // The home screen's controller is told of the change before the new counts are shown.
      manager->TableChanged();
      Show(result.view.ItemCountText);
      return;
    case items::PurchaseOutcome::noSuchOffer:
      return;
  }
}

void MediumItemSeller::Show(const std::array<std::string, kOffers>& counts) {
  for (size_t i = 0; i < kOffers; ++i) ItemCountText[i].SetText(counts[i]);
}

}  // namespace game
