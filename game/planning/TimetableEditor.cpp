/*
 * Edits the day's plan as one fixed-length string, where a period or student is a position.
 * LoadPlan takes the stored plan, then ApplyQuestRestrictions resets and narrows the allowed codes
 * and writes the cells a quest prescribes. Presses, random filling and validation all read those
 * narrowed code lists. Each edit ends in RefillFixedPeriods, so prescribed cells come back
 * whatever was written or deleted; LoadPlan does not do this, so it belongs before the
 * restrictions. The cell methods only read the plan and turn it into what the screen draws.
 */
#include "game/planning/TimetableEditor.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "game/quests/QuestList.h"

namespace game {
namespace {

// Periods are counted from 0 here, so 7 is the second after-school period.
constexpr int kLastPeriod = 7;
// Positions 12–15 hold the four students in the first after-school period and 16–19 the same
// students in the second, so adding 4 moves to the same student one period later.
constexpr int kFirstSecondPeriodPosition = 16;
// Must stay kTimeTableLength characters long, or KeepPlanShape would replace it with the empty
// plan.
constexpr std::string_view kEventPlan = "vvvvvvvvvvvvvvvvvvvv";

bool Contains(const std::vector<std::string>& list, std::string_view code) {
  return std::find(list.begin(), list.end(), code) != list.end();
}

void Remove(std::vector<std::string>& list, std::string_view code) {
  list.erase(std::remove(list.begin(), list.end(), code), list.end());
}

// Replaces every "v" left from an event or fixed day by an empty cell; reports whether any was found.
bool ClearEventMarks(std::string& plan) {
  if (plan.find('v') == std::string::npos) return false;
  std::replace(plan.begin(), plan.end(), 'v', '0');
  return true;
}

const ClassCodeItem* EntryAt(const ClassCodeList& catalogue, int position) {
  if (position < 0 || position >= static_cast<int>(catalogue.ClassList.size())) return nullptr;
  return &catalogue.ClassList[static_cast<size_t>(position)];
}

TimetableCell CellOf(const ClassCodeList& catalogue, int position) {
  TimetableCell cell;
  // The index is kept even when the catalogue has no such entry; background, icon and name then
  // stay at the cell's defaults.
  cell.catalogueIndex = position;
  cell.iconTint = kCellIconTint;
  if (const ClassCodeItem* item = EntryAt(catalogue, position)) {
    cell.background = item->ClassColor;
    cell.icon = item->IconSprite;
    cell.name = item->ClassName;
  }
  return cell;
}

std::string PeriodText(int period, bool quest) {
  return engine::Format(quest ? "{0}교시 Quest" : "{0}교시", period + 1);
}

}  // namespace

const std::vector<std::string>& TimetableEditor::InitialRegularCodes() {
  // The editor works on copies of this list, so a quest can remove codes and the next reset still
  // finds the full set. The empty code "00" must stay out of it, because validation and the
  // double-press reset rely on its absence.
  static const std::vector<std::string> codes{"k1", "k2", "k3", "m1", "m2", "m3", "e1", "e2",
                                              "e3", "p1", "p2", "p3", "re", "rm", "rr", "ni",
                                              "lb", "ca", "cs", "nu", "na", "lj", "lm"};
  return codes;
}

const std::vector<std::string>& TimetableEditor::InitialExtraCodes() {
  static const std::vector<std::string> codes{"k", "m", "e", "p", "g"};
  return codes;
}

TimetableEditor::TimetableEditor()
    : currentTimetable(kEmptyTimeTable),
      regularcodelist(InitialRegularCodes()),
      extrastudysubcode(InitialExtraCodes()) {}

void TimetableEditor::LoadPlan(std::string_view storePlan) {
  // Only the length is checked here. The codes themselves are checked by ValidTimeTableCheck.
  currentTimetable = storePlan.size() == static_cast<size_t>(kTimeTableLength) ? std::string(storePlan)
                                                                               : std::string(kEmptyTimeTable);
}

void TimetableEditor::KeepPlanShape() {
  // The edits write at fixed positions up to 19, so each calls this first; a plan of another
  // length would be written out of range.
  if (currentTimetable.size() != static_cast<size_t>(kTimeTableLength)) currentTimetable = kEmptyTimeTable;
}

void TimetableEditor::SelectPeriod(int period) {
  tableindex = std::clamp(period, 0, kLastPeriod);
  if (tableindex < kRegularPeriodCount) return;
  // The same student in the chosen after-school period, whichever period was selected before.
  const int student = ((studentindex - kFirstExtraCharacter) % 4 + 4) % 4;
  // With position 14 selected, choosing period 7 keeps student 2 and gives 12 + 2 + 4 = 18. The
  // double remainder above keeps the student within 0–3 even for a position below 12.
  studentindex = kFirstExtraCharacter + student + (tableindex == kLastPeriod ? 4 : 0);
}

void TimetableEditor::SelectStudent(int position) {
  studentindex = std::clamp(position, kFirstExtraCharacter, kLastExtraCharacter);
  // The selected period follows the position, so deleting the selection clears the row the player sees.
  tableindex = PeriodOfExtraPosition(studentindex) - 1;
}

bool TimetableEditor::IsDoublePress(std::string_view code, float now) {
  const bool doublePress = code == previousClickname && now - previousClickTime < kDoublePressSeconds;
  // After a double press the remembered code becomes "00", which no button can send, so a quick
  // third press counts as a first one instead of moving again.
  previousClickname = doublePress ? "00" : std::string(code);
  previousClickTime = now;
  return doublePress;
}

PressOutcome TimetableEditor::OnClickClassInputButton(std::string_view code, float now) {
  // The length test guards the plan's shape: the code replaces exactly two characters.
  if (!Contains(regularcodelist, code) || code.size() != 2) return PressOutcome::ignored;
  KeepPlanShape();
  const bool doublePress = IsDoublePress(code, now);
  if (tableindex >= 0 && tableindex < kRegularPeriodCount) {
    currentTimetable.replace(2 * static_cast<size_t>(tableindex), 2, code);
    RefillFixedPeriods();
  }
  if (!doublePress) return PressOutcome::written;
  // The second press has already written the same code into the same period, so moving on leaves
  // it filled. From period 5 this goes to 6, where SelectPeriod also moves the student position.
  SelectPeriod(tableindex + 1);
  return PressOutcome::writtenAndMoved;
}

PressOutcome TimetableEditor::OnClickExtraClassInputButton(std::string_view code, float now) {
  if (code.size() != 1 || !Contains(extrastudysubcode, code)) return PressOutcome::ignored;
  KeepPlanShape();
  const bool doublePress = IsDoublePress(code, now);
  const int position = std::clamp(studentindex, kFirstExtraCharacter, kLastExtraCharacter);
  WriteExtra(position, code[0]);
  if (!doublePress) return PressOutcome::written;
  // A double press goes through one student's two periods before the next student: 12, 16, 13, 17,
  // 14, 18, 15, 19. Position 19 is the end and stays selected.
  if (position < kFirstSecondPeriodPosition) {
    SelectStudent(position + 4);
  } else if (position < kLastExtraCharacter) {
    SelectStudent(position - 3);
  }
  return PressOutcome::writtenAndMoved;
}

void TimetableEditor::WriteExtra(int position, char code) {
  const auto at = static_cast<size_t>(position);
  currentTimetable[at] = code;
  // A student who goes home in period 7 is gone in period 8 too, and cannot come back for period 8.
  if (position < kFirstSecondPeriodPosition && code == 'g') currentTimetable[at + 4] = 'g';
  // Example: "k" written at 17 turns into "g" when 13 holds "g".
  if (position >= kFirstSecondPeriodPosition && code != 'g' && currentTimetable[at - 4] == 'g') {
    currentTimetable[at] = 'g';
  }
  RefillFixedPeriods();
}

void TimetableEditor::RandomFilling(engine::Random& random) {
  KeepPlanShape();
  const auto draw = [&random](engine::DrawName name, const std::vector<std::string>& codes) {
    return codes[static_cast<size_t>(random.Range(name, 0, static_cast<int>(codes.size()) - 1))];
  };
  // A quest's exclusions can shorten the lists, and drawing from an empty one would read past its
  // end, so its cells are then left empty.
  if (!regularcodelist.empty()) {
    for (int period = 0; period < kRegularPeriodCount; ++period) {
      const size_t at = 2 * static_cast<size_t>(period);
      if (currentTimetable.compare(at, 2, "00") == 0)
        currentTimetable.replace(at, 2, draw("timetableClass", regularcodelist));
    }
  }
  if (!extrastudysubcode.empty()) {
    // The first after-school period is filled before the second, because going home there decides
    // the later cell. A drawn "g" overwrites even a later cell that was already filled.
    for (size_t at = kFirstExtraCharacter; at < kFirstSecondPeriodPosition; ++at) {
      if (currentTimetable[at] != '0') continue;
      currentTimetable[at] = draw("timetableExtra", extrastudysubcode)[0];
      if (currentTimetable[at] == 'g') currentTimetable[at + 4] = 'g';
    }
    for (size_t at = kFirstSecondPeriodPosition; at <= kLastExtraCharacter; ++at) {
      if (currentTimetable[at] != '0') continue;
      // Reached with "g" above when the student was already going home before this fill and only
      // the later cell was empty. No random draw is made then.
      currentTimetable[at] =
          currentTimetable[at - 4] == 'g' ? 'g' : draw("timetableExtra", extrastudysubcode)[0];
    }
  }
  RefillFixedPeriods();
}

void TimetableEditor::DeleteAll() {
  currentTimetable = kEmptyTimeTable;
  // Prescribed periods are written back at once, so on a fixed day the plan is not left wholly
  // empty.
  RefillFixedPeriods();
}

void TimetableEditor::DeleteSeleted() {
  KeepPlanShape();
  if (tableindex >= 0 && tableindex < kRegularPeriodCount) {
    currentTimetable.replace(2 * static_cast<size_t>(tableindex), 2, "00");
  } else if (tableindex == kRegularPeriodCount || tableindex == kLastPeriod) {
    // Clears the row of all four students, not just the selected one: period 6 starts at 4 × 6 -
    // 12 = 12 and period 7 at 16.
    currentTimetable.replace(4 * static_cast<size_t>(tableindex) - 12, 4, "0000");
  }
  RefillFixedPeriods();
}

RestrictionResult TimetableEditor::ApplyQuestRestrictions(const QuestSaveData& slot0, int weekday) {
  // Everything from an earlier call is reset first, so restrictions do not add up from day to day,
  // and a day without a quest gets the full lists back.
  regularcodelist = InitialRegularCodes();
  extrastudysubcode = InitialExtraCodes();
  mustclass = false;
  fixedCodes_.clear();
  KeepPlanShape();
  RestrictionResult result;
  if (slot0.Queststatus == QuestStatus::none) return result;
  // Copied after KeepPlanShape, so replacing a plan of the wrong length is not reported through
  // planChanged.
  const std::string before = currentTimetable;

  switch (slot0.Qtype) {
    case QuestType::MustClass: {
      // A quest array too short for what the rule reads means the rule does not apply today.
      const bool fixedDay =
          weekday >= 0 && weekday <= 4 && static_cast<size_t>(weekday) < slot0.MainValues.size() &&
          slot0.MainValues[static_cast<size_t>(weekday)] == 1 && slot0.SubValues.size() >= 2 &&
          slot0.SubValues[0] >= 0 && !slot0.relatedString.empty() && !slot0.relatedString[0].empty();
      if (fixedDay) {
        // Set before the refill, which does nothing while mustclass is false. The same fields then
        // drive the later refills and the quest look of the cells.
        mustclass = true;
        fixedFirst_ = slot0.SubValues[0];
        fixedLast_ = slot0.SubValues[1];
        fixedCodes_ = slot0.relatedString[0];
        RefillFixedPeriods();
      } else {
        // On a day the quest does not fix, "v" marks become empty cells that the player can fill
        // again.
        ClearEventMarks(currentTimetable);
      }
      result.storeTakesPlan = true;
      break;
    }
    case QuestType::ExceptClass: {
      if (slot0.SubValues.empty() || slot0.relatedString.empty()) break;
      // A first sub-value of 1 excludes regular codes, and the list may hold several. Any other
      // value excludes one after-school code, taken from the first string only. Cells that already
      // hold an excluded code are emptied, so the plan needs filling again.
      if (slot0.SubValues[0] == 1) {
        for (const std::string& code : slot0.relatedString) Remove(regularcodelist, code);
        for (int period = 0; period < kRegularPeriodCount; ++period) {
          const size_t at = 2 * static_cast<size_t>(period);
          if (Contains(slot0.relatedString, currentTimetable.substr(at, 2)))
            currentTimetable.replace(at, 2, "00");
        }
      } else {
        const std::string& excluded = slot0.relatedString[0];
        Remove(extrastudysubcode, excluded);
        for (size_t at = kFirstExtraCharacter; at <= kLastExtraCharacter; ++at) {
          // The length test keeps a longer string from emptying cells that merely match its first
          // letter.
          if (excluded.size() == 1 && currentTimetable[at] == excluded[0]) currentTimetable[at] = '0';
        }
      }
      result.disabledCodes = slot0.relatedString;
      result.storeTakesPlan = true;
      break;
    }
    case QuestType::Event:
      if (weekday == 0) {
        // Marks every position, so the plan contains no "0" and counts as filled. mustclass is
        // already false here, so no refill writes over the marks.
        currentTimetable = kEventPlan;
      } else {
        ClearEventMarks(currentTimetable);
      }
      result.storeTakesPlan = true;
      break;
    default:
      break;
  }
  result.planChanged = currentTimetable != before;
  return result;
}

void TimetableEditor::RefillFixedPeriods() {
  if (!mustclass || fixedCodes_.empty()) return;
  if (fixedFirst_ < kRegularPeriodCount) {
    // Whole code pairs only, and only into regular periods of the fixed range, so the plan keeps its
    // 20 characters and the after-school block is never overwritten.
    const int last = std::min(std::max(fixedFirst_, fixedLast_), kRegularPeriodCount - 1);
    // With first 2, last 3 and "k1m2e3" there are three pairs, but only "k1" and "m2" are written,
    // to periods 2 and 3. A last period below the first is raised to the first, so one period is
    // still fixed.
    const int pairs = static_cast<int>(fixedCodes_.size() / 2);
    for (int i = 0; i < pairs && fixedFirst_ + i <= last; ++i) {
      currentTimetable.replace(2 * static_cast<size_t>(fixedFirst_ + i), 2,
                               fixedCodes_.substr(2 * static_cast<size_t>(i), 2));
    }
    return;
  }
  // An after-school fix is written position by position: one code fills all eight positions, a longer
  // string is placed as it stands (never past position 19).
  for (size_t i = 0; i < 8; ++i) {
    // A string of three codes fills positions 12–14 and leaves the other five as they are.
    if (fixedCodes_.size() == 1) {
      currentTimetable[kFirstExtraCharacter + i] = fixedCodes_[0];
    } else if (i < fixedCodes_.size()) {
      currentTimetable[kFirstExtraCharacter + i] = fixedCodes_[i];
    }
  }
}

bool TimetableEditor::IsQuestStyledPeriod(int period) const {
  if (!mustclass || fixedCodes_.empty()) return false;
  if (fixedFirst_ < kRegularPeriodCount) {
    const int last = std::min(std::max(fixedFirst_, fixedLast_), kRegularPeriodCount - 1);
    const int written = static_cast<int>(fixedCodes_.size() / 2);
    // The range alone is not enough, because it may be longer than the codes: first 2, last 4 and
    // "k1m2" style periods 2 and 3 only. This must follow the same limits as RefillFixedPeriods.
    return period >= fixedFirst_ && period <= last && period < fixedFirst_ + written;
  }
  // Both after-school periods take the quest look together, and only for "g" or "v"; a prescribed
  // subject letter keeps the ordinary look.
  return period >= kRegularPeriodCount && (fixedCodes_[0] == 'g' || fixedCodes_[0] == 'v');
}

TimetableCell TimetableEditor::PeriodCell(const ClassCodeList& catalogue, int period) const {
  const std::string source = trimCurrentTimeTableSource(currentTimetable, period);
  if (!IsQuestStyledPeriod(period)) {
    TimetableCell cell = CellOf(catalogue, RegularCellPosition(catalogue, source));
    cell.periodText = PeriodText(period, false);
    return cell;
  }
  int position = RegularCellPosition(catalogue, source);
  if (period >= kRegularPeriodCount) {
    const bool second = period == kLastPeriod;
    // Reading the first character needs no length check, since IsQuestStyledPeriod returns false
    // when there are no fixed codes.
    if (fixedCodes_[0] == 'g') {
      position = second ? classpos::kSecondExtraPeriod : classpos::kFirstExtraPeriod;
    } else {
      position = second ? classpos::kSecondExtraPeriodEvent : classpos::kFirstExtraPeriodEvent;
    }
  }
  TimetableCell cell = CellOf(catalogue, position);
  cell.background = kQuestCellColor;
  cell.iconTint = engine::Color::kWhite;
  cell.periodText = PeriodText(period, true);
  cell.questStyle = true;
  return cell;
}

TimetableCell TimetableEditor::ExtraCell(const ClassCodeList& catalogue, int position) const {
  const int at = std::clamp(position, kFirstExtraCharacter, kLastExtraCharacter);
  const auto index = static_cast<size_t>(at);
  // This method cannot repair the plan, being const, so a position beyond a short plan is read as
  // empty.
  const std::string code = index < currentTimetable.size() ? currentTimetable.substr(index, 1) : "0";
  return CellOf(catalogue, ExtraCellPosition(catalogue, code));
}

bool TimetableEditor::ValidTimeTableCheck(std::string_view plan, const QuestSaveData& slot0) {
  // The length is tested first because the loops take substrings at fixed positions; both stop as
  // soon as valid turns false.
  bool valid = plan.size() == static_cast<size_t>(kTimeTableLength);
  for (size_t period = 0; valid && period < static_cast<size_t>(kRegularPeriodCount); ++period) {
    // "00" is not in the list, so a plan with an empty period fails as well as one with an
    // excluded code.
    valid = Contains(regularcodelist, plan.substr(2 * period, 2));
  }
  const bool talkEvent = slot0.Queststatus != QuestStatus::none && slot0.QuestIndex == questid::kTalkEvent;
  // During a talk event the after-school characters are not checked at all, while the regular
  // periods still are.
  for (size_t at = kFirstExtraCharacter; valid && !talkEvent && at <= kLastExtraCharacter; ++at) {
    valid = Contains(extrastudysubcode, plan.substr(at, 1));
  }
  if (!valid) {
    // The check reads the plan passed in, but a failure throws away the editor's own plan as a
    // whole, keeping no valid cells. Prescribed periods are then written into the empty one.
    currentTimetable = kEmptyTimeTable;
    RefillFixedPeriods();
  }
  return valid;
}

}  // namespace game
