// `chalkbloom --check-data`: loads and validates every authored file the game ships (tunes, the font and
// its licence so far; the game's data files join as their loaders arrive) and reports each problem with
// its file and field. Returns whether everything is valid.
#pragma once

#include <filesystem>

namespace chalkbloom {

bool CheckContent(const std::filesystem::path& assets);

}  // namespace chalkbloom
