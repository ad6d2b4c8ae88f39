/*
 * Assembles the timetable screen from two layouts, the quest lines and the hub, and registers the
 * widget kinds and controllers. The editor's registrations form a function of their own, which the
 * registration of the whole screen calls first.
 */
#include "game/planning/screens/TimeTableScreen.h"

#include "engine/ui/Layout.h"
#include "game/core/screens/MainMenuScenemanager.h"
#include "game/planning/screens/ClassPanelItemSetting.h"
#include "game/planning/screens/DescriptionController.h"
#include "game/planning/screens/EnterRoomManager.h"
#include "game/planning/screens/TimeTableController.h"
#include "game/quests/screens/CurrentQuestSimpleShowing.h"

namespace game {

void BuildTimeTableScreen(engine::Node& root) {
  // This layout precedes the quest lines because the "QuestLines" node is looked up and filled
  // straight after it.
  engine::BuildLayout(root, "planning/timetable");
  CurrentQuestSimpleShowing::Build(*root.Find("QuestLines"), engine::RectTransform::Fill());
  engine::BuildLayout(root, "planning/timetable_editor");
  // The hub comes last so that its header, room button and blocking panel lie over the editor.
  EnterRoomManager::Build(root);
}

void RegisterTimeTableEditor(engine::Engine& engine) {
  // Without a widget-kind service the two kinds are skipped, while the preview's controller is
  // still registered.
  if (auto* kinds = engine.Service<engine::WidgetKinds>()) {
    AddClassCellKind(*kinds);
    AddPreviewLineKind(*kinds);
  }
  RegisterController<DescriptionController>(engine, "DescriptionController");
}

void RegisterTimeTableScreen(engine::Engine& engine) {
  RegisterTimeTableEditor(engine);
  RegisterController<TimeTableController>(engine, "TimeTableController");
  EnterRoomManager::Register(engine);
  RegisterScreen(engine, kTimeTableScreen, BuildTimeTableScreen);
}

}  // namespace game
