// The title screen "0Main" as a widget tree, and the registration of the core screens. The builder lays
// out the title (backdrop, blackboard, the students, the four button groups, the give-up offer, the
// back-up reminder, the data-wipe panel and the hidden maintenance window), creates the store's carrier
// (DataStoreObject) and hands every widget to the screen's controller, BaseSceneManager.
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
