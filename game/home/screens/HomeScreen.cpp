/*
 * Makes the home screen and what its layouts refer to known to the engine, then builds the screen
 * from layout data. Registration adds the widget kinds, the controllers and last the screen with
 * its build function; that function only hands the root to the layout builder.
 */
#include "game/home/screens/HomeScreen.h"

#include "engine/ui/Layout.h"
#include "game/core/screens/MainMenuScenemanager.h"
#include "game/core/screens/StudentParaLineSetting.h"
#include "game/home/screens/ExamPreTestPanel.h"
#include "game/home/screens/HomeKinds.h"
#include "game/home/screens/MediumItemSeller.h"
#include "game/home/screens/PointUpgradeController.h"
#include "game/home/screens/PresentSelectManager.h"
#include "game/home/screens/SideMenuControl.h"
#include "game/home/screens/StudentsPanelCotrol.h"
#include "game/home/screens/TeacherPointManager.h"
#include "game/home/screens/WeeklyItemsControl.h"

namespace game {

void BuildHomeScreen(engine::Node& root) { engine::BuildLayout(root, "home/home"); }

void RegisterHomeScreen(engine::Engine& engine) {
  // What the home screen's layouts name: its kinds and its controllers.
  if (auto* kinds = engine.Service<engine::WidgetKinds>()) AddHomeKinds(*kinds);
  // The string, not the class name, is what a layout is matched against, so a changed string needs
  // the same change in the layouts.
  RegisterController<TeacherPointManager>(engine, "TeacherPointManager");
  RegisterController<SideMenuControl>(engine, "SideMenuControl");
  RegisterController<PointUpgradeController>(engine, "PointUpgradeController");
  RegisterController<MediumItemSeller>(engine, "MediumItemSeller");
  RegisterController<StudentsPanelCotrol>(engine, "StudentsPanelCotrol");
  RegisterController<ExamPreTestPanel>(engine, "ExamPreTestPanel");
  RegisterController<WeeklyItemsControl>(engine, "WeeklyItemsControl");
  RegisterController<PresentSelectManager>(engine, "PresentSelectManager");
  RegisterController<StudentParaLineSetting>(engine, "StudentParaLineSetting");
  // The build function is passed, not called: no node is created during registration.
  RegisterScreen(engine, kHomeScreen, BuildHomeScreen);
}

}  // namespace game
