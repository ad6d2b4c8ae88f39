// The going-out screen "2Goout" as a widget tree: the town map with the point counter, the three places'
// buttons and the way home; the shop panel with the open place's background, title, clerk line and its
// sub-panel (the bus ticket, the book shop, the furniture shop); and the presents panel over everything.
// The builder hands every piece to the screen's controller, GoOutManager.
#pragma once

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace game {

inline constexpr const char* kGoOutScreen = "2Goout";

void BuildGoOutScreen(engine::Node& root);
void RegisterGoOutScreen(engine::Engine& engine);

}  // namespace game
