// The start-up splash: the game's name over the classroom blackboard while the game starts. It moves on
// to the title screen "0Main" as soon as that screen is registered in the build.
#pragma once

#include "engine/scene/Engine.h"

namespace chalkbloom {

void RegisterSplashScreen(engine::Engine& engine);

}  // namespace chalkbloom
