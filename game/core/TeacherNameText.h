// Authored lines name the teacher with a capital Latin "P" (docs/cast.md); every screen that shows such a
// line puts the player's name in its place through this one function, and the content loaders refuse the
// letter in the texts no screen completes (game/content/TeacherNameFields.h), both by the rule below.
//
// A "P" stands for the name only where it is not part of a Latin word: neither the character before it
// nor the one after it is a Latin letter or a digit. So "P 선생님", "P반" and "(P)" name the teacher, while
// "PC실", "PPT" and "MVP" keep their letters wherever they are written.
#pragma once

#include <string>
#include <string_view>

namespace game {

// Whether the line holds a "P" that stands for the teacher's name.
bool HasTeacherNamePlaceholder(std::string_view line);

// Every "P" of an authored line that stands for the teacher's name replaced by the name.
std::string ReplaceTeacherName(std::string_view line, std::string_view playerName);

}  // namespace game
