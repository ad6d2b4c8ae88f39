/*
 * Puts the tutorial together from two layouts, the second mounted inside a node of the first, and
 * registers with the engine the controllers and the screen's builder.
 */
#include "game/planning/screens/TutorialScreen.h"

#include "engine/ui/Layout.h"
#include "game/core/screens/MainMenuScenemanager.h"
#include "game/core/screens/TitleScreen.h"
#include "game/planning/screens/ChatBoxController.h"
#include "game/planning/screens/StudentIntroduceMamager.h"
#include "game/planning/screens/TimeTableScreen.h"
#include "game/planning/screens/TimeTableTutorial.h"
#include "game/planning/screens/TimeTableTutorialManager.h"
#include "game/planning/screens/TutorialGuide.h"

namespace game {

void BuildTutorialScreen(engine::Node& root) {
  // This layout has to come first and has to bring a node named "TimeTableTutorial": the result of
  // Find below is dereferenced at once.
  engine::BuildLayout(root, "planning/tutorial");
  // The lesson's editor copy is the timetable screen's editor.
  engine::BuildLayout(*root.Find("TimeTableTutorial"), "planning/timetable_editor");
}

void RegisterTutorialScreen(engine::Engine& engine) {
  // The nested editor layout is shared with the timetable screen, so its registration is shared
  // too.
  RegisterTimeTableEditor(engine);
  RegisterController<TutorialGuide>(engine, "TutorialGuide");
  RegisterController<TimeTableTutorial>(engine, "TimeTableTutorial");
  RegisterController<TimeTableTutorialManager>(engine, "TimeTableTutorialManager");
  RegisterController<StudentIntroduceMamager>(engine, "StudentIntroduceMamager");
  RegisterController<ChatBoxController>(engine, "ChatBoxController");
  RegisterScreen(engine, kTutorialScreen, BuildTutorialScreen);
}

}  // namespace game
