/*
 * Applies the item screen's rules to the parameter table: it lists the counts, shows the students'
 * values, gives an item and words the outcome. EffectFits decides whether an effect can be
 * indexed, and both the student rows and ItemUseOnClick ask it before using paraIndex. The result
 * of ItemUseOnClick then feeds ItemEffectNotice and ItemSelection::AfterUse. Changes are made in
 * memory, and saving is left to the caller.
 */
#include "game/items/ItemUse.h"

#include <algorithm>
#include <limits>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/ParaLineFormat.h"

namespace game::items {
namespace {

constexpr int kHundred = 100;
constexpr int kLikeEntries = 4;

// Adds in the wider type and clamps, because overflowing an int is undefined: 2147483647 + 5 stays
// 2147483647.
int SaturatingAdd(int value, int delta) {
  const long long sum = static_cast<long long>(value) + delta;
  return static_cast<int>(
      std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Checks just the entries a use will write: four for like, one for the other kinds. A like effect
// with three indexes is refused; extra indexes pass unchecked.
bool EffectFits(const GameData& data, const ItemDetail& item, int student) {
  if (student < 0 || student >= kStudentCount || static_cast<size_t>(student) >= item.itemeffect.size())
    return false;
  const ItemEffect& effect = item.itemeffect[static_cast<size_t>(student)];
  if (effect.paraIndex.empty() || effect.deltaValue.size() != effect.paraIndex.size()) return false;
  const size_t needed = item.itemtype == itemType::like ? kLikeEntries : 1;
  if (effect.paraIndex.size() < needed) return false;
  for (size_t i = 0; i < needed; ++i)
    if (!data.HasEntry(effect.paraIndex[i], "ItemUseOnClick")) return false;
  return true;
}

// Turns the count entry back into the catalogue position: entry 135 gives 135 − 133 = 2.
int CountPosition(const ItemDetail& item) { return item.itemCountIndex - para::kFirstItem; }

}  // namespace

float BarFill::Fraction() const {
  if (Full()) return 1.0f;
  // The reference test also keeps the division below from a zero divisor. A value of 40 against
  // 100 gives 0.4.
  if (value <= 0 || reference <= 0) return 0.0f;
  return static_cast<float>(value) / static_cast<float>(reference);
}

ItemRows ItemSettingUp(GameData& data) {
  ItemRows result;
  // Entry 143 comes after every count entry, so a table that holds it holds them all.
  if (!data.HasEntry(para::kItemCapacity, "ItemSettingUp")) return result;
  const int maxItem = data.Para(para::kItemCapacity);
  for (int position = 0; position < kItemKindCount; ++position) {
    ParaItems& entry = data.StudentParaList[static_cast<size_t>(ItemCountEntry(position))];
    ItemRowView& row = result.rows[static_cast<size_t>(position)];
    if (IsCappedItem(position)) {
      // The cut is made in the table, not just in the text: 12 held with a capacity of 10 becomes
      // 10 and reads "10/10". loweredToCapacity tells the caller that the table has changed.
      if (entry.ParaValue > maxItem) {
        entry.ParaValue = maxItem;
        result.loweredToCapacity = true;
      }
      row.countText = engine::Format("{0}/{1}", entry.ParaValue, maxItem);
    } else {
      row.countText = std::to_string(entry.ParaValue);
    }
    // Judged after the cut, so a capacity of 0 also makes the row untouchable.
    row.touchable = entry.ParaValue > 0;
  }
  return result;
}

std::array<StudentRowView, kStudentCount> UpdateStudentParaValueList(const GameData& data,
                                                                     const ItemDetail& item) {
  std::array<StudentRowView, kStudentCount> rows;
  std::string subjectname;
  // The name comes from student 0's entry and is used for each student's row; it stays empty when
  // student 0 has no usable effect.
  if (EffectFits(data, item, 0))
    subjectname = data.StudentParaList[static_cast<size_t>(item.itemeffect[0].paraIndex[0])].ParaName;
  const int refValue = item.itemtype == itemType::nolimit ? data.Dayinfo[day::kReference] : kHundred;
  for (int s = 0; s < kStudentCount; ++s) {
    StudentRowView& row = rows[static_cast<size_t>(s)];
    row.fourValues = item.itemtype == itemType::like;
    // Past this test the row gets at least one value, and four for like, so the fixed indexes
    // below are in range.
    if (!EffectFits(data, item, s)) continue;
    for (const int index : item.itemeffect[static_cast<size_t>(s)].paraIndex)
      row.ParaValues.push_back(data.HasEntry(index, "UpdateStudentParaValueList") ? data.Para(index) : 0);
    if (row.fourValues) {
      row.likeText = engine::Format("{0}\n{1}\n{2}\n{3}", row.ParaValues[0], row.ParaValues[1],
                                    row.ParaValues[2], row.ParaValues[3]);
    } else {
      row.subjectName = subjectname;
      row.subjectValue = std::to_string(row.ParaValues[0]);
      row.bar = BarFill{row.ParaValues[0], refValue};
    }
  }
  return rows;
}

ItemUseResult ItemUseOnClick(GameData& data, const ItemDetail& item, int student) {
  ItemUseResult result;
  if (!data.HasEntry(item.itemCountIndex, "ItemUseOnClick")) return result;
  ParaItems& count = data.StudentParaList[static_cast<size_t>(item.itemCountIndex)];
  // Set ahead of the refusals below, so AfterUse can tell an empty stock, which clears the
  // selection, from an unusable effect with items left, which keeps it.
  result.countAfter = count.ParaValue;
  // An item the teacher does not hold is never given: the count would go below 0 and the student would
  // still gain the effect.
  if (count.ParaValue <= 0) return result;
  if (!EffectFits(data, item, student)) {
    engine::LogError(engine::Format("ItemUseOnClick: item {0} has no usable effect for student {1}",
                                    CountPosition(item), student));
    return result;
  }
  const ItemEffect& effect = item.itemeffect[static_cast<size_t>(student)];
  // Records the old value before overwriting it. ItemEffectNotice prints these records, so a write
  // that went around this lambda would be missing from the notice.
  auto set = [&data, &result](int index, int value) {
    int& entry = data.StudentParaList[static_cast<size_t>(index)].ParaValue;
    result.changes.push_back(ValueChange{index, entry, value});
    entry = value;
  };
  auto sum = [&](size_t i) { return SaturatingAdd(data.Para(effect.paraIndex[i]), effect.deltaValue[i]); };
  // Each kind has its own limits: stress stops at 0 but has no ceiling, hundred and like stop at
  // 100 but have no floor. So 3 − 5 gives 0 as stress, and 95 + 10 gives 100 as hundred but 105 as
  // nolimit.
  switch (item.itemtype) {
    case itemType::stress:
      set(effect.paraIndex[0], std::max(sum(0), 0));
      break;
    case itemType::hundred:
      set(effect.paraIndex[0], std::min(sum(0), kHundred));
      break;
    case itemType::nolimit:
      set(effect.paraIndex[0], sum(0));
      break;
    case itemType::like:
      for (size_t i = 0; i < kLikeEntries; ++i) set(effect.paraIndex[i], std::min(sum(i), kHundred));
      break;
  }
  // Reached after the effect was applied; the refusals above return with the count untouched.
  count.ParaValue -= 1;
  result.outcome = ItemUseOutcome::used;
  result.countAfter = count.ParaValue;
  return result;
}

std::string ItemEffectNotice(const GameData& data, const ItemDetail& item, int student,
                             const ItemUseResult& result) {
  if (result.outcome != ItemUseOutcome::used) return "";
  std::string text = engine::Format("{0} {1}", StudentTag(student), item.itemname);
  // An entry already at its limit still gets a line, such as 100 → 100.
  for (const ValueChange& change : result.changes) {
    text += engine::Format("\n{0} {1} → {2}",
                           data.StudentParaList[static_cast<size_t>(change.paraIndex)].ParaName,
                           change.before, change.after);
  }
  return text;
}

bool ItemSelection::ItemOnClick(const GameData& data, int position) {
  // The range is tested first because the position becomes a table index: 0 to 9 map to entries
  // 133 to 142. A refused press leaves the earlier selection standing.
  if (position < 0 || position >= kItemKindCount || data.Para(ItemCountEntry(position)) <= 0) return false;
  selectedItemindex = position;
  return true;
}

bool ItemSelection::StudentOnClick(int student) {
  if (selectedItemindex < 0 || student < 0 || student >= kStudentCount) return false;
  selectedStudentIndex = student;
  return true;
}

// While items are left both choices stay, so the same item can be given to the same student again.
void ItemSelection::AfterUse(const ItemUseResult& result) {
  if (result.countAfter > 0) return;
  selectedItemindex = -1;
  selectedStudentIndex = -1;
}

}  // namespace game::items
