// The whole state of a session as JSON, for the script runner's `dump`: the screen, every plain
// preference, every encrypted preference entry (decrypted), every save file and record (decrypted), the
// text of every active text widget by node path, what plays at what volume, and the game-data store's
// fields when the store exists. Fields the game does not have yet are left out, never faked.
#pragma once

#include <nlohmann/json.hpp>

#include "app/GameBridge.h"
#include "app/Session.h"

namespace chalkbloom {

nlohmann::json DumpState(Session& session, const IGameBridge* game);

}  // namespace chalkbloom
