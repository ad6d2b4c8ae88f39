// The buttons a player can press right now, each under the name the script runner's `press` accepts for
// it: shown, interactable, and on top where a finger would tap it (at its centre), so a button that a
// pop-up covers is not offered; and in the same way the text inputs a player can type into (`type`). The
// dump lists both; the random player of the soak picks from them.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/UiSystem.h"

namespace chalkbloom {

// In tree order, survivors first. A name is the node's own name when that matches only this shown button,
// else the shortest path suffix that does; a button no name singles out is left out.
std::vector<std::string> PressableButtons(engine::Engine& engine, engine::UiSystem& ui);
std::vector<std::string> TypableInputs(engine::Engine& engine, engine::UiSystem& ui);

}  // namespace chalkbloom
