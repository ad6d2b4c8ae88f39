// Where the game finds its installation (assets, config, data) and keeps the player's data.
#pragma once

#include <filesystem>
#include <string>

namespace chalkbloom {

// `--data-dir` if given, else $CHALKBLOOM_HOME, else $XDG_DATA_HOME/chalkbloom, else
// ~/.local/share/chalkbloom.
std::filesystem::path DataDirectory(const std::string& given);

// Where in a data folder the session keeps the preference store and the save files.
std::filesystem::path PreferencesFile(const std::filesystem::path& dataDir);
std::filesystem::path SavesFolder(const std::filesystem::path& dataDir);
// Where the window keeps rasterised sprites between runs: a cache, which may be deleted at any time.
std::filesystem::path SpriteCacheFolder(const std::filesystem::path& dataDir);

// The installation's folder holding assets/, config/ and data/: $CHALKBLOOM_ROOT if set, else the source
// folder the game was built from.
std::filesystem::path InstallRoot();

}  // namespace chalkbloom
