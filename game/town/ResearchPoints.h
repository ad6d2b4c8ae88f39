// Spending research points (entry 130) in town: the book shop and the bus ticket take their price through
// this one rule, which the going-out screen calls `UseTeahcerPoints`. Plain rules over the game data.
#pragma once

#include "game/core/GameData.h"

namespace game::town {

// Lowers entry 130 by `points` when the teacher holds at least that many and says whether it did; a price
// the teacher cannot pay is refused whole, so the balance never goes below 0. Nothing is saved: the caller
// saves the table once with the rest of its changes.
bool UseTeahcerPoints(GameData& data, int points);

}  // namespace game::town
