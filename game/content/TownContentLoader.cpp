/*
 * Parses the two town files separately, each into its own TownContentLoadResult, and joins them at
 * the end, so problems of both files are reported in one run. ReadFixedList checks a list's length
 * before handing its records to ReadPlace or ReadPresent by position. Those readers pass pictures
 * to ReadTownPicture, which checks the spelling of the path and then the disk. Record readers
 * return nothing: a failure shows only in the report, and a record may stay half filled.
 */
#include "game/content/TownContentLoader.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <system_error>

namespace game {
namespace {

using content::Quoted;
using content::Report;
using nlohmann::json;

constexpr std::string_view kPlacesField = "places";
constexpr std::string_view kPresentsField = "presents";
// What each place's lines are picked by, for the message of a wrong count.
constexpr std::array<int, town::kPlaceCount> kLineCounts{town::placeline::kBusTerminalLines,
                                                         town::placeline::kBookShopLines,
                                                         town::placeline::kFurnitureShopLines};
// Indexed by place position, as kLineCounts is; the two arrays must keep the same order as the
// records.
constexpr std::array<std::string_view, town::kPlaceCount> kLineMeaning{
    "the bus terminal says one line when the bus runs and one when it does not",
    "the book shop says the line of the quarter counter 0-10", "the furniture shop has one greeting"};

void ReadPlace(const json& entry, size_t position, const std::filesystem::path& installRoot, Report& report,
               town::TownPlace& place) {
  const std::string record = content::RecordName(kPlacesField, position);
  if (!content::IsRecordObject(entry, record, report)) return;
  content::RecordFields fields(entry, record, report);
  fields.ReadText("title", place.title);
  fields.ReadText("clerkName", place.clerkName);
  content::ReadTownPicture(fields, "clerkImage", place.clerkImage, installRoot);
  content::ReadTownPicture(fields, "background", place.background, installRoot);
  // The line count depends on the position, which is a safe index because ReadFixedList has
  // already refused a list of another length.
  if (const json* lines = fields.Find("lines")) {
    const size_t expected = static_cast<size_t>(kLineCounts[position]);
    if (!lines->is_array() || lines->size() != expected) {
      fields.Fail("lines", "must be a list of " + std::to_string(expected) +
                               " texts: " + std::string(kLineMeaning[position]));
      // With a wrong count no line is read, so the one message about the count is not followed by
      // messages about single lines.
      return;
    }
    // A refused line is not stored, so later lines move down one place in place.lines. That is
    // harmless only because the reported problem keeps the town from being handed out.
    for (size_t i = 0; i < lines->size(); ++i) {
      const json& line = (*lines)[i];
      const std::string field = "lines[" + std::to_string(i) + "]";
      if (!line.is_string() || !content::HasVisibleText(line.get<std::string>()))
        fields.Fail(field, "must be a text that is not empty");
      else
        place.lines.push_back(line.get<std::string>());
    }
  }
}

void ReadPresent(const json& entry, size_t position, const std::filesystem::path& installRoot, Report& report,
                 town::PresentItem& present) {
  const std::string record = content::RecordName(kPresentsField, position);
  if (!content::IsRecordObject(entry, record, report)) return;
  content::RecordFields fields(entry, record, report);
  fields.ReadText("name", present.name);
  content::ReadTownPicture(fields, "iconImage", present.iconImage, installRoot);
}

// Calls `read` once for each of the N records, with the element of `into` at the same position. On
// any other length it reports once and reads nothing, so no reader sees a position outside 0 to
// N-1. `what` ends the message by telling the author which records belong there.
template <size_t N, class Record, class Read>
void ReadFixedList(const json& list, std::string_view field, std::string_view what, Report& report,
                   std::array<Record, N>& into, Read read) {
  if (list.size() != N) {
    report.Add("", field,
               "holds " + std::to_string(list.size()) + " records; it must hold exactly " +
                   std::to_string(N) + ", " + std::string(what));
    return;
  }
  for (size_t i = 0; i < N; ++i) read(list[i], i, report, into[i]);
}

}  // namespace

namespace content {

// Returns true only when the text was read, is spelled as a town picture and names a regular file.
// After a refused spelling or a missing file `into` still holds the text, so callers must go by
// the result or the report, not by whether `into` is filled.
bool ReadTownPicture(RecordFields& fields, std::string_view field, std::string& into,
                     const std::filesystem::path& installRoot) {
  if (!fields.ReadText(field, into)) return false;
  constexpr std::string_view kExtension = ".svg";
  const std::string_view path = into;
  // The size test demands at least one character between folder and extension: they take 16 + 4
  // characters, so "assets/art/town/.svg" with exactly 20 is refused. It also keeps the length
  // computed below from wrapping under zero.
  bool plain = path.starts_with(kTownArtFolder) && path.ends_with(kExtension) &&
               path.size() > kTownArtFolder.size() + kExtension.size();
  if (plain) {
    // For "assets/art/town/bus_1.svg", 25 characters long, this takes 25 - 16 - 4 = 5 characters
    // from position 16, "bus_1". Since '/' and '.' are not accepted in the name, neither a
    // subfolder nor ".." gets through.
    const std::string_view name =
        path.substr(kTownArtFolder.size(), path.size() - kTownArtFolder.size() - kExtension.size());
    plain = std::all_of(name.begin(), name.end(),
                        [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
  }
  if (!plain) {
    fields.Fail(field, Quoted(into) + " must be " + std::string(kTownArtFolder) +
                           "<name>.svg with a name of a-z, 0-9 and _");
    return false;
  }
  // The overload with an error code turns a failing file system query into false instead of an
  // exception; a folder of that name is refused as well.
  std::error_code error;
  if (!std::filesystem::is_regular_file(installRoot / into, error)) {
    fields.Fail(field, Quoted(into) + " does not exist");
    return false;
  }
  return true;
}

}  // namespace content

TownContentLoadResult ParseTownContent(std::string_view placesJson, std::string_view placesName,
                                       std::string_view presentsJson, std::string_view presentsName,
                                       const std::filesystem::path& installRoot) {
  TownContentLoadResult places = content::ParseListFile<TownContentLoadResult>(
      placesJson, placesName, kPlacesField, content::kNoTeacherName,
      [&](const json& list, Report& report, TownContentLoadResult& result) {
        // ReadFixedList passes no folder to its reader, so the lambda adds installRoot to each
        // call.
        ReadFixedList(list, kPlacesField,
                      "the bus terminal, the book shop and the furniture shop in button order", report,
                      result.town.places, [&](const json& e, size_t i, Report& r, town::TownPlace& p) {
                        ReadPlace(e, i, installRoot, r, p);
                      });
      });
  TownContentLoadResult presents = content::ParseListFile<TownContentLoadResult>(
      presentsJson, presentsName, kPresentsField, content::kNoTeacherName,
      [&](const json& list, Report& report, TownContentLoadResult& result) {
        ReadFixedList(list, kPresentsField,
                      "one per value of \"Birthday\" (0-3) that the birthday event reads", report,
                      result.town.presents, [&](const json& e, size_t i, Report& r, town::PresentItem& p) {
                        ReadPresent(e, i, installRoot, r, p);
                      });
      });
  // Errors of the places come first, then those of the presents. The content is moved over only
  // when both lists of errors are empty, so a good places file beside a faulty presents file still
  // gives an empty town.
  TownContentLoadResult result;
  result.errors = std::move(places.errors);
  result.errors.insert(result.errors.end(), presents.errors.begin(), presents.errors.end());
  if (result.Ok()) {
    result.town.places = std::move(places.town.places);
    result.town.presents = std::move(presents.town.presents);
  }
  return result;
}

TownContentLoadResult LoadTownContent(const std::filesystem::path& installRoot) {
  const std::filesystem::path placesFile = installRoot / kTownPlacesFile;
  const std::filesystem::path presentsFile = installRoot / kTownPresentsFile;
  const std::optional<std::string> placesText = content::ReadText(placesFile);
  const std::optional<std::string> presentsText = content::ReadText(presentsFile);
  TownContentLoadResult result;
  if (!placesText) result.errors.push_back(placesFile.string() + ": cannot be read");
  if (!presentsText) result.errors.push_back(presentsFile.string() + ": cannot be read");
  // Both files are tried before this return, so two unreadable files give two errors. Passing it
  // also means both optionals hold a text, which the dereferences below rely on.
  if (!result.Ok()) return result;
  return ParseTownContent(*placesText, placesFile.string(), *presentsText, presentsFile.string(),
                          installRoot);
}

}  // namespace game
