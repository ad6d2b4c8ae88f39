// Reads the mini events (data/events/minievents.json, described in docs/data-format.md) into a
// game::MiniEventList, strictly: at least the 25 records whose positions the class room reads (the
// birthday at 16, the fixed school events at 17-20, the special lectures at 21-24), every text filled in,
// two answers each, a student and a year or subject the rules can use, effects the panel can announce and
// apply, pictures that exist, and at least one general event for each weekday's student in each school
// year, since the class room draws from those. Nothing here throws; the caller owns the result.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/events/MiniEvents.h"

namespace game {

// Where the mini events are kept, below the installation's root.
inline constexpr std::string_view kMiniEventFile = "data/events/minievents.json";
// The folder every main picture is named in, below the installation's root.
inline constexpr std::string_view kMiniEventArtFolder = "assets/art/events/";

// The list, or every problem found ("file: minieventlist[16]: StudentsIndex: …"). When there is any
// problem the list is left empty.
struct MiniEventLoadResult {
  MiniEventList list;
  std::vector<std::string> errors;

  bool Ok() const { return errors.empty(); }
};

// `installRoot` is the folder the pictures are named relative to.
MiniEventLoadResult ParseMiniEvents(std::string_view jsonText, std::string_view fileName,
                                    const std::filesystem::path& installRoot);
MiniEventLoadResult LoadMiniEvents(const std::filesystem::path& file,
                                   const std::filesystem::path& installRoot);

}  // namespace game
