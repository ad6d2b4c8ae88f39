// The timetable screen "1TimeTable" as a widget tree: the hub's header and room button, the quest lines,
// the timetable editor and its controller, and the registration of the screen.
#pragma once

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace game {

inline constexpr const char* kTimeTableScreen = "1TimeTable";

void BuildTimeTableScreen(engine::Node& root);
void RegisterTimeTableScreen(engine::Engine& engine);

}  // namespace game
