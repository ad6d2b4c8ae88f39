// The weather of the class room's day. A talk or a mini event whose record says it rains makes the day a
// rainy one (game/core/Weather.h); the day is kept in a preference, so the window stays rainy when the
// teacher leaves the room and comes back on the same day, and is clear again the next day.
#pragma once

#include "engine/storage/Preferences.h"
#include "game/core/Weather.h"

namespace game::roomweather {

// The day number (the quest day count of the calendar) of the last rainy day.

// The weather of day `today`: rain when it is the kept rainy day.
Weather OfDay(const engine::Preferences& prefs, int today);

// A text of weather `weather` was shown on day `today`: a rainy one makes the day rainy. A clear text
// changes nothing, since the rain that another text spoke of does not stop for it.
void Note(engine::Preferences& prefs, int today, Weather weather);

}  // namespace game::roomweather
