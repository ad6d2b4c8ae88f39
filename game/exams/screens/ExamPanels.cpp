/*
 * Registers the controllers that the exam panel layouts name. QuaterReportManager::Build and
 * SubpanelManager::Build both call it before they build their layout, so it runs again for each
 * panel built.
 */
#include "game/exams/screens/ExamPanels.h"

#include "game/core/screens/MainMenuScenemanager.h"
#include "game/exams/screens/ExamGraphManager.h"
#include "game/exams/screens/QuaterReportManager.h"
#include "game/exams/screens/SubpanelManager.h"

namespace game {

void RegisterExamPanels(engine::Engine& engine) {
  RegisterController<QuaterReportManager>(engine, QuaterReportManager::kRootName);
  RegisterController<SubpanelManager>(engine, SubpanelManager::kRootName);
  RegisterController<ExamGraphManager>(engine, ExamGraphManager::kRootName);
  RegisterController<LineManager>(engine, "LineManager");
}

}  // namespace game
