// The presents-from-home panel of the going-out screen: after the bus trip it fades in over the town with
// the three items the teacher brought back, one per reward slot, and its button goes on to the timetable
// screen (the trip has let the week pass). GoOutManager fills it; owned by the node Build returns.
#pragma once

#include <array>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/ui/Tween.h"
#include "game/items/ItemCatalogue.h"
#include "game/town/GoOut.h"

namespace game {

class RewardItem;

class VisitPresentsManager : public engine::BehaviourOf<VisitPresentsManager> {
 public:
  static constexpr const char* kRootName = "VisitPresentsManager";
  static constexpr const char* kTitle = "고향에 다녀왔습니다";
  static constexpr const char* kNote = "부모님이 챙겨주신 선물입니다.\n푹 쉬고 다음 주에 출근합니다.";

  static VisitPresentsManager& Build(engine::Node& parent);

  std::array<RewardItem*, town::kPresentsFromHome> items{};
  engine::Tween* fadeTween = nullptr;

  // Fills the slots with the trip's items (catalogue positions) and fades the panel in.
  void ShowPresents(const std::array<int, town::kPresentsFromHome>& presents, const items::ItemDetailList& catalogue);
  // Toggles the fade tween.
  void GoHomePop();
  // The panel's button: touch sound, then the timetable screen.
  void MovingSceneOnClick();
};

}  // namespace game
