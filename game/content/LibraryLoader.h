// Reads the library of the book shop (data/town/library.json, described in docs/data-format.md) into a
// game::town::LibraryList, strictly: enough books for a quarter's stock of eight different ones, every
// book with a price digit (1-9) at character 5 of its effect text — a book without one would be sold for
// whatever that character happens to be — a cover in assets/art/town/, and for each student an effect the
// shop's preview can show: one entry of that student's values, or the student's four acquisitions in
// subject order. Nothing here throws; the caller owns the result.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/town/LibraryBook.h"

namespace game {

inline constexpr std::string_view kLibraryFile = "data/town/library.json";

// The list, or every problem found ("file: ItemList[3]: itemEffectText: …"). When there is any problem
// the list is left empty.
struct LibraryLoadResult {
  town::LibraryList library;
  std::vector<std::string> errors;

  bool Ok() const { return errors.empty(); }
};

// `installRoot` is the folder the covers are named relative to.
LibraryLoadResult ParseLibrary(std::string_view jsonText, std::string_view fileName,
                               const std::filesystem::path& installRoot);
LibraryLoadResult LoadLibrary(const std::filesystem::path& file, const std::filesystem::path& installRoot);

}  // namespace game
