// The choice of the talk event's student in a talk-event week when more than one student qualifies: one
// button per student (hidden unless the student qualifies), a highlight on the selected one and a
// confirm button. The teacher-quest controller builds the panel over the screen, shows the qualifying
// students' buttons and binds the confirm button. Owned by the panel's node (tagged "Respawn", which the
// controller hides once the choice is made).
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameData.h"

namespace game {

class TalkEventSettingPanel : public engine::ComponentOf<TalkEventSettingPanel> {
 public:
  static constexpr const char* kTag = "Respawn";
  static constexpr const char* kConfirmName = "TalkEventFinishOnClick";

  engine::Button* ConfirmButton = nullptr;
  std::array<engine::Button*, kStudentCount> StudentSelect{};
  std::array<engine::Image*, kStudentCount> SelectImage{};
  // -1 until a student is selected.
  int studentindex = -1;

  // Selects student s: only that student's highlight is shown.
  void StudentSelectOnclick(int s);

  // Builds the panel under `parent` (a dimmed backdrop with a card): the four student buttons
  // "StudentSelectOnclick:s", hidden, each bound to StudentSelectOnclick(s), their highlights, and the
  // confirm button "TalkEventFinishOnClick" with no handler of its own.
  static TalkEventSettingPanel& Build(engine::Node& parent);
};

}  // namespace game
