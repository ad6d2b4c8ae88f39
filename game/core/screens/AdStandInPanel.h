// The game's look of the local ad service's panel (the stand-in for a rewarded video on a desktop or
// headless run): the pop-up card of the game on the dimmed canvas, a title, a small chalkboard screen,
// the countdown, a note on the reward and the house's buttons. The session sets it on its
// LocalAdService; the service keeps the countdown, the names and the one close that ends the show.
// Declared in data/core/layouts/ad_stand_in.json.
#pragma once

#include "engine/scene/Node.h"
#include "engine/services/LocalAdService.h"

namespace game {

engine::LocalAdService::PanelParts BuildAdStandInPanel(engine::Node& panel);

}  // namespace game
