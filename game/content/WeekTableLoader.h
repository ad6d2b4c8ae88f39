// Reads the authored table of the 96 school weeks (data/quests/weeks.json, described in
// docs/data-format.md) into a game::PeriodList, strictly. Besides the common field rules it checks what
// the rest of the calendar leans on: exactly 96 weeks in index order, known kinds, exam weeks exactly
// where the hub's exam countdown reaches its D-day, no week that passes at once (an event week or the
// week without classes) over a day the hub must see, no talk-event week before the first exam, and no
// quiz festival in a quarter without a quiz subject. Nothing here throws; the caller owns the result.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/quests/WeekTable.h"

namespace game {

// Where the table is kept, below the installation's root.
inline constexpr std::string_view kWeekTableFile = "data/quests/weeks.json";

// The table, or every problem found ("file: periodlist[7]: periodType: what is wrong"). When there is
// any problem the table is left empty, so a half-valid file is never played.
struct WeekTableLoadResult {
  PeriodList table;
  std::vector<std::string> errors;

  bool Ok() const { return errors.empty(); }
};

WeekTableLoadResult ParseWeekTable(std::string_view jsonText, std::string_view fileName);
WeekTableLoadResult LoadWeekTable(const std::filesystem::path& file);

}  // namespace game
