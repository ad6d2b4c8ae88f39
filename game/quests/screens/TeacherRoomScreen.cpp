/*
 * Registers the staff meeting screen with the engine: six controllers under their string names,
 * then the screen's own name with the function that builds its widget tree from the layout
 * "quests/teacher_room". The strings are the link to the data, so renaming one here means renaming
 * it wherever a layout uses it.
 */
#include "game/quests/screens/TeacherRoomScreen.h"

#include "engine/ui/Layout.h"
#include "game/core/screens/MainMenuScenemanager.h"
#include "game/endings/screens/MessageInfo.h"
#include "game/quests/screens/GradeQuestPopManager.h"
#include "game/quests/screens/TalkEventSettingPanel.h"
#include "game/quests/screens/TeacherChatControl.h"
#include "game/quests/screens/TeacherQuestManager.h"

namespace game {

void BuildTeacherRoomScreen(engine::Node& root) { engine::BuildLayout(root, "quests/teacher_room"); }

void RegisterTeacherRoomScreen(engine::Engine& engine) {
  // Without a widget-kind service the extra kind is skipped, while the controllers and the screen
  // are still registered.
  if (auto* kinds = engine.Service<engine::WidgetKinds>()) MessageInfo::AddKind(*kinds);
  RegisterController<TeacherQuestManager>(engine, "TeacherQuestManager");
  RegisterController<TeacherChatControl>(engine, "TeacherChatControl");
  RegisterController<GradeQuestPopManager>(engine, "GradeQuestPopManager");
  RegisterController<StudentGradeQuestItemSetting>(engine, "StudentGradeQuestItemSetting");
  RegisterController<GradeQuestRewardItems>(engine, "GradeQuestRewardItems");
  RegisterController<TalkEventSettingPanel>(engine, "TalkEventSettingPanel");
  RegisterScreen(engine, kTeacherRoomScreen, BuildTeacherRoomScreen);
}

}  // namespace game
