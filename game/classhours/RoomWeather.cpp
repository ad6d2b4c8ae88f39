/*
 * Remembers one rainy day number and compares it with today, so a new day needs no reset.
 */
#include "game/classhours/RoomWeather.h"

#include "game/core/StoredKeys.h"

namespace game::roomweather {

Weather OfDay(const engine::Preferences& prefs, int today) {
  return keys::RainDay.Find(prefs) == today ? Weather::rain : Weather::clear;
}

void Note(engine::Preferences& prefs, int today, Weather weather) {
  if (weather == Weather::rain) keys::RainDay.Set(prefs, today);
}

}  // namespace game::roomweather
