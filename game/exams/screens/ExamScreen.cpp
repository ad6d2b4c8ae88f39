#include "game/exams/screens/ExamScreen.h"

#include "engine/ui/Layout.h"
#include "game/classhours/screens/ClassRoomScreen.h"
#include "game/core/screens/MainMenuScenemanager.h"
#include "game/exams/screens/ExamManager.h"
#include "game/exams/screens/FinalExamPanels.h"
#include "game/exams/screens/GradeReportElement.h"

namespace game {

void BuildExamScreen(engine::Node& root) { engine::BuildLayout(root, "exams/exam_hall"); }

void RegisterExamScreen(engine::Engine& engine) {
  // The hall seats the class room's students under its teacher lights and period header.
  RegisterClassRoomWidgets(engine);
  RegisterController<ExamManager>(engine, "ExamManager");
  RegisterController<GradeReportElement>(engine, "GradeReportElement");
  RegisterController<FinalExamPanels>(engine, "FinalExamPanels");
  RegisterScreen(engine, kExamScreen, BuildExamScreen);
}

}  // namespace game
