/*
 * Turns the JSON configuration file into a Config, or into nothing plus an error text. The field
 * table drives both passes: the first checks each key in the file and stores its value, the second
 * looks for members that the file left empty. A new setting therefore needs only a row in the
 * table and its member.
 */
#include "app/Config.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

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
  std::ifstream in(file);
  if (!in) {
    error = "cannot read the configuration " + file.string();
    return std::nullopt;
  }
  // With exceptions turned off, malformed text comes back as a discarded value, so it ends in the
  // error below instead of a throw.
  nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    error = file.string() + ": not a JSON object";
    return std::nullopt;
  }
  Config config;
  for (auto& [key, value] : json.items()) {
    if (key == "_note") continue;
    auto field = std::find_if(kFields.begin(), kFields.end(), [&](const auto& f) { return key == f.first; });
    if (field == kFields.end() || !value.is_string() || value.get<std::string>().empty()) {
      error = file.string() + ": unknown or invalid field \"" + key + "\"";
      return std::nullopt;
    }
    config.*(field->second) = value.get<std::string>();
  }
  // Empty strings were refused above, so a member that is still empty here had no key in the file.
  for (const auto& [name, member] : kFields) {
    if ((config.*member).empty()) {
      error = file.string() + ": \"" + name + "\" is missing";
      return std::nullopt;
    }
  }
  return config;
}

}  // namespace chalkbloom
