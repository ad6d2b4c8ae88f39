// The game's configuration values: the save password and the two codes of the title screen's hidden
// maintenance window. They ship with the game in config/chalkbloom.json (read by the app), so none of
// them is a literal in the code; the app provides one copy to the engine
// (`Engine::Provide<game::GameConfig>`) and screens read it there.
#pragma once

#include <string>

namespace game {

struct GameConfig {
  // The password of the encrypted save settings. Never logged or written anywhere.
  std::string savePassword;
  // Typed into the maintenance window: the wipe code deletes every preference key and every save
  // file; the rebuild code builds a new game. An empty code never matches anything typed.
  std::string wipeCode;
  std::string rebuildCode;
};

}  // namespace game
