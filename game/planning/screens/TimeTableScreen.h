// The timetable screen "1TimeTable" as a widget tree: the hub's header and room button, the quest lines,
// the timetable editor and its controller, and the registration of the screen.
#pragma once

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace game {

inline constexpr const char* kTimeTableScreen = "1TimeTable";

void BuildTimeTableScreen(engine::Node& root);
// Registers the timetable editor's kinds ("classCell", "previewLine") and its preview's controller, for
// the screens that build the editor (planning/timetable_editor).
void RegisterTimeTableEditor(engine::Engine& engine);
void RegisterTimeTableScreen(engine::Engine& engine);

}  // namespace game
