// The panels of the events domain that other screens mount (the class room's mini-event panel, the hub's
// life-guidance talk and the colleague's snack offer): their controllers, as their layout files name them.
// Building one of the panels registers them first, so a screen of another domain mounts a panel without
// knowing what it is made of.
#pragma once

#include "engine/scene/Engine.h"

namespace game {

void RegisterEventPanels(engine::Engine& engine);

}  // namespace game
