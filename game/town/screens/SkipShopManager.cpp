/*
 * Shows the skin rental and carries out what the rental rules return. A press handler passes the
 * preferences and the current points to its rule; Apply then plays the sound, spends the points,
 * says the seller's line and redraws. Prices and touchability come from the rules, so none are
 * worked out here.
 */
#include "game/town/screens/SkipShopManager.h"

#include "game/core/DataManager.h"
#include "game/town/screens/GoOutManager.h"

namespace game {

void SkipShopManager::Awake() {
  for (size_t k = 0; k < skinNames.size(); ++k) skinNames[k].SetText(items::skinnamelist[k]);
}

void SkipShopManager::Show(const items::SkinShopView& view) {
  nowskininfo->SetText(view.nowskininfo);
  // Extend and return disappear as whole nodes, while the rent buttons stay visible and only stop
  // taking presses.
  for (engine::Button* button : RentExtendButtons) button->GetNode().SetActive(view.RentExtendButtonsShown);
  for (engine::Button* button : borrowButtons) button->SetInteractable(view.borrowButtonsTouchable);
}

void SkipShopManager::SkinPanelPop() {
  DataManager* store = goOut->Store();
  if (store == nullptr) return;
  // Read again at each opening, so the panel starts from the stored rental and not from the copy
  // of the last result.
  rental_ = items::ReadSkinRental(store->Prefs());
  Show(items::ShowSkinShop(rental_, goOut->TeacherPoints()));
}

void SkipShopManager::Apply(const items::SkinShopResult& result) {
  switch (result.sound) {
    case items::ShopSound::fail:
      goOut->PlayNegative();
      break;
    case items::ShopSound::up:
      goOut->PlayRise();
      break;
    case items::ShopSound::touch:
      goOut->touchsoundplay();
      break;
  }
  // A result that costs nothing skips the call, and with it a save of the table.
  if (result.pointsToSpend > 0) goOut->UseTeahcerPoints(result.pointsToSpend);
  if (!result.sellerText.empty()) goOut->SellerSays(result.sellerText);
  rental_ = result.rental;
  Show(result.view);
}

void SkipShopManager::RentButtonOnClick(int skin) {
  if (DataManager* store = goOut->Store())
    Apply(items::RentButtonOnClick(store->Prefs(), goOut->TeacherPoints(), skin));
}

void SkipShopManager::ExtendButtonOnClick() {
  if (DataManager* store = goOut->Store())
    Apply(items::ExtendButtonOnClick(store->Prefs(), goOut->TeacherPoints()));
}

void SkipShopManager::ReturnButtonOnClick() {
  if (DataManager* store = goOut->Store())
    Apply(items::ReturnButtonOnClick(store->Prefs(), goOut->TeacherPoints()));
}

}  // namespace game
