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

// Reads and checks the file with the content files' record reader: every field is a non-empty string,
// none is missing or unknown, and `_note` is a text or a list of texts. On a problem returns nothing and
// says why in `error`, one line per problem ("file: field: what is wrong").
std::optional<Config> LoadConfig(const std::filesystem::path& file, std::string& error);

}  // namespace chalkbloom
