/*
 * Flags the day as finished and names the next screen.
 */
#include "game/town/Workshop.h"

namespace game::town {

std::string_view GoSchoolOnClick(engine::Preferences& prefs) {
  prefs.SetInt(kPlusOneDayKey, 1);
  return kTimeTableScreen;
}

}  // namespace game::town
