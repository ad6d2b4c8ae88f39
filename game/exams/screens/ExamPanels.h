// The panels of the exam domain that other screens mount (the quarter report, the student detail panel
// and its grade graph): their controllers, as their layout files name them. Building one of the panels
// registers them first, so a screen of another domain mounts a panel without knowing what it is made of.
#pragma once

#include "engine/scene/Engine.h"

namespace game {

void RegisterExamPanels(engine::Engine& engine);

}  // namespace game
