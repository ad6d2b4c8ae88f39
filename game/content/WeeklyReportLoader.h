// Reads the weekly report's phrase pieces (data/home/weekly_report.json, described in docs/data-format.md)
// into a game::home::WeeklyMentionPieces, strictly: exactly the seven pieces the mentions are built from,
// each a one-line text without the teacher-name letter. Nothing here throws; the caller owns the result.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/home/WeeklyReport.h"

namespace game {

// Where the pieces are kept, below the installation's root.
inline constexpr std::string_view kWeeklyReportFile = "data/home/weekly_report.json";

// The pieces, or every problem found ("file: tolerantMentions[3]: …"). When there is any problem the
// pieces are left empty.
struct WeeklyReportLoadResult {
  home::WeeklyMentionPieces pieces;
  std::vector<std::string> errors;

  bool Ok() const { return errors.empty(); }
};

WeeklyReportLoadResult ParseWeeklyReportPieces(std::string_view jsonText, std::string_view fileName);
WeeklyReportLoadResult LoadWeeklyReportPieces(const std::filesystem::path& file);

}  // namespace game
