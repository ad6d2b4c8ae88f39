/*
 * Reads the save password from the game's configuration on the first call and keeps it for the
 * later ones.
 */
#include "fuzz/GamePassword.h"

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"

namespace fuzz {

const std::string& GamePassword() {
  static const std::string password = [] {
    const nlohmann::json config =
        nlohmann::json::parse(SourceFile("config/chalkbloom.json"), nullptr, /*allow_exceptions=*/false);
    // Text that does not parse gives a discarded value, which is no object, so it ends in the
    // abort below too.
    const auto field = config.find("savePassword");
    if (!config.is_object() || field == config.end() || !field->is_string()) {
      std::fprintf(stderr, "fuzz target setup: config/chalkbloom.json has no savePassword\n");
      std::abort();
    }
    return field->get<std::string>();
  }();
  return password;
}

}  // namespace fuzz
