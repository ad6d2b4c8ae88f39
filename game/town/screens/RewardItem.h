// One reward slot of a reward panel: an item's icon and its effect text on a small card, shown when a
// reward fills it and hidden when the panel clears it. The presents panel of the going-out screen holds
// three of them; any reward panel may build more. Owned by the node Build returns.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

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

}  // namespace game
