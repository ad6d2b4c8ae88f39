// Configuration values of the game (the save password and, later, the maintenance codes, the support
// address and the web links). They are read from config/chalkbloom.json so that no such value is a
// literal in the code.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace chalkbloom {

struct Config {
  std::string savePassword;
};

// Reads and checks the file; on a problem returns nothing and says why in `error`.
std::optional<Config> LoadConfig(const std::filesystem::path& file, std::string& error);

}  // namespace chalkbloom
