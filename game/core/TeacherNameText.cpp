#include "game/core/TeacherNameText.h"

namespace game {
namespace {

bool IsLatinLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Bytes of a Hangul syllable or any other non-ASCII character are never Latin letters, so looking at the
// neighbouring bytes is enough.
bool IsPlaceholderAt(std::string_view line, size_t at) {
  if (line[at] != 'P') return false;
  const bool wordBefore = at > 0 && IsLatinLetterOrDigit(line[at - 1]);
  const bool wordAfter = at + 1 < line.size() && IsLatinLetterOrDigit(line[at + 1]);
  return !wordBefore && !wordAfter;
}

}  // namespace

bool HasTeacherNamePlaceholder(std::string_view line) {
  for (size_t at = line.find('P'); at != std::string_view::npos; at = line.find('P', at + 1)) {
    if (IsPlaceholderAt(line, at)) return true;
  }
  return false;
}

std::string ReplaceTeacherName(std::string_view line, std::string_view playerName) {
  std::string out;
  out.reserve(line.size());
  for (size_t at = 0; at < line.size(); ++at) {
    if (IsPlaceholderAt(line, at)) {
      out += playerName;
    } else {
      out += line[at];
    }
  }
  return out;
}

}  // namespace game
