/*
 * Keeps the prepared birthday present as one preference: making the offer deletes it, choosing a
 * present writes it. Both functions check the position first, so a bad one changes nothing and
 * returns no text.
 */
#include "game/town/Presents.h"

#include "engine/core/Format.h"
#include "game/core/StoredKeys.h"

namespace game::town {

std::optional<std::string> InitilizePresentPanel(engine::Preferences& prefs, int student) {
  if (student < 0 || student >= static_cast<int>(namelist.size())) return std::nullopt;
  keys::Birthday.Delete(prefs);
  return engine::Format(kBirthdayText, namelist[student]);
}

std::optional<std::string> PresentSelect(engine::Preferences& prefs, const TownContent& town, int present) {
  if (present < 0 || present >= kPresentCount) return std::nullopt;
  keys::Birthday.Set(prefs, present);
  return engine::Format(kPresentResultText, town.presents[present].name);
}

}  // namespace game::town
