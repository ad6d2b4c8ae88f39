// The exam hall "1Exam": its widgets are declared in data/exams/layouts/exam_hall.json — the room with the
// four students at their desks (the class room's seats, without the class room's skin), the top band with
// the period header and the teacher lights, the exam's title, the bottom band with the start button, the
// exam message card, the grade panel (exams/grade_report), the final exam's farewell panels
// (exams/final_exam_panels) and the white fade to the ending. The screen's controller is ExamManager.
#pragma once

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace game {

inline constexpr const char* kExamScreen = "1Exam";

void BuildExamScreen(engine::Node& root);
void RegisterExamScreen(engine::Engine& engine);

}  // namespace game
