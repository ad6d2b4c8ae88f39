// The configuration of the game as the app reads it from config/chalkbloom.json: the save password and
// the maintenance codes of the title screen (later also the support address and the web links). They
// live in that file so that no such value is a literal in the code.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "game/core/GameConfig.h"

namespace chalkbloom {

using Config = game::GameConfig;

// Reads and checks the file: every field is a non-empty string and none is missing or unknown. On a
// problem returns nothing and says why in `error`.
std::optional<Config> LoadConfig(const std::filesystem::path& file, std::string& error);

}  // namespace chalkbloom
