// Reads the authored class catalogue (data/planning/classes.json, described in docs/data-format.md) into
// a game::ClassCodeList, strictly. The rules read entries by position and by code, and index their arrays
// by student, so everything they lean on is checked here at start, with the file, record and field
// named: exactly 38 entries; every code of the catalogue once, with its kind; the codes at the positions
// the rules read directly; the parameter indexes each kind of class works on; four-int colours and the
// icon paths. The working copies are not authored: the loader gives them their sizes. Nothing throws;
// the caller owns the catalogue it returns.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/planning/ClassCode.h"

namespace game {

// Where the catalogue is kept, below the installation's root.
inline constexpr std::string_view kClassCatalogueFile = "data/planning/classes.json";
// Every cell icon is an SVG in this folder.
inline constexpr std::string_view kClassIconFolder = "assets/art/classes/";

// The catalogue, or every problem found ("file: ClassList[3]: ClassCode: what is wrong"). When there is
// any problem the catalogue is left empty, so a half-valid file is never played.
struct ClassCatalogueLoadResult {
  ClassCodeList catalogue;
  std::vector<std::string> errors;

  bool Ok() const { return errors.empty(); }
};

// Parses the JSON text of a catalogue file; `fileName` only labels the errors.
ClassCatalogueLoadResult ParseClassCatalogue(std::string_view jsonText, std::string_view fileName);

ClassCatalogueLoadResult LoadClassCatalogue(const std::filesystem::path& path);

}  // namespace game
