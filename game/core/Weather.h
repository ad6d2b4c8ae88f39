// The weather of a school day as the class room's window shows it. There is no weather of its own in the
// calendar: a talk or a mini event whose words say that it is raining today carries "weather": "rain" in
// its record (data/classhours/talks.json, data/events/minievents.json), and once such a text was shown
// the day is a rainy one; every other day is clear.
#pragma once

#include <array>
#include <string_view>

namespace game {

enum class Weather { clear = 0, rain = 1 };

// The names of the records' "weather" field, in enumeration order.
inline constexpr std::array<std::string_view, 2> kWeatherNames{"clear", "rain"};

}  // namespace game
