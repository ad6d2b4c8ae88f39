// The home screen "1Home" (data/home/layouts/home.json): the room, the date band with the point counter,
// the explanation banner, the weekly report's button, the weekend side menu with its four panels (the
// teacher levels, the item stall, the student-and-teacher panel, the exam forecast), the bar at its foot
// with the items, going-out and go-to-school buttons, and the arrival's pop-ups (the quarter report, the
// monthly package, the birthday offer). The screen's controller is TeacherPointManager.
#pragma once

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace game {

inline constexpr const char* kHomeScreen = "1Home";

void BuildHomeScreen(engine::Node& root);
void RegisterHomeScreen(engine::Engine& engine);

}  // namespace game
