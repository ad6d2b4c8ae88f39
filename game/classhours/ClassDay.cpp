#include "game/classhours/ClassDay.h"

#include <algorithm>
#include <vector>

namespace game {
namespace {

// The value of parameter `index`, or 0 when the index is no entry of the table (already logged by
// HasEntry). The loader checks every index the catalogue names, so this only guards hand-built data.
int ParaOrZero(const GameData& data, int index, std::string_view operation) {
  return data.HasEntry(index, operation) ? data.Para(index) : 0;
}

// Fills slot i of `values` from the parameters that `indexes` names, for the slots both arrays have.
void FillFrom(std::vector<int>& values, const std::vector<int>& indexes, const GameData& data) {
  const size_t slots = std::min(values.size(), indexes.size());
  for (size_t i = 0; i < slots; ++i) values[i] = ParaOrZero(data, indexes[i], "ClassHourDataSetting");
}

}  // namespace

bool ClassDay::LoadStressAndTrust(const GameData& data) {
  if (UpdateStTr) return false;
  for (int s = 0; s < kStudentCount; ++s) {
    stressValues[s] = ParaOrZero(data, Stressindex[s], "LoadStressAndTrust");
    trustValues[s] = ParaOrZero(data, Trustindex[s], "LoadStressAndTrust");
  }
  UpdateStTr = true;
  return true;
}

void ClassHourDataSetting(ClassCodeList& catalogue, const GameData& data) {
  for (ClassCodeItem& item : catalogue.ClassList) {
    if (item.classtype == ClassType::regular) FillFrom(item.ParaLevelValue, item.ParaLevelIndex, data);
    if (item.classtype == ClassType::regular || item.classtype == ClassType::student) {
      FillFrom(item.subjectGetValue, item.SubjectGetValueIndex, data);
      FillFrom(item.subjectLikeValue, item.subjectLikeIndex, data);
    }
  }
}

}  // namespace game
