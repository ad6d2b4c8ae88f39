// The welfare item stall of the home screen (side-menu panel 1, "복지 물품"): the seller's three items,
// each with its icon, name and effect, the count against the item capacity and a buy button that spends
// one research point (game/items/MediumItemSeller.h). Filled each time the side menu opens the panel.
// Owned by the node Build returns.
#pragma once

#include <array>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/ItemCatalogue.h"

namespace game {

class TeacherPointManager;

class MediumItemSeller : public engine::BehaviourOf<MediumItemSeller> {
 public:
  // Widget names (the script runner's interface).
  static constexpr const char* kRootName = "MediumItemSeller";
  static constexpr const char* kBuyButton = "MediumItemOnPurchase";  // :0…2
  static constexpr const char* kCountText = "ItemCountText";         // :0…2
  static constexpr const char* kNameText = "ItemNameText";           // :0…2
  static constexpr const char* kEffectText = "ItemEffectText";       // :0…2
  static constexpr const char* kIcon = "ItemIcon";                   // :0…2

  TeacherPointManager* manager = nullptr;
  std::array<engine::Text*, items::kSellerItemCount> ItemCountText{};
  std::array<engine::Text*, items::kSellerItemCount> nameTexts{};
  std::array<engine::Text*, items::kSellerItemCount> effectTexts{};
  std::array<engine::Image*, items::kSellerItemCount> icons{};

  MediumItemSeller() = default;
  MediumItemSeller(const MediumItemSeller& other);

  void SettingItemSell();
  void MediumItemOnPurchase(int offer);

  static MediumItemSeller& Build(engine::Node& parent, TeacherPointManager& manager);

 private:
  void Show(const std::array<std::string, items::kSellerItemCount>& counts);
};

}  // namespace game
