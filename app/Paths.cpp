/*
 * Builds the game's folder paths from arguments and the environment without touching the disk; a
 * variable set to an empty string counts as unset.
 */
#include "app/Paths.h"

#include <cstdlib>

namespace chalkbloom {
namespace {

std::string Env(const char* name) {
  // getenv gives null for an unset name, and a std::string can't be built from null.
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::filesystem::path DataDirectory(const std::string& given) {
  if (!given.empty()) return given;
  if (std::string home = Env("CHALKBLOOM_HOME"); !home.empty()) return home;
  if (std::string xdg = Env("XDG_DATA_HOME"); !xdg.empty()) return std::filesystem::path(xdg) / "chalkbloom";
  std::string home = Env("HOME");
  // Without HOME the path is relative to the working directory: ./.local/share/chalkbloom.
  return std::filesystem::path(home.empty() ? "." : home) / ".local" / "share" / "chalkbloom";
}

std::filesystem::path PreferencesFile(const std::filesystem::path& dataDir) {
  return dataDir / "preferences.json";
}

std::filesystem::path SavesFolder(const std::filesystem::path& dataDir) { return dataDir / "saves"; }

std::filesystem::path SpriteCacheFolder(const std::filesystem::path& dataDir) {
  return dataDir / "cache" / "sprites";
}

std::filesystem::path InstallRoot() {
  if (std::string root = Env("CHALKBLOOM_ROOT"); !root.empty()) return root;
  return CHALKBLOOM_SOURCE_DIR;
}

}  // namespace chalkbloom
