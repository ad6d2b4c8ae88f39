#include "game/classhours/RoomWeather.h"

namespace game::roomweather {

Weather OfDay(const engine::Preferences& prefs, int today) {
  return prefs.HasKey(kRainDayKey) && prefs.GetInt(kRainDayKey) == today ? Weather::rain : Weather::clear;
}

void Note(engine::Preferences& prefs, int today, Weather weather) {
  if (weather == Weather::rain) prefs.SetInt(kRainDayKey, today);
}

}  // namespace game::roomweather
