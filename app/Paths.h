// Where the game finds its installation (assets, config, data) and keeps the player's data.
#pragma once

#include <filesystem>
#include <string>

namespace chalkbloom {

// `--data-dir` if given, else $CHALKBLOOM_HOME, else $XDG_DATA_HOME/chalkbloom, else
// ~/.local/share/chalkbloom.
std::filesystem::path DataDirectory(const std::string& given);

// The installation's folder holding assets/, config/ and data/: $CHALKBLOOM_ROOT if set, else the source
// folder the game was built from.
std::filesystem::path InstallRoot();

}  // namespace chalkbloom
