// The welfare item stall of the home screen (side-menu panel 1, "복지 물품",
// data/home/layouts/item_stall.json): the seller's three items, each with its icon, name and effect, the
// count against the item capacity and a buy button that spends one research point
// (game/items/MediumItemSeller.h). Filled each time the side menu opens the panel. On the panel's root.
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Presses.h"
#include "engine/ui/Text.h"
#include "game/home/screens/TeacherPointManager.h"
#include "game/items/ItemCatalogue.h"

namespace game {

class MediumItemSeller : public engine::BehaviourOf<MediumItemSeller> {
 public:
  static constexpr size_t kOffers = items::kSellerItemCount;

  engine::Link<TeacherPointManager> manager{links, "^"};
  engine::LinkArray<engine::Text, kOffers> ItemCountText{links, "ItemCountText:{i}"};
  engine::LinkArray<engine::Text, kOffers> nameTexts{links, "ItemNameText:{i}"};
  engine::LinkArray<engine::Text, kOffers> effectTexts{links, "ItemEffectText:{i}"};
  engine::LinkArray<engine::Image, kOffers> icons{links, "ItemIcon:{i}"};

  void SettingItemSell();
  // The stall fills itself each time the side menu opens it.
  void OnEnable() override { SettingItemSell(); }
  void MediumItemOnPurchase(int offer);

 private:
  void Show(const std::array<std::string, kOffers>& counts);

  engine::OnPressEach<MediumItemSeller> buy{links, "MediumItemOnPurchase:{i}", static_cast<int>(kOffers),
                                            &MediumItemSeller::MediumItemOnPurchase};
  engine::Phrase noPoints{links, "noPoints"};
  engine::Phrase full{links, "full"};
};

}  // namespace game
