// The class room "1ClassRoom" as a widget tree: the room with the four students, their value inspectors,
// the top band (period header and teacher lights) and the quest lines, the talk buttons and the pops over
// the students, the bottom band with the start panel, and the notice pops. The builder hands every piece
// to the screen's controller, ClassHourManager, and the start panel's widgets to ClassStartVelocityQuiz.
#pragma once

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace game {

inline constexpr const char* kClassRoomScreen = "1ClassRoom";

void BuildClassRoomScreen(engine::Node& root);
void RegisterClassRoomScreen(engine::Engine& engine);

}  // namespace game
