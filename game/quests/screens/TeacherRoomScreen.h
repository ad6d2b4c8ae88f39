// The staff meeting screen "1TeacherRoom" as a widget tree: the staff room's backdrop, the date, the
// briefing chat as a phone messenger with its speed button, the policy panel, the move-on button and the
// grade pop-up (request and result panels over a dimmed backdrop), declared in
// data/quests/layouts/teacher_room.json. Its controller, TeacherQuestManager, builds the talk-event panel
// (data/quests/layouts/talk_event.json) itself when it is needed.
#pragma once

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace game {

inline constexpr const char* kTeacherRoomScreen = "1TeacherRoom";

void BuildTeacherRoomScreen(engine::Node& root);
void RegisterTeacherRoomScreen(engine::Engine& engine);

}  // namespace game
