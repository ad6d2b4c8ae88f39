// The state of a running game: the parameter table and every record the game-data store owns, with the
// store's shared value-changing operations. Plain data and rules: no screen, widget or engine object.
// The live store (DataManager, a survivor of every screen) holds one; tests make their own.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/ParaItems.h"
#include "game/core/ParameterDefinitions.h"
#include "game/core/QuestRecords.h"

namespace game {

constexpr int kParameterCount = 150;
constexpr int kStudentCount = 4;
constexpr int kSubjectCount = 4;
constexpr int kQuestSlotCount = 5;
constexpr int kQuestCounterCount = 80;
constexpr int kHiddenQuestCount = 72;
// The grade reports "GradeReport{0}": one per student and one of the class, each four subjects of
// eleven exams (quarters 0-10).
constexpr int kGradeReportCount = 5;
constexpr int kGradeReportLength = 44;
// The calendar record Dayinfo: year, quarter counter, month, week, weekday, reference value.
constexpr size_t kDayinfoLength = 6;
// The timetable string CurrentTimeTable: one character per period slot, "0" for a free one.
constexpr int kTimeTableLength = 20;
constexpr std::string_view kEmptyTimeTable = "00000000000000000000";
static_assert(kEmptyTimeTable.size() == kTimeTableLength);

// Fixed indexes of the parameter table.
namespace para {
constexpr int SubjectValue(int s, int k) { return 16 * s + 3 * k; }
constexpr int Acquisition(int s, int k) { return 16 * s + 3 * k + 1; }
constexpr int Interest(int s, int k) { return 16 * s + 3 * k + 2; }
constexpr int Potential1(int s) { return 16 * s + 12; }
constexpr int Potential2(int s) { return 16 * s + 13; }
constexpr int Trust(int s) { return 16 * s + 14; }
constexpr int Stress(int s) { return 16 * s + 15; }
constexpr int kReferenceTable = 64;
constexpr int ClassLevel(int s, int k) { return 66 + 4 * s + k; }
constexpr int LastWeekValue(int s, int k) { return 82 + 4 * s + k; }
constexpr int TeacherLevel(int k) { return 98 + k; }
constexpr int TeacherActivityLevel(int a) { return 102 + a; }
constexpr int TeacherExperience(int k) { return 110 + k; }
constexpr int TeacherActivityExperience(int a) { return 114 + a; }
constexpr int ActivityCount(int a) { return 122 + a; }
constexpr int kResearchPoints = 130;
constexpr int kLastPointGrantDay = 131;
constexpr int kFirstItem = 133;
constexpr int kLastItem = 142;
constexpr int kItemCapacity = 143;
constexpr int kEndingFlag = 144;
constexpr int kConsistencyToken = 145;
}  // namespace para

// Dayinfo elements.
namespace day {
constexpr int kYear = 0;
constexpr int kQuarter = 1;
constexpr int kMonth = 2;
constexpr int kWeek = 3;
constexpr int kDay = 4;
constexpr int kReference = 5;
}  // namespace day

struct GameData {
  // The authored definitions the table was built from (and the per-quarter tables are read from).
  const ParameterList* StudentsParaAsset = nullptr;
  std::vector<ParaItems> StudentParaList;
  std::vector<QuestSaveData> CurrentQuestList;
  QuestData selectedQuest;
  std::vector<int> qcount;
  std::vector<HiddenCount> hiddencount;
  ParaColorList colorlist;
  std::vector<int> Dayinfo{1, 0, 0, 0, 0, 0};
  std::string CurrentTimeTable = "00000000000000000000";
  // The acquisition entries and the class-level entries, in student-major order.
  static constexpr std::array<int, 16> queatervalueindex{1,  4,  7,  10, 17, 20, 23, 26,
                                                         33, 36, 39, 42, 49, 52, 55, 58};
  static constexpr std::array<int, 16> getleveindex{66, 67, 68, 69, 70, 71, 72, 73,
                                                    74, 75, 76, 77, 78, 79, 80, 81};
  // Running day number; not saved (see the calendar).
  int nowday = 0;

  // Adds a delta to one entry and clamps it by the entry's kind. Nothing is saved; the caller saves.
  void afterParaValuecheckAndChange(int paraindex, int deltavalue);
  // Adds 1 to an item count, capped by entry 143. Nothing is saved.
  void IncreaseItemsOne(int itemIndex);
  // Copies the 16 subject values into entries 82–97.
  void PrevoiusRegularValue();
  // Sets the 16 acquisition entries to the authored values of the current quarter, then the class levels.
  void GetLevelValueCalculate();
  // Recomputes the 16 class levels from the acquisition entries alone.
  void justlevelcalculate();

  int Para(int index) const { return StudentParaList[index].ParaValue; }
  // Whether `index` is an entry of the table; when it is not, logs it under `operation`'s name so the
  // caller can skip the change instead of reading past the list.
  bool HasEntry(int index, std::string_view operation) const;
};

}  // namespace game
