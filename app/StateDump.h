// The whole state of a session as JSON, for the script runner's `dump`: the screen, every plain
// preference, every encrypted preference entry (decrypted), every save file and record (decrypted), the
// text of every active text widget by node path, the buttons and inputs a player can use now, whether
// the game asked to quit, what plays at what volume, the random source's scripted values and latest
// draws, and the game-data store's fields when the store exists. Fields the game does not have yet are
// left out, never faked.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "app/GameBridge.h"
#include "app/Session.h"

namespace chalkbloom {

nlohmann::json DumpState(Session& session, const IGameBridge* game);

// What the game keeps on the device, as the dump shows it: {"prefs": ..., "secure": ..., "records": ...}.
// The save log and the crash soak read a data folder through it, so they compare exactly what a dump
// reports.
nlohmann::json DumpSaves(engine::Preferences& preferences, engine::SaveStore& saves,
                         std::string_view password);

}  // namespace chalkbloom
