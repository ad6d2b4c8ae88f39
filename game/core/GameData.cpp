#include "game/core/GameData.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace game {
namespace {

// A sum of two ints kept inside the int range: an unclamped entry must not wrap round to a negative
// value (or hit undefined behaviour) when a reward is added to an already huge number.
int SaturatingAdd(int value, int delta) {
  const long long sum = static_cast<long long>(value) + delta;
  return static_cast<int>(
      std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int LevelForAcquisition(int acquisition) {
  if (acquisition < 31) return 1;
  if (acquisition > 70) return 3;
  return 2;
}

}  // namespace

bool GameData::HasEntry(int index, std::string_view operation) const {
  if (index >= 0 && static_cast<size_t>(index) < StudentParaList.size()) return true;
  // Indexes are fixed by the table's map, so this is a programming error or a damaged table; the
  // game carries on without the change rather than reading past the list.
  engine::LogError(std::string(operation) + ": parameter index " + std::to_string(index) +
                   " is outside the table of " + std::to_string(StudentParaList.size()) + " entries");
  return false;
}

void GameData::afterParaValuecheckAndChange(int paraindex, int deltavalue) {
  if (!HasEntry(paraindex, "afterParaValuecheckAndChange")) return;
  ParaItems& entry = StudentParaList[static_cast<size_t>(paraindex)];
  int value = SaturatingAdd(entry.ParaValue, deltavalue);
  switch (entry.paratype) {
    case ParaType::stress:
      value = std::max(value, 0);
      break;
    case ParaType::hundred:
      value = std::clamp(value, 0, 100);
      break;
    case ParaType::noLimit:
    case ParaType::special:
    case ParaType::threestep:
      break;
  }
  entry.ParaValue = value;
}

void GameData::IncreaseItemsOne(int itemIndex) {
  if (!HasEntry(itemIndex, "IncreaseItemsOne") || !HasEntry(para::kItemCapacity, "IncreaseItemsOne")) return;
  ParaItems& entry = StudentParaList[static_cast<size_t>(itemIndex)];
  entry.ParaValue = std::min(SaturatingAdd(entry.ParaValue, 1), Para(para::kItemCapacity));
}

void GameData::PrevoiusRegularValue() {
  for (size_t i = 0; i < queatervalueindex.size(); ++i) {
    const int source = queatervalueindex[i] - 1;
    const int target = para::LastWeekValue(0, 0) + static_cast<int>(i);
    if (!HasEntry(source, "PrevoiusRegularValue") || !HasEntry(target, "PrevoiusRegularValue")) continue;
    StudentParaList[static_cast<size_t>(target)].ParaValue = Para(source);
  }
}

void GameData::GetLevelValueCalculate() {
  const int quarter = Dayinfo.size() > day::kQuarter ? Dayinfo[day::kQuarter] : -1;
  for (const int q : queatervalueindex) {
    if (!HasEntry(q, "GetLevelValueCalculate")) continue;
    const Parameter* definition = nullptr;
    if (StudentsParaAsset != nullptr && static_cast<size_t>(q) < StudentsParaAsset->Parameterlist.size())
      definition = &StudentsParaAsset->Parameterlist[static_cast<size_t>(q)];
    // The content check guarantees a table of eleven quarters for every acquisition entry; a short
    // one leaves the entry as it is, so the levels below are still computed from a real value.
    if (definition == nullptr || quarter < 0 ||
        static_cast<size_t>(quarter) >= definition->FixedValue.size()) {
      engine::LogError("GetLevelValueCalculate: no authored acquisition of definition " + std::to_string(q) +
                       " for quarter " + std::to_string(quarter));
      continue;
    }
    StudentParaList[static_cast<size_t>(q)].ParaValue = definition->FixedValue[static_cast<size_t>(quarter)];
  }
  justlevelcalculate();
}

void GameData::justlevelcalculate() {
  for (size_t i = 0; i < queatervalueindex.size(); ++i) {
    const int acquisition = queatervalueindex[i];
    const int level = getleveindex[i];
    if (!HasEntry(acquisition, "justlevelcalculate") || !HasEntry(level, "justlevelcalculate")) continue;
    StudentParaList[static_cast<size_t>(level)].ParaValue = LevelForAcquisition(Para(acquisition));
  }
}

}  // namespace game
