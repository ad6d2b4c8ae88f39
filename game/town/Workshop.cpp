/*
 * Sets the day flag before naming the next screen; the caller loads it.
 */
#include "game/town/Workshop.h"

#include "game/core/StoredKeys.h"

namespace game::town {

std::string_view GoSchoolOnClick(engine::Preferences& prefs) {
  keys::PlusOneDay.Set(prefs, 1);
  return kTimeTableScreen;
}

}  // namespace game::town
