#include "game/planning/screens/TimeTableTutorial.h"

namespace game {

void TimeTableTutorial::Start() {
  if (!FindStore()) return;
  LoadTimeTable();
  description->SettingUpValues(codeasset, *datamanager);
  description->DefaultText();
  // Editing is open for the whole lesson: the panels stand in place, and the plan card sits above them
  // where the timetable screen lifts it while editing.
  editmode = true;
  editPanels->SetActive(true);
  planCard->rect.position.y -= kPlanRise;
  selectionFrame->SetActive(true);
  ShowSelection();
}

void TimeTableTutorial::PanelClosedOpenTween(bool open) {
  // The lesson's panels never move.
  (void)open;
}

}  // namespace game
