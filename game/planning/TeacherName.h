// The teacher's name as the player types it in the tutorial, and the date stored beside it. The name is
// spliced into rich text ("<color=…>") and into "{0}" patterns on almost every screen, so only a name
// that can do neither harm is accepted: trimmed, not blank, at most ten characters, and free of the
// characters those texts give a meaning to. Pure rules, used by the tutorial's guide.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/TeacherNameText.h"

namespace game {

// Why a typed name is refused.
enum class TeacherNameProblem { Empty, TooLong, ForbiddenCharacter };

struct TeacherNameCheck {
  // The name as it is stored (spaces around it removed) when it is accepted.
  std::optional<std::string> name;
  // Why it was refused, when it was.
  std::optional<TeacherNameProblem> problem;

  bool Accepted() const { return name.has_value(); }
};

// In characters (code points), after trimming.
inline constexpr size_t kTeacherNameMaxLength = 10;

// Trims white space (ASCII and the ideographic space U+3000) at both ends, then refuses an empty
// result, one longer than kTeacherNameMaxLength, and any '<', '>', '{', '}' or control character.
TeacherNameCheck CheckTeacherName(std::string_view typed);

// The short line shown under the name input when a name is refused.
std::string_view TeacherNameProblemText(TeacherNameProblem problem);

// The preference "StartDay": "{0}년 {1}월 {2}일" with year, month (1–12) and day of the month.
std::string FormatStartDay(int year, int month, int day);


}  // namespace game
