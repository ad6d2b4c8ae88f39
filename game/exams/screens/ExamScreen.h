// The exam hall "1Exam" as a widget tree: the room with the four students at their desks (the class
// room's StudentAniControl, without the class room's skin), the top band with the period header and the
// teacher lights, the exam's title, the bottom band with the start button, the exam message card, the
// grade panel with the grade report, the final exam's farewell panels and the white fade to the ending.
// The builder hands every piece to the screen's controller, ExamManager.
#pragma once

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace game {

inline constexpr const char* kExamScreen = "1Exam";

void BuildExamScreen(engine::Node& root);
void RegisterExamScreen(engine::Engine& engine);

}  // namespace game
