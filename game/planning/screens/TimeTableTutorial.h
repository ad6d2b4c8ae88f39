// The tutorial's copy of the timetable editor: the same controller, the same widgets (built by
// TimeTableController declares) and the same rules, on a plan that becomes the first day's plan when the
// lesson ends. Its opening only finds the game-data store, loads the plan and shows the default preview text;
// its editing panels stand open from the start and never animate, so the lesson can point at any part of
// them. Owned by the lesson's editor node; TimeTableTutorialManager drives the lesson on it.
#pragma once

#include "game/planning/screens/TimeTableController.h"

namespace game {

class TimeTableTutorial : public engine::ComponentOf<TimeTableTutorial, TimeTableController> {
 public:
  void Start() override;
  void PanelClosedOpenTween(bool open) override;
};

}  // namespace game
