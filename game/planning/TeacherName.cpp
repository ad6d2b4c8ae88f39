/*
 * Checks a typed name in a fixed order: decode the UTF-8, trim the ends, test the length, then
 * look for forbidden characters. The first failure is the one reported, and a name is set only
 * when no problem was found. The remaining functions supply the refusal text and the stored start
 * date.
 */
#include "game/planning/TeacherName.h"

#include "engine/core/Format.h"
#include "engine/core/Utf8.h"

namespace game {
namespace {

bool IsSpace(char32_t c) {
  // Tab and line breaks are also control characters, so they are dropped at the ends but refused
  // inside a name. A plain space inside is kept and counts towards the length.
  return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == U'\u00A0' ||
         c == U'\u3000';
}

// Characters that would change what the surrounding text does: rich-text tags, format placeholders,
// and control characters (line breaks included, which would tear a one-line name across lines).
bool IsForbidden(char32_t c) {
  return c == U'<' || c == U'>' || c == U'{' || c == U'}' || c < 0x20 || (c >= 0x7F && c <= 0x9F) ||
         c == U'\u2028' || c == U'\u2029';
}

}  // namespace

TeacherNameCheck CheckTeacherName(std::string_view typed) {
  TeacherNameCheck check;
  std::u32string points;
  for (size_t offset = 0; offset < typed.size();) {
    const engine::DecodedCodePoint decoded = engine::DecodeCodePoint(typed, offset);
    // Broken UTF-8 stops the check at once, before trimming or counting, so it outranks the empty
    // and too-long answers.
    if (!decoded.valid) {
      check.problem = TeacherNameProblem::ForbiddenCharacter;
      return check;
    }
    points.push_back(decoded.codePoint);
    offset += decoded.length;
  }
  size_t first = 0;
  size_t last = points.size();
  while (first < last && IsSpace(points[first])) ++first;
  while (last > first && IsSpace(points[last - 1])) --last;
  const std::u32string_view name = std::u32string_view(points).substr(first, last - first);
  if (name.empty()) {
    check.problem = TeacherNameProblem::Empty;
  } else if (name.size() > kTeacherNameMaxLength) {
    // Ten characters with spaces around them pass, because the count is taken after trimming.
    check.problem = TeacherNameProblem::TooLong;
  } else {
    for (char32_t c : name) {
      if (IsForbidden(c)) {
        check.problem = TeacherNameProblem::ForbiddenCharacter;
        return check;
      }
    }
    check.name = engine::FromCodePoints(name);
  }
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
  }
  // Reached only by a value outside the enum.
  return "";
}

std::string FormatStartDay(int year, int month, int day) {
  return engine::Format("{0}년 {1}월 {2}일", year, month, day);
}

}  // namespace game
