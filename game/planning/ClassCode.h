// The class catalogue and the timetable string. A `ClassCodeItem` describes one class that can stand in
// a day's plan; the catalogue `ClassCodeList` holds them in a fixed order, and the rules read some entries
// straight by position (the constants below). The plan itself is the 20-character `CurrentTimeTable` of
// the game data: six two-character regular periods, then the two extra periods of the four students, one
// character each. The catalogue is authored content (loaded by game/content/ClassCatalogueLoader.h);
// each screen that needs it owns its own copy, because the class-hour screen writes working values into
// the entries while a period runs.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "game/core/GameData.h"

namespace game {

enum class ClassType { regular = 0, Activity = 1, Rest = 2, Extra = 3, none = 4, student = 5 };

struct ClassCodeItem {
  std::string ClassCode = "00";
  std::string ClassName = "수리";
  ClassType classtype = ClassType::regular;
  std::string ClassDescripting;
  std::vector<int> RelatedParaIndex{-1};
  std::vector<int> ParaLevelIndex{-1};
  // Working copies below are filled by the screens from the parameter table, never authored.
  std::vector<int> RelatedParaValue = std::vector<int>(4);
  std::vector<int> ParaLevelValue{1, 1, 1, 1};
  std::vector<std::string> paraname = std::vector<std::string>(5);
  // The cell icon, a sprite path below the installation's root.
  std::string IconSprite;
  engine::Color ClassColor{255, 235, 4, 255};
  int teacherclassindex = -1;
  int ClassCountIndex = -1;
  std::vector<int> SubjectGetValueIndex{-1};
  std::vector<int> subjectGetValue = std::vector<int>(1);
  std::vector<int> subjectLikeIndex{-1};
  std::vector<int> subjectLikeValue = std::vector<int>(1);
};

struct ClassCodeList {
  std::vector<ClassCodeItem> ClassList;
};

// Positions of the catalogue that the rules read directly.
namespace classpos {
constexpr int kCount = 38;
// The representative regular entries of 국어, 수학, 영어 and 탐구, in subject order.
constexpr std::array<int, 4> kRepresentativeRegular{0, 6, 3, 19};
// The one-letter extra entries start here; an extra-cell lookup searches from here on.
constexpr int kFirstExtra = 20;
constexpr int kEmptyRegular = 28;
constexpr int kFirstExtraPeriod = 29;
constexpr int kSecondExtraPeriod = 30;
// Entry 31 + s is student s's own after-school entry.
constexpr int kFirstStudent = 31;
constexpr int kEmptyExtra = 35;
constexpr int kFirstExtraPeriodEvent = 36;
constexpr int kSecondExtraPeriodEvent = 37;
}  // namespace classpos

// The shape of the timetable string (its length and the empty plan: game/core/GameData.h).
constexpr int kRegularPeriodCount = 6;
constexpr int kFirstExtraCharacter = 12;
constexpr int kLastExtraCharacter = 19;
// What the extra-period reading gives for a student who goes home.
constexpr int kGoesHome = -1;

// The cell source of period orderindex 0–7: a regular period's two characters, or for the two extra
// periods "y1"/"y2" when all four students have a letter and "00" while any is still empty.
std::string trimCurrentTimeTableSource(std::string_view currentTimeTable, int orderindex);

// The entry of a regular cell: the first entry whose code matches, else the empty regular cell (28).
int RegularCellPosition(const ClassCodeList& catalogue, std::string_view code);
// The entry of one extra-period character: the first match from position 20 on, else the empty extra
// cell (35).
int ExtraCellPosition(const ClassCodeList& catalogue, std::string_view code);

// The letters of the four subjects in subject order, as regular codes and extra cells write them.
constexpr std::string_view kSubjectLetters = "kmep";

// The class level 1–3 of a regular class code such as "k2", read from its second character, or -1 for
// any other code.
constexpr int RegularClassLevel(std::string_view code) {
  if (code.size() != 2 || kSubjectLetters.find(code[0]) == std::string_view::npos) return -1;
  const int level = code[1] - '0';
  return level >= 1 && level <= 3 ? level : -1;
}
// The subject (0 국어 … 3 탐구) of a regular class code, or -1 for any other code.
constexpr int RegularClassSubject(std::string_view code) {
  return RegularClassLevel(code) < 0 ? -1 : static_cast<int>(kSubjectLetters.find(code[0]));
}

// An extra-period character as class hours read it: "k", "m", "e", "p" give the subject 0–3, any other
// character kGoesHome.
int ExtraSubject(char extraCharacter);
// The four students' subjects (or kGoesHome) of extra period 0 (period 7) or 1 (period 8).
std::array<int, 4> ReadExtraPeriod(std::string_view currentTimeTable, int extraPeriod);

// The student (0–3) and the period (7 or 8) of a character position 12–19.
int StudentOfExtraPosition(int position);
int PeriodOfExtraPosition(int position);

// A plan is complete when no character of it is "0".
bool IsTimeTableComplete(std::string_view currentTimeTable);

}  // namespace game
