// The item screen's rules (ItemManagers, "2Items"): the item rows with their counts and the cap, the
// selection of an item and a student, the student rows that preview the item's entries, and the use of
// an item on a student. Plain rules over the parameter table and the catalogue; the screen shows what
// they return and saves the table after a use.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/core/GameData.h"
#include "game/items/ItemCatalogue.h"

namespace game::items {

// What an item row shows: "{0}/{1}" (count and capacity) for a capped item, the count alone for a
// subject item. A row with no item left is untouchable and drawn at half brightness.
struct ItemRowView {
  std::string countText;
  bool touchable = false;
  bool operator==(const ItemRowView&) const = default;
};

struct ItemRows {
  std::array<ItemRowView, kItemKindCount> rows;
  // Whether a count above the capacity (an older save) was lowered to it; the table is saved with the
  // next save, as any other change of this screen.
  bool loweredToCapacity = false;
};
// ItemSettingUp: lowers every capped count above entry 143 to it, then describes the ten rows.
ItemRows ItemSettingUp(GameData& data);

// A bar's fill: value against the full-bar value, both whole numbers so "full" is decided without
// rounding (a value at or above the reference fills the bar).
struct BarFill {
  int value = 0;
  int reference = 100;
  bool Full() const { return reference <= 0 ? value > 0 : value >= reference; }
  // 0–1, for drawing only.
  float Fraction() const;
  bool operator==(const BarFill&) const = default;
};

// What one student row shows for the selected item: a like item shows the four values on four lines;
// any other item one value with its entry's name and a bar (against 100, or against the quarter's
// reference value Dayinfo[5] for a nolimit item).
struct StudentRowView {
  bool fourValues = false;
  std::string subjectName;
  std::string subjectValue;
  BarFill bar;
  std::string likeText;
  // The current values of the entries the item changes for this student (ParaValues).
  std::vector<int> ParaValues;
  bool operator==(const StudentRowView&) const = default;
};
// UpdateStudentParaValueList: the rows are named after student 0's first entry.
std::array<StudentRowView, kStudentCount> UpdateStudentParaValueList(const GameData& data,
                                                                     const ItemDetail& item);

enum class ItemUseOutcome {
  // The item is not there (count 0 or less), the student is not one of the four or the effect names no
  // entry of the table: nothing changed.
  refused = 0,
  used = 1,
};
// One entry an item changed: its index and its value before and after the use.
struct ValueChange {
  int paraIndex = -1;
  int before = 0;
  int after = 0;
  bool operator==(const ValueChange&) const = default;
};
struct ItemUseResult {
  ItemUseOutcome outcome = ItemUseOutcome::refused;
  int countAfter = 0;
  // The entries the use changed, in the effect's order (one, or four for a like item); none when refused.
  std::vector<ValueChange> changes;
  bool operator==(const ItemUseResult&) const = default;
};
// ItemUseOnClick: one of the item less and its effect on the student, by its kind: stress — the value
// plus the delta, at least 0; hundred — at most 100 (a negative delta is not raised to 0); nolimit — the
// sum; like — each of the four entries, at most 100. Giving an item the teacher does not hold is refused,
// so a count never goes below 0. After a use the table must be saved.
ItemUseResult ItemUseOnClick(GameData& data, const ItemDetail& item, int student);

// What the screen tells the player after a use: the student's tag and the item's name, then one line per
// changed entry with its name and the values before and after ("[다온] 초콜릿\n스트레스 20 → 0"). A
// refused use has nothing to tell (empty).
std::string ItemEffectNotice(const GameData& data, const ItemDetail& item, int student,
                             const ItemUseResult& result);

// The item screen's selection: an item row, then a student row; the use button needs both.
class ItemSelection {
 public:
  int selectedItemindex = -1;
  int selectedStudentIndex = -1;

  // Selects the item at `position`; a row with no item left cannot be selected. Returns whether it was.
  bool ItemOnClick(const GameData& data, int position);
  // Ignored while no item is selected. Returns whether the student was selected.
  bool StudentOnClick(int student);
  bool ItemUseTouchable() const { return selectedItemindex >= 0 && selectedStudentIndex >= 0; }
  // After a use: when the item ran out, both selections are cleared (the use button turns untouchable).
  void AfterUse(const ItemUseResult& result);
};

}  // namespace game::items
