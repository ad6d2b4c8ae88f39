#include "game/planning/TeacherName.h"

#include <algorithm>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Graphemes.h"
#include "engine/core/UnicodeProperties.h"
#include "engine/core/Utf8.h"

namespace game {
namespace {

bool IsTrimmed(char32_t c) {
  return c == U'\t' || c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || engine::IsSpaceSeparator(c);
}

// Characters that would change what the surrounding text does: rich-text tags, format placeholders,
// and control characters (line breaks included, which would tear a one-line name across lines).
bool IsForbidden(char32_t c) {
  return c == U'<' || c == U'>' || c == U'{' || c == U'}' || c < 0x20 || (c >= 0x7F && c <= 0x9F) ||
         c == U'\u2028' || c == U'\u2029';
}

// The spaces a name may hold between its words; the other space separators are too narrow or too
// rare to tell from nothing, and the game's font has no glyph for them.
bool IsNameSpace(char32_t c) { return c == U' ' || c == U'\u00A0' || c == U'\u3000'; }

// Drawn as nothing, or as an empty box at best.
bool IsInvisible(char32_t c) {
  return engine::IsDefaultIgnorable(c) || (engine::IsSpaceSeparator(c) && !IsNameSpace(c)) ||
         engine::GraphemeBreakOf(c) == engine::GraphemeBreak::Control;
}

// Something the player sees on its own: not a space, not an invisible character, not a mark that only
// decorates the character before it.
bool IsVisible(char32_t c) { return !engine::IsSpaceSeparator(c) && !IsInvisible(c) && !engine::IsMark(c); }

// Marks with no letter under them, or more of them than one character may carry.
bool HasStackedMarks(std::u32string_view cluster) {
  size_t marks = 0;
  for (char32_t c : cluster) marks += engine::IsMark(c) ? 1 : 0;
  if (marks == 0) return false;
  return !IsVisible(cluster.front()) || marks > kTeacherNameMaxMarksPerCharacter;
}

std::optional<TeacherNameProblem> FindProblem(std::u32string_view name, const engine::FontCoverage* font) {
  if (std::none_of(name.begin(), name.end(), IsVisible)) return TeacherNameProblem::Empty;
  if (name.size() > kTeacherNameMaxLength) return TeacherNameProblem::TooLong;
  if (std::any_of(name.begin(), name.end(), IsForbidden)) return TeacherNameProblem::ForbiddenCharacter;
  if (std::any_of(name.begin(), name.end(), IsInvisible)) return TeacherNameProblem::InvisibleCharacter;
  const std::vector<std::u32string_view> clusters = engine::GraphemeClusters(name);
  if (std::any_of(clusters.begin(), clusters.end(), HasStackedMarks)) return TeacherNameProblem::StackedMarks;
  if (font != nullptr &&
      std::any_of(name.begin(), name.end(), [font](char32_t c) { return !font->Covers(c); })) {
    return TeacherNameProblem::UndrawableCharacter;
  }
  return std::nullopt;
}

}  // namespace

TeacherNameCheck CheckTeacherName(std::string_view typed, const engine::FontCoverage* font) {
  TeacherNameCheck check;
  std::u32string points;
  for (size_t offset = 0; offset < typed.size();) {
    const engine::DecodedCodePoint decoded = engine::DecodeCodePoint(typed, offset);
    if (!decoded.valid) {
      check.problem = TeacherNameProblem::ForbiddenCharacter;
      return check;
    }
    points.push_back(decoded.codePoint);
    offset += decoded.length;
  }
  size_t first = 0;
  size_t last = points.size();
  while (first < last && IsTrimmed(points[first])) ++first;
  while (last > first && IsTrimmed(points[last - 1])) --last;
  // A name pasted in conjoining jamo is kept as the syllables it spells, which the font draws as such.
  const std::u32string name = engine::ComposeHangul(std::u32string_view(points).substr(first, last - first));
  check.problem = FindProblem(name, font);
  if (!check.problem) check.name = engine::FromCodePoints(name);
  return check;
}

std::string_view TeacherNameProblemText(TeacherNameProblem problem) {
  switch (problem) {
    case TeacherNameProblem::Empty:
      return "이름을 입력해 주세요.";
    case TeacherNameProblem::TooLong:
      return "이름은 10자까지 쓸 수 있어요.";
    case TeacherNameProblem::ForbiddenCharacter:
      return "이름에 < > { } 같은 기호는 쓸 수 없어요.";
    case TeacherNameProblem::InvisibleCharacter:
      return "이름에 보이지 않는 문자는 쓸 수 없어요.";
    case TeacherNameProblem::StackedMarks:
      return "글자에 기호를 겹쳐 쓸 수 없어요.";
    case TeacherNameProblem::UndrawableCharacter:
      return "화면에 나타낼 수 없는 글자가 들어 있어요.";
  }
  return "";
}

std::string FormatStartDay(int year, int month, int day) {
  return engine::Format("{0}년 {1}월 {2}일", year, month, day);
}

}  // namespace game
