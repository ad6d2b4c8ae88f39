// The birthday-present panel of the home screen (data/home/layouts/present_select.json): the offer before
// a student's birthday, four present buttons and two finish buttons (declining before a choice, "확인"
// after it). A present's press keeps the choice in the preference "Birthday" (game/town/Presents.h) and
// shows the result; the home screen's controller adds its own handlers to the same buttons, which spend
// the point once. On the panel's root; hidden until the arrival opens it.
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Presses.h"
#include "engine/ui/Text.h"

namespace game {

class PresentSelectManager : public engine::BehaviourOf<PresentSelectManager> {
 public:
  static constexpr int kPresentCount = 4;

  engine::LinkArray<engine::Button, kPresentCount> PresentButtons{links, "PresentSelect:{i}"};
  // 0 declines the offer, 1 closes the panel after a choice.
  engine::LinkArray<engine::Button, 2> finishButtons{links, "finishButtons:{i}"};
  engine::Link<engine::Text> birthdaytext{links, "birthdaytext"};
  engine::Link<engine::Text> resulttext{links, "resulttext"};
  engine::Link<engine::Node> Resultobj{links, "Resultobj"};

  // Shows the panel for the student whose birthday is next week; forgets an earlier choice.
  void InitilizePresentPanel(int student);
  // A present's press: the choice kept and shown.
  void PresentSelect(int present);
  // A finish button's press: the panel closes.
  void Finish();

 private:
  void FinishPressed(int) { Finish(); }

  engine::OnPressEach<PresentSelectManager> choose{links, "PresentSelect:{i}", kPresentCount,
                                                   &PresentSelectManager::PresentSelect};
  engine::OnPressEach<PresentSelectManager> finish{links, "finishButtons:{i}", 2,
                                                   &PresentSelectManager::FinishPressed};
};

}  // namespace game
