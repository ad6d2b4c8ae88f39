// The title screen "0Main", and the registration of the core screens. The title's widgets and its
// controller, BaseSceneManager, are declared in data/core/layouts/title.json; the builder creates the
// store's carrier (DataStoreObject) first, which the title is home to.
#pragma once

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace game {

// The screen the first-start button opens (the tutorial).
inline constexpr const char* kTutorialScreen = "0Tutorial";

void BuildTitleScreen(engine::Node& root);

// Registers the screens of the core domain, the title "0Main" first so that it is screen 0.
void RegisterCoreScreens(engine::Engine& engine);

}  // namespace game
