// The presents-from-home panel of the going-out screen (its widgets in data/town/layouts/go_out.json):
// after the bus trip it fades in over the town with the three items the teacher brought back, one per
// reward slot, and its button goes on to the timetable screen (the trip has let the week pass).
// GoOutManager fills it; on the node "VisitPresentsManager", whose tween fades the dimmed backdrop.
#pragma once

#include <array>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/ui/Image.h"
#include "engine/ui/Presses.h"
#include "engine/ui/Tween.h"
#include "game/core/screens/RewardItem.h"
#include "game/items/ItemCatalogue.h"
#include "game/town/GoOut.h"

namespace game {

class VisitPresentsManager : public engine::BehaviourOf<VisitPresentsManager> {
 public:
  engine::LinkArray<RewardItem, town::kPresentsFromHome> items{links, "items:{i}"};
  engine::Link<engine::Tween> fadeTween{links, "."};

  // Fills the slots with the trip's items (catalogue positions) and fades the panel in.
  void ShowPresents(const std::array<int, town::kPresentsFromHome>& presents,
                    const items::ItemDetailList& catalogue);
  // Toggles the fade tween.
  void GoHomePop();
  // The panel's button: touch sound, then the timetable screen.
  void MovingSceneOnClick();

  void Awake() override;

 private:
  engine::Link<engine::Image> backdrop{links, "Backdrop"};
  engine::OnPress<VisitPresentsManager> onward{links, "MovingSceneOnClick",
                                               &VisitPresentsManager::MovingSceneOnClick};
};

}  // namespace game
