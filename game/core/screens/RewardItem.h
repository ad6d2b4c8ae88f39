// The reward slots of the reward panels: an item's icon and its effect text on a small card. `RewardItem`
// is shown when a reward fills it and hidden when the panel clears it (the presents after a bus trip);
// `RewardItempop` is filled first and pops open with its own tween when the panel's sequence says so (the
// monthly package). Owned by the node Build returns.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"

namespace game {

class RewardItem : public engine::BehaviourOf<RewardItem> {
 public:
  static constexpr const char* kIcon = "ItemIcon";
  static constexpr const char* kDesc = "itemDesc";

  // A hidden slot named `name` at `rect` under `parent`.
  static RewardItem& Build(engine::Node& parent, std::string name, const engine::RectTransform& rect);

  engine::Image* ItemIcon = nullptr;
  engine::Text* itemDesc = nullptr;
  engine::Node* itemGameObj = nullptr;

  // Shows the slot with the icon (a path below assets/art) and the text.
  void ItemActive(std::string icon, std::string_view text);
  void ItemInActive();
};

class RewardItempop : public engine::BehaviourOf<RewardItempop> {
 public:
  // A slot named `name` at `rect` under `parent`, closed until it pops.
  static RewardItempop& Build(engine::Node& parent, std::string name, const engine::RectTransform& rect);

  engine::Image* ItemIcon = nullptr;
  engine::Text* itemDesc = nullptr;
  engine::Tween* itemtween = nullptr;

  // Fills the slot with the icon (a path below assets/art) and the text; it stays as it is shown.
  void ItemSetting(std::string icon, std::string_view text);
  // Pops the slot open, or closed again.
  void ItemsPop();
};

}  // namespace game
