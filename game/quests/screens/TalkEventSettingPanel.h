// The choice of the talk event's student in a talk-event week when more than one student qualifies: one
// button per student (hidden unless the student qualifies), a highlight on the selected one and a
// confirm button. The teacher-quest controller builds the panel over the screen, shows the qualifying
// students' buttons and binds the confirm button. Owned by the panel's node (tagged "Respawn", which the
// controller hides once the choice is made); its widgets are in data/quests/layouts/talk_event.json.
#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Links.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Presses.h"
#include "game/core/GameData.h"

namespace game {

class TalkEventSettingPanel : public engine::ComponentOf<TalkEventSettingPanel> {
 public:
  static constexpr const char* kTag = "Respawn";
  static constexpr const char* kConfirmName = "TalkEventFinishOnClick";

  engine::Link<engine::Button> ConfirmButton{links, kConfirmName};
  engine::LinkArray<engine::Button, kStudentCount> StudentSelect{links, "StudentSelectOnclick:{i}"};
  engine::LinkArray<engine::Image, kStudentCount> SelectImage{links, "SelectImage:{i}"};
  // -1 until a student is selected.
  int studentindex = -1;

  // Selects student s: only that student's highlight is shown.
  void StudentSelectOnclick(int s);

  // Builds the panel under `parent`: the four student buttons "StudentSelectOnclick:s", hidden, each
  // bound to StudentSelectOnclick(s), their highlights, and the confirm button "TalkEventFinishOnClick"
  // with no handler of its own.
  static TalkEventSettingPanel& Build(engine::Node& parent);

 private:
  engine::OnPressEach<TalkEventSettingPanel> select{links, "StudentSelectOnclick:{i}", kStudentCount,
                                                    &TalkEventSettingPanel::StudentSelectOnclick};
};

}  // namespace game
