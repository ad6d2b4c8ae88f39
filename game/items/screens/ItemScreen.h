// The item screen "2Items" as a widget tree: the header with the way back home, the ten item tiles, the
// chosen item's effect, the four student rows, the use button, the daily ad-gift offer and the clothing
// button, the reward panel and the clothing panel. The builder hands every piece to the screen's
// controller, ItemManagers.
#pragma once

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace game {

inline constexpr const char* kItemScreen = "2Items";

void BuildItemScreen(engine::Node& root);
void RegisterItemScreen(engine::Engine& engine);

}  // namespace game
