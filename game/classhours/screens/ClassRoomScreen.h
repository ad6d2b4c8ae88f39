// The class room "1ClassRoom": its widgets are declared in data/classhours/layouts/classroom.json (the
// room with the four students, their value inspectors, the top band with the period header and the
// teacher lights, the quest lines, the talk buttons and the pops over the students, the bottom band with
// the start panel, and the notice pops), with the panels it includes beside it. The screen's controller
// is ClassHourManager; the start panel's is ClassStartVelocityQuiz.
//
// The class room's own widget kinds, for its layouts and the exam hall's:
//   "seats"          the room picture and the four students (StudentAniControl::Build)
//   "teacherLights"  the three teacher lights (TeacherSignCotroller::Build)
//   "periodHeader"   the period header card, at its rect (MakeClassPanelItem)
//   "studentQuests"  the student quests: "lines" {"at", "size"} of the quest lines, and "requestButtons"
//                    {"size", "0" … "3"}, the place of each student's request button
#pragma once

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace game {

inline constexpr const char* kClassRoomScreen = "1ClassRoom";

void BuildClassRoomScreen(engine::Node& root);
// The class room's widget kinds and controllers, for the layouts that name them.
void RegisterClassRoomWidgets(engine::Engine& engine);
void RegisterClassRoomScreen(engine::Engine& engine);

}  // namespace game
