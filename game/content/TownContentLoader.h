// Reads the town of the going-out screen — the three places with their clerks and lines
// (data/town/places.json) and the four birthday presents (data/town/presents.json), described in
// docs/data-format.md — into a game::town::TownContent, strictly: the places in button order, each with
// the number of lines its rules pick from, the presents in the order the birthday event counts them, and
// every picture a file of assets/art/town/. Nothing here throws; the caller owns the result.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/StrictJson.h"
#include "game/town/TownContent.h"

namespace game {

inline constexpr std::string_view kTownPlacesFile = "data/town/places.json";
inline constexpr std::string_view kTownPresentsFile = "data/town/presents.json";
// The folder every town picture (backgrounds, clerks, covers, presents) is named in.
inline constexpr std::string_view kTownArtFolder = "assets/art/town/";

// The town, or every problem found in either file ("file: places[1]: lines: …"). When there is any
// problem the content is left empty.
struct TownContentLoadResult {
  town::TownContent town;
  std::vector<std::string> errors;

  bool Ok() const { return errors.empty(); }
};

TownContentLoadResult ParseTownContent(std::string_view placesJson, std::string_view placesName,
                                       std::string_view presentsJson, std::string_view presentsName,
                                       const std::filesystem::path& installRoot);
TownContentLoadResult LoadTownContent(const std::filesystem::path& installRoot);

namespace content {
// Reads the picture field `field`: a name "assets/art/town/<a-z, 0-9, _>.svg" of a file that exists below
// `installRoot`, so a path in a file never reaches outside the town's folder.
bool ReadTownPicture(RecordFields& fields, std::string_view field, std::string& into,
                     const std::filesystem::path& installRoot);
}  // namespace content

}  // namespace game
