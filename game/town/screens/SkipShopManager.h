// The furniture shop's panel of the going-out screen: the classroom skin rented now and the weekends left,
// the extend and return buttons (shown only with a rental) and one rent button per skin, touchable with at
// least 3 research points. The rules are game/items/SkinRental.h (they keep "nowSkin" and "RemainWeek");
// this panel spends what a result asks for through the going-out controller, which also says the seller's
// line and plays the sound. Owned by the node Build returns.
#pragma once

#include <array>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/items/SkinRental.h"

namespace game {

class GoOutManager;

class SkipShopManager : public engine::BehaviourOf<SkipShopManager> {
 public:
  static constexpr const char* kRootName = "SkipShopManager";
  // The rooms the skins dress the class room in, as the shop shows them (skins 0-4).
  static constexpr std::array<const char*, items::kSkinCount> kSkinPictures{
      "classroom/room/background_pink.svg", "classroom/room/background_sky.svg",
      "classroom/room/background_green.svg", "classroom/room/background_red.svg",
      "classroom/room/background_brown.svg"};

  static SkipShopManager& Build(engine::Node& parent, GoOutManager& manager);

  SkipShopManager() = default;
  SkipShopManager(const SkipShopManager& other);

  GoOutManager* goOut = nullptr;
  engine::Text* nowskininfo = nullptr;
  // [0] extend, [1] return.
  std::array<engine::Button*, 2> RentExtendButtons{};
  std::array<engine::Button*, items::kSkinCount> borrowButtons{};

  void SkinPanelPop();
  void RentButtonOnClick(int skin);
  void ExtendButtonOnClick();
  void ReturnButtonOnClick();

  const items::SkinRental& Rental() const { return rental_; }

 private:
  void Show(const items::SkinShopView& view);
  void Apply(const items::SkinShopResult& result);

  items::SkinRental rental_;
};

}  // namespace game
