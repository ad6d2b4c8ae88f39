/*
 * Copies a line byte by byte, inserting the name for each P; inserted text isn't scanned again.
 */
#include "game/core/TeacherNameText.h"

namespace game {

std::string ReplaceTeacherName(std::string_view line, std::string_view playerName) {
  std::string out;
  out.reserve(line.size());
  for (char c : line) {
    if (c == 'P') {
      out += playerName;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace game
