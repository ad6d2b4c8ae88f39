#include "game/planning/screens/TimeTableScreen.h"

#include "engine/ui/Widgets.h"
#include "game/content/GameContent.h"
#include "game/core/screens/HouseStyle.h"
#include "game/core/screens/MainMenuScenemanager.h"
#include "game/planning/screens/EnterRoomManager.h"
#include "game/planning/screens/TimeTableController.h"
#include "game/planning/screens/TimeTableEditorView.h"
#include "game/quests/screens/CurrentQuestSimpleShowing.h"

namespace game {

void BuildTimeTableScreen(engine::Node& root) {
  engine::MakeImage(root, "Background", engine::RectTransform::Fill(), "timetable/backdrop.svg");
  TimeTableController& controller = root.AddComponent<TimeTableController>();
  controller.questLines =
      &CurrentQuestSimpleShowing::Build(root, engine::RectTransform::At(20, 140, 680, 190));
  // The catalogue supplies the class buttons' looks; without content there is no editor to build, and the
  // controller sends the player back to the first screen when it starts.
  house::Label(root, "PlanNotice", engine::RectTransform::At(40, 916, 640, 70),
               "시간표를 모두 채우고 편집을 마치면\n아래에서 오늘의 장소로 갈 수 있어요", 22, house::kQuiet,
               {.lineSpacing = 1});
  if (const auto* content = root.GetEngine().Service<GameContent>()) {
    BuildTimeTableEditorView(root, controller, content->classes);
  }
  // The hub comes last so that its header, room button and blocking panel lie over the editor.
  controller.hub = &EnterRoomManager::Build(root);
}

void RegisterTimeTableScreen(engine::Engine& engine) {
  RegisterScreen(engine, kTimeTableScreen, BuildTimeTableScreen);
}

}  // namespace game
