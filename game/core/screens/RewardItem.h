// The reward slots of the reward panels: an item's icon and its effect text on a small card, declared in
// data/core/layouts/reward_slot.json. `RewardItem` is shown when a reward fills it and hidden when the
// panel clears it (the presents after a bus trip); `RewardItempop` is filled first and pops open with its
// own tween when the panel's sequence says so (the monthly package). A layout places them as the kinds
// "rewardSlot" (write it `"shown": false`: it shows when filled) and "rewardPopSlot" at a fixed rectangle
// ([x, y, w, h]); the icon stays square and keeps its margins at any height. A screen still built in code
// uses Build. The behaviour is on the slot's card.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"

namespace game {

class RewardItem : public engine::BehaviourOf<RewardItem> {
 public:
  static constexpr const char* kIcon = "ItemIcon";
  static constexpr const char* kDesc = "itemDesc";

  // A hidden slot named `name` at `rect` under `parent`.
  static RewardItem& Build(engine::Node& parent, std::string name, const engine::RectTransform& rect);
  // Lets layouts place slots as the kinds "rewardSlot" and "rewardPopSlot".
  static void AddKinds(engine::WidgetKinds& kinds);

  engine::Link<engine::Image> ItemIcon{links, kIcon};
  engine::Link<engine::Text> itemDesc{links, kDesc};
  engine::Link<engine::Node> itemGameObj{links, "."};

  // Shows the slot with the icon (a path below assets/art) and the text.
  void ItemActive(std::string icon, std::string_view text);
  void ItemInActive();
};

class RewardItempop : public engine::BehaviourOf<RewardItempop> {
 public:
  static constexpr float kPopSeconds = 0.25f;

  // A slot named `name` at `rect` under `parent`, closed until it pops.
  static RewardItempop& Build(engine::Node& parent, std::string name, const engine::RectTransform& rect);

  engine::Link<engine::Image> ItemIcon{links, RewardItem::kIcon};
  engine::Link<engine::Text> itemDesc{links, RewardItem::kDesc};
  engine::Link<engine::Tween> itemtween{links, "."};

  // Fills the slot with the icon (a path below assets/art) and the text; it stays as it is shown.
  void ItemSetting(std::string icon, std::string_view text);
  // Pops the slot open, or closed again.
  void ItemsPop();

  void Awake() override;
};

}  // namespace game
