#include "app/Config.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace chalkbloom {

std::optional<Config> LoadConfig(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot read the configuration " + file.string();
    return std::nullopt;
  }
  nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    error = file.string() + ": not a JSON object";
    return std::nullopt;
  }
  Config config;
  for (auto& [key, value] : json.items()) {
    if (key == "_note") continue;
    if (key == "savePassword" && value.is_string() && !value.get<std::string>().empty()) {
      config.savePassword = value.get<std::string>();
    } else {
      error = file.string() + ": unknown or invalid field \"" + key + "\"";
      return std::nullopt;
    }
  }
  if (config.savePassword.empty()) {
    error = file.string() + ": \"savePassword\" is missing";
    return std::nullopt;
  }
  return config;
}

}  // namespace chalkbloom
