// The furniture shop's panel of the going-out screen (its widgets in data/town/layouts/go_out.json): the
// classroom skin rented now and the weekends left, the extend and return buttons (shown only with a
// rental) and one rent button per skin, touchable with at least 3 research points. The rules are
// game/items/SkinRental.h (they keep "nowSkin" and "RemainWeek"); this panel spends what a result asks for
// through the going-out controller, which also says the seller's line and plays the sound. On the node
// "SkipShopManager".
#pragma once

#include <array>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/ui/Button.h"
#include "engine/ui/Presses.h"
#include "engine/ui/Text.h"
#include "game/items/SkinRental.h"

namespace game {

class GoOutManager;

class SkipShopManager : public engine::BehaviourOf<SkipShopManager> {
 public:
  engine::Link<GoOutManager> goOut{links, "^"};
  engine::Link<engine::Text> nowskininfo{links, "nowskininfo"};
  // [0] extend, [1] return.
  engine::LinkArray<engine::Button, 2> RentExtendButtons{
      links, std::array<std::string, 2>{"ExtendButtonOnClick", "ReturnButtonOnClick"}};
  engine::LinkArray<engine::Button, items::kSkinCount> borrowButtons{links, "RentButtonOnClick:{i}"};

  void SkinPanelPop();
  void RentButtonOnClick(int skin);
  void ExtendButtonOnClick();
  void ReturnButtonOnClick();

  const items::SkinRental& Rental() const { return rental_; }

  void Awake() override;

 private:
  void Show(const items::SkinShopView& view);
  void Apply(const items::SkinShopResult& result);

  engine::LinkArray<engine::Text, items::kSkinCount> skinNames{links, "SkinRow:{i}/SkinName"};
  engine::OnPressEach<SkipShopManager> rent{links, "RentButtonOnClick:{i}", items::kSkinCount,
                                            &SkipShopManager::RentButtonOnClick};
  engine::OnPress<SkipShopManager> extend{links, "ExtendButtonOnClick",
                                          &SkipShopManager::ExtendButtonOnClick};
  engine::OnPress<SkipShopManager> giveBack{links, "ReturnButtonOnClick",
                                            &SkipShopManager::ReturnButtonOnClick};

  items::SkinRental rental_;
};

}  // namespace game
