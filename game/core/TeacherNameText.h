// Authored lines name the teacher with a capital Latin "P" (docs/cast.md); every screen that shows such a
// line puts the player's name in its place through this one function.
#pragma once

#include <string>
#include <string_view>

namespace game {

// Every capital Latin "P" of an authored line replaced by the teacher's name.
std::string ReplaceTeacherName(std::string_view line, std::string_view playerName);

}  // namespace game
