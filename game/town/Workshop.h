// The home screen's go-to-school button (WorkshopController's rules): its text, and the end of the weekend
// it stands for — the day is marked as played out so the timetable screen advances the calendar when it
// opens. The home screen calls these and loads the screen returned.
#pragma once

#include <string_view>

#include "engine/storage/Preferences.h"

namespace game::town {

inline constexpr std::string_view kWorkshopText = "학교출근";
inline constexpr std::string_view kTimeTableScreen = "1TimeTable";

// WorkshopUpdate(true): the button's text.
inline std::string_view WorkshopUpdate() { return kWorkshopText; }

// GoSchoolOnClick: "PlusOneDay" = 1; gives the screen to load.
std::string_view GoSchoolOnClick(engine::Preferences& prefs);

}  // namespace game::town
