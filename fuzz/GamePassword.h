// The save password the game ships with (config/chalkbloom.json), so the save targets open and seal
// records exactly as the game does.
#pragma once

#include <string>

namespace fuzz {

const std::string& GamePassword();

}  // namespace fuzz
