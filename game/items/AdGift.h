// The item screen's daily ad gift: once per day number, a rewarded video gives three general items
// (each drawn from catalogue positions 0–2, each capped by the item capacity). The day of the last gift
// is the encrypted entry "Showday" kept in the preference store. Rules over the game-data store: the
// screen asks whether to show the offer, and on the ad service's reward calls FinishAds and shows the
// three items it returns.
#pragma once

#include <array>

#include "engine/core/Random.h"
#include "game/core/DataManager.h"
#include "game/items/ItemCatalogue.h"

namespace game::items {

inline constexpr int kAdGiftSize = 3;

// AdsInitilize: the offer is shown when a video is ready and the last gift was on another day number
// than the store's nowday (or there was none).
bool AdsOfferShown(DataManager& store, bool videoReady);

// FinishAds (the reward was earned): "Showday" = nowday, three general items drawn and added through
// IncreaseItemsOne, the table saved. Returns the three catalogue positions in draw order, for the reward
// panel's rows.
std::array<int, kAdGiftSize> FinishAds(DataManager& store, engine::Random& random);

}  // namespace game::items
