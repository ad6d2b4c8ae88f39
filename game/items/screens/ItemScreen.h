// The item screen "2Items", declared in data/items/layouts/items.json: the header with the way back home,
// the ten item tiles, the chosen item's effect, the four student rows, the use button, the daily ad-gift
// offer and the clothing button, the reward panel (items/ad_gift) and the clothing panel (items/wardrobe).
// Its controller is ItemManagers.
#pragma once

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace game {

inline constexpr const char* kItemScreen = "2Items";

void BuildItemScreen(engine::Node& root);
void RegisterItemScreen(engine::Engine& engine);

}  // namespace game
