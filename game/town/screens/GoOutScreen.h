// The going-out screen "2Goout", declared in data/town/layouts/go_out.json: the town map with the point
// counter, the three places' buttons and the way home; the shop panel with the open place's background,
// title, clerk line and its sub-panel (the bus ticket, the book shop, the furniture shop); and the presents
// panel over everything. Its controllers are GoOutManager and the panels' LibraryPanelManager,
// SkipShopManager and VisitPresentsManager.
#pragma once

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace game {

inline constexpr const char* kGoOutScreen = "2Goout";

void BuildGoOutScreen(engine::Node& root);
void RegisterGoOutScreen(engine::Engine& engine);

}  // namespace game
