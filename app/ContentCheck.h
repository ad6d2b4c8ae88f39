// `chalkbloom --check-data`: loads and validates every authored file the game ships (the font and its
// licence, the tunes and every data file the game loads at start) and
// reports each problem with its file, record and field. Returns whether everything is valid.
#pragma once

#include <filesystem>

#include "app/Paths.h"

namespace chalkbloom {

// `assets` is the assets folder in use (it may be given on the command line); the data files are read
// below `installRoot`.
bool CheckContent(const std::filesystem::path& assets,
                  const std::filesystem::path& installRoot = InstallRoot());

}  // namespace chalkbloom
