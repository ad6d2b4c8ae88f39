/*
 * Turns the timetable string into cell codes, catalogue positions and subjects, and maps character
 * positions back to student and period. The functions are pure and share only the layout
 * constants; the readers answer missing characters with an empty cell or kGoesHome.
 */
#include "game/planning/ClassCode.h"

#include <algorithm>

namespace game {
namespace {

int FindFrom(const ClassCodeList& catalogue, std::string_view code, int first, int fallback) {
  const auto& list = catalogue.ClassList;
  // The first match wins, so catalogue order decides between entries with equal codes.
  for (size_t i = static_cast<size_t>(first); i < list.size(); ++i) {
    if (list[i].ClassCode == code) return static_cast<int>(i);
  }
  return fallback;
}

}  // namespace

std::string trimCurrentTimeTableSource(std::string_view currentTimeTable, int orderindex) {
  // A short or damaged plan reads as empty cells rather than past its end.
  const auto slice = [&](size_t start, size_t length) {
    // The test is needed because substr throws when the start lies past the end; a length that
    // runs over is merely cut.
    return start < currentTimeTable.size() ? std::string(currentTimeTable.substr(start, length))
                                           : std::string();
  };
  if (orderindex >= 0 && orderindex < kRegularPeriodCount) {
    const std::string source = slice(2 * static_cast<size_t>(orderindex), 2);
    return source.size() == 2 ? source : "00";
  }
  if (orderindex == 6 || orderindex == 7) {
    // Index 6 starts at 4 * 6 - 12 = 12 and index 7 at 16. A block "kmep" is full, while "km0p"
    // still has an empty cell and gives "00".
    const std::string block = slice(4 * static_cast<size_t>(orderindex) - 12, 4);
    if (block.size() != 4 || block.find('0') != std::string::npos) return "00";
    return orderindex == 6 ? "y1" : "y2";
  }
  return "00";
}

int RegularCellPosition(const ClassCodeList& catalogue, std::string_view code) {
  return FindFrom(catalogue, code, 0, classpos::kEmptyRegular);
}

int ExtraCellPosition(const ClassCodeList& catalogue, std::string_view code) {
  return FindFrom(catalogue, code, classpos::kFirstExtra, classpos::kEmptyExtra);
}

int ExtraSubject(char extraCharacter) {
  // The letter's place in the string is the subject number: 'e' gives 2.
  const size_t subject = kSubjectLetters.find(extraCharacter);
  return subject == std::string_view::npos ? kGoesHome : static_cast<int>(subject);
}

std::array<int, 4> ReadExtraPeriod(std::string_view currentTimeTable, int extraPeriod) {
  std::array<int, 4> subjects{kGoesHome, kGoesHome, kGoesHome, kGoesHome};
  const size_t start = static_cast<size_t>(kFirstExtraCharacter + 4 * extraPeriod);
  // Students whose character lies past the end keep kGoesHome.
  for (size_t s = 0; s < subjects.size() && start + s < currentTimeTable.size(); ++s) {
    subjects[s] = ExtraSubject(currentTimeTable[start + s]);
  }
  return subjects;
}

// Expects a position from 12 to 19: 17 gives (17 - 12) % 4 = 1, the second student.
int StudentOfExtraPosition(int position) { return (position - kFirstExtraCharacter) % 4; }

int PeriodOfExtraPosition(int position) { return position <= 15 ? 7 : 8; }

bool IsTimeTableComplete(std::string_view currentTimeTable) {
  return std::find(currentTimeTable.begin(), currentTimeTable.end(), '0') == currentTimeTable.end();
}

}  // namespace game
