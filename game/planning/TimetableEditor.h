// The timetable editor's rules: the plan being edited, the selected period and student position, the
// class-button presses with their double press, the after-school "g" rules, random filling, the deletes,
// the restrictions the teacher quest of the week puts on the plan, what each plan cell shows, and the plan
// check before the class room. Plain C++ over the plan string, the class catalogue and quest slot 0: the
// timetable screen (and the tutorial's copy of it) owns one editor value per visit, draws what it says
// and plays the sounds; no rule lives in the screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "game/core/QuestRecords.h"
#include "game/planning/ClassCode.h"

namespace game {

// What one plan cell (periods 1–8) or one student position (12–19) shows.
struct TimetableCell {
  // The catalogue entry that supplies the icon and the name.
  int catalogueIndex = classpos::kEmptyRegular;
  engine::Color background;
  // The icon's sprite path; empty when the entry has none.
  std::string icon;
  engine::Color iconTint;
  std::string name;
  // "{0}교시" / "{0}교시 Quest" with the period number 1–8; empty for a student position.
  std::string periodText;
  // Drawn in the quest style: a period the teacher quest fixes today.
  bool questStyle = false;

  friend bool operator==(const TimetableCell&, const TimetableCell&) = default;
};

// The background of a quest-fixed cell and the icon tint of the other cells.
inline constexpr engine::Color kQuestCellColor{178, 178, 178, 255};
inline constexpr engine::Color kCellIconTint{255, 255, 255, 136};

// How a class-button press was taken.
enum class PressOutcome {
  ignored,         // the code is not allowed (excluded by the quest, or not a code of this panel)
  written,         // a single press: the code was written into the selection; preview it
  writtenAndMoved  // a double press: written, and the selection moved on (periods 1–6: the next period)
};

// What applying the quest restrictions did, for the screen to draw.
struct RestrictionResult {
  // Codes whose class buttons are disabled and tinted (regular buttons are named by their code, the
  // after-school buttons by their one-letter code).
  std::vector<std::string> disabledCodes;
  // The plan changed: redraw every cell.
  bool planChanged = false;
  // The store's CurrentTimeTable must take the edited plan (written at the next save).
  bool storeTakesPlan = false;
};

class TimetableEditor {
 public:
  // A second press of the same class button within this many seconds (real time) is a double press.
  static constexpr float kDoublePressSeconds = 0.4f;
  static constexpr int kDefaultStudentIndex = 12;
  // The codes allowed in periods 1–6 and in the after-school periods when no quest excludes any.
  static const std::vector<std::string>& InitialRegularCodes();
  static const std::vector<std::string>& InitialExtraCodes();

  TimetableEditor();

  // Takes the store's plan; a plan that is not 20 characters long becomes the empty plan.
  void LoadPlan(std::string_view storePlan);

  // Selects period 0–7 (out-of-range values are clamped). Selecting period 7 (index 6) or 8 (index 7)
  // moves the student selection to the same student in that period.
  void SelectPeriod(int period);
  // Selects student position 12–19; a position above 19 counts as 19, one below 12 as 12. The selected
  // period follows it (index 6 or 7), so deleting the selection clears the row the player sees.
  void SelectStudent(int position);
  // Whether the after-school panels are shown (period 7 or 8 selected).
  bool ExtraPanelsShown() const { return tableindex >= kRegularPeriodCount; }
  // The after-school period (7 or 8) of the selected student position: the extra row shown.
  int SelectedExtraPeriod() const { return PeriodOfExtraPosition(studentindex); }

  // A class button of periods 1–6 at real time `now` (seconds). A double press writes the code and
  // selects the next period.
  PressOutcome OnClickClassInputButton(std::string_view code, float now);
  // A class button of the after-school periods ("k" "m" "e" "p" "g"). A double press writes the code
  // and moves on: from period 7 to the same student's period 8, from period 8 to the next student's
  // period 7; position 19 stays.
  PressOutcome OnClickExtraClassInputButton(std::string_view code, float now);

  // Fills every empty period and position with allowed codes. Draws in this order: periods 1–6, then
  // positions 12–15, then those of 16–19 that do not follow a "g"; one draw per filled cell.
  void RandomFilling(engine::Random& random);
  // The whole plan becomes empty (periods a quest fixes today are put back).
  void DeleteAll();
  // The selected period 1–6 becomes "00"; a selected period 7 or 8 its four positions "0000".
  void DeleteSeleted();

  // The restrictions of quest slot 0 for weekday `weekday` (Dayinfo[4]: 0 Monday … 4 Friday, 5 and 6
  // the weekend). Starts from the complete code lists, so it may be called on every opening.
  RestrictionResult ApplyQuestRestrictions(const QuestSaveData& slot0, int weekday);

  // What period 0–7 shows, and what student position 12–19 shows.
  TimetableCell PeriodCell(const ClassCodeList& catalogue, int period) const;
  TimetableCell ExtraCell(const ClassCodeList& catalogue, int position) const;

  // The plan check before the class room, on the store's plan: periods 1–6 must hold allowed codes,
  // and, unless slot 0 is the talk-event quest 83, positions 12–19 too. On failure the edited plan
  // becomes the empty plan (with today's fixed periods put back); the store must take currentTimetable.
  bool ValidTimeTableCheck(std::string_view plan, const QuestSaveData& slot0);

  // The edited plan, 20 characters; copied to the store only when editing ends.
  std::string currentTimetable;
  int tableindex = 0;
  int studentindex = kDefaultStudentIndex;
  std::string previousClickname = "00";
  float previousClickTime = 0.0f;
  // A quest fixes periods today.
  bool mustclass = false;
  std::vector<std::string> regularcodelist;
  std::vector<std::string> extrastudysubcode;

 private:
  // The plan is a public field; a value of the wrong length is taken as the empty plan before any change.
  void KeepPlanShape();
  bool IsDoublePress(std::string_view code, float now);
  void WriteExtra(int position, char code);
  // Puts today's fixed periods back after any change of the plan, so the player cannot change them.
  void RefillFixedPeriods();
  bool IsQuestStyledPeriod(int period) const;

  // Today's fixed periods: the first period (0–5, or 6 and more for the after-school block), the last
  // period of the fixed range and the fixed code string.
  int fixedFirst_ = 0;
  int fixedLast_ = -1;
  std::string fixedCodes_;
};

}  // namespace game
