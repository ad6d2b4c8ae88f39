// The script runner's bridge to the game-data store: `set para|dayinfo|nowday|timetable|quest`, `call`
// of the store's operations by name, and the store's fields in a dump. It works on whatever store is
// live (`game::DataManager::instance`), so it can be made before the title screen creates one; the app
// owns the bridge for the length of a headless run.
#pragma once

#include <memory>

#include "app/GameBridge.h"

namespace chalkbloom {

std::unique_ptr<IGameBridge> MakeGameStoreBridge();

}  // namespace chalkbloom
