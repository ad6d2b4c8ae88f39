/*
 * Turns the JSON list of mention phrases into the weekly report's pieces, gathering problems
 * instead of stopping at the first bad phrase. Loading from a path and parsing from text share one
 * set of checks, because the loader is given the parser, which in turn supplies ReadPieces for the
 * list itself.
 */
#include "game/content/WeeklyReportLoader.h"

#include <nlohmann/json.hpp>

#include "game/content/StrictJson.h"

namespace game {
namespace {

using content::Report;
using nlohmann::json;

constexpr std::string_view kListField = "tolerantMentions";

void ReadPieces(const json& list, Report& report, WeeklyReportLoadResult& result) {
  // Position alone decides which piece a text becomes, so a list of another length is refused
  // whole.
  if (list.size() != home::kMentionPieceCount) {
    report.Add("", kListField,
               "holds " + std::to_string(list.size()) + " pieces, not " +
                   std::to_string(home::kMentionPieceCount) +
                   " (two falls, a steady and a good week, a rise, then the words after a fall and a rise)");
    return;
  }
  for (size_t position = 0; position < list.size(); ++position) {
    const std::string record = content::RecordName(kListField, position);
    const json& piece = list[position];
    // The type test must come first: get_ref throws on a value that is not a string.
    if (!piece.is_string() || !content::HasVisibleText(piece.get_ref<const std::string&>())) {
      report.Add(record, "", "must be a text that is not empty");
      continue;
    }
    const std::string& text = piece.get_ref<const std::string&>();
    // Each mention is one line of its student's area, with the subject name in front.
    if (text.find('\n') != std::string::npos)
      report.Add(record, "", "must be one line: the mention is one line");
    // A text with a line break is reported yet still copied here.
    result.pieces.tolerantMentions[position] = text;
  }
}

}  // namespace

WeeklyReportLoadResult ParseWeeklyReportPieces(std::string_view jsonText, std::string_view fileName) {
  return content::ParseListFile<WeeklyReportLoadResult>(jsonText, fileName, kListField,
                                                        content::kNoTeacherName, ReadPieces);
}

WeeklyReportLoadResult LoadWeeklyReportPieces(const std::filesystem::path& file) {
  return content::LoadFile<WeeklyReportLoadResult>(file, ParseWeeklyReportPieces);
}

}  // namespace game
