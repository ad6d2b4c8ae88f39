// The app's entry: parses the command line and runs the game in a window, headless with a script, or
// only the content check.
#pragma once

#include <functional>
#include <memory>

#include "app/GameBridge.h"
#include "app/Session.h"

namespace chalkbloom {

// What the app asks of the game layer (or of a test host): the screens to register, and the bridge the
// script runner uses for the game-data store's commands (may return nothing).
struct GameHooks {
  ScreenRegistration registerScreens;
  std::function<std::unique_ptr<IGameBridge>(Session&)> makeBridge;
};

// The game's own screens and bridge.
GameHooks DefaultGameHooks();

int RunApp(int argc, char** argv, const GameHooks& hooks);
inline int RunApp(int argc, char** argv) { return RunApp(argc, argv, DefaultGameHooks()); }

}  // namespace chalkbloom
