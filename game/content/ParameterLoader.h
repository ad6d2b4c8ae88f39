// Reads the authored parameter definitions (data/core/parameters.json, described in docs/data-format.md)
// into a game::ParameterList, strictly. Every constraint the rules lean on is checked here, at start, so
// a slip in the file is reported with its file, record and field instead of surfacing as a wrong value
// screens later: the field set of each definition, exactly 150 definitions in index order, the clamping
// kind the index map asks for, the per-quarter tables of 11 values, 0–100 values where the entry is
// clamped to 0–100, a positive reference value, and the potentials' tags. Nothing here throws; the
// session loads the file once and owns the list it returns.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/ParameterDefinitions.h"

namespace game {

// Where the definitions are kept, below the installation's root.
inline constexpr std::string_view kParameterFile = "data/core/parameters.json";

// The definitions, or every problem found ("file: Parameterlist[12]: maxValueType: what is wrong").
// When there is any problem the list is left empty, so a half-valid file is never played.
struct ParameterLoadResult {
  ParameterList definitions;
  std::vector<std::string> errors;

  bool Ok() const { return errors.empty(); }
};

// Parses the JSON text of a definitions file; `fileName` only labels the errors.
ParameterLoadResult ParseParameterList(std::string_view jsonText, std::string_view fileName);

ParameterLoadResult LoadParameterList(const std::filesystem::path& path);

}  // namespace game
