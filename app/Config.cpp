#include "app/Config.h"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "game/content/StrictJson.h"

namespace chalkbloom {
namespace {

// The fields of the file and where each goes; every one of them is required.
constexpr std::array<std::pair<const char*, std::string Config::*>, 3> kFields{{
    {"savePassword", &Config::savePassword},
    {"maintenanceWipeCode", &Config::wipeCode},
    {"maintenanceRebuildCode", &Config::rebuildCode},
}};

}  // namespace

std::optional<Config> LoadConfig(const std::filesystem::path& file, std::string& error) {
  const std::optional<std::string> text = game::content::ReadText(file);
  if (!text) {
    error = "cannot read the configuration " + file.string();
    return std::nullopt;
  }
  const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    error = file.string() + ": not a JSON object";
    return std::nullopt;
  }
  // The file is read like any content file, so an unknown or misspelt field is named with the others.
  game::content::Report report(file.string());
  Config config;
  {
    game::content::RecordFields fields(json, "", report);
    game::content::ReadNote(fields);
    for (const auto& [name, member] : kFields) fields.ReadText(name, config.*member);
  }
  if (report.Empty()) return config;
  error.clear();
  for (const std::string& problem : report.TakeErrors()) error += (error.empty() ? "" : "\n") + problem;
  return std::nullopt;
}

}  // namespace chalkbloom
