// The teacher's name as the player types it in the tutorial, and the date stored beside it. The name is
// spliced into rich text ("<color=…>") and into "{0}" patterns on almost every screen, and shown in the
// chat bubbles and on the teacher card, so only a name that can do no harm there and that the player
// can see is accepted. Pure rules, used by the tutorial's guide.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/FontCoverage.h"
#include "game/core/TeacherNameText.h"

namespace game {

// Why a typed name is refused.
enum class TeacherNameProblem {
  Empty,
  TooLong,
  ForbiddenCharacter,
  InvisibleCharacter,
  StackedMarks,
  UndrawableCharacter,
};

struct TeacherNameCheck {
  // The name as it is stored (spaces around it removed) when it is accepted.
  std::optional<std::string> name;
  // Why it was refused, when it was.
  std::optional<TeacherNameProblem> problem;

  bool Accepted() const { return name.has_value(); }
};

// In characters (code points), after trimming.
inline constexpr size_t kTeacherNameMaxLength = 10;
// Marks (accents, dots, tone marks) one character may carry. Two cover every Latin letter the player
// might spell decomposed (Vietnamese "ệ" is e with two); more only pile boxes up and down the line.
inline constexpr size_t kTeacherNameMaxMarksPerCharacter = 2;

// The rules, in the order they are applied (the first that fails gives the reason):
//  - broken UTF-8 is a forbidden character;
//  - white space at both ends (ASCII and every Unicode space separator) is trimmed, and modern Hangul
//    spelt in conjoining jamo is composed into syllables (the name is stored so);
//  - Empty: no visible character is left. Spaces, control and format characters, the zero-width
//    characters, the byte order mark, the word joiner, the Hangul fillers (U+115F, U+1160, U+3164,
//    U+FFA0) and combining marks on their own are not visible;
//  - TooLong: more than kTeacherNameMaxLength code points. A grapheme cluster (what the player sees as
//    one character: a letter with its marks, an old syllable spelt in jamo) has at least one code
//    point, so the name shows at most as many characters too;
//  - ForbiddenCharacter: '<', '>', '{', '}', a control character, a line or paragraph separator;
//  - InvisibleCharacter: a character drawn as nothing among visible ones (the characters listed under
//    Empty, and space separators other than the space, the no-break space and the ideographic space);
//  - StackedMarks: a cluster carrying more than kTeacherNameMaxMarksPerCharacter marks, or marks with
//    no letter under them (at the start, after a space). Hangul syllables of conjoining jamo carry none;
//  - UndrawableCharacter: a character `font` has no glyph for, which would show as an empty box. Without
//    a font (null) this rule is skipped.
TeacherNameCheck CheckTeacherName(std::string_view typed, const engine::FontCoverage* font);

// The short line shown under the name input when a name is refused.
std::string_view TeacherNameProblemText(TeacherNameProblem problem);

// The preference "StartDay": "{0}년 {1}월 {2}일" with year, month (1–12) and day of the month.
std::string FormatStartDay(int year, int month, int day);

}  // namespace game
