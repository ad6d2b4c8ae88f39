/*
 * Copies authored parameter definitions into live entries one for one, so a definition's position
 * in the list is also its entry's position in the table.
 */
#include "game/core/ParameterTable.h"

namespace game {

std::vector<ParaItems> BuildStudentParaList(const ParameterList& definitions) {
  std::vector<ParaItems> table;
  table.reserve(definitions.Parameterlist.size());
  for (const Parameter& definition : definitions.Parameterlist) {
    ParaItems& entry = table.emplace_back();
    entry.ParaTag = definition.tag;
    entry.ParaName = definition.paraname;
    if (!definition.FixedValue.empty()) entry.ParaValue = definition.FixedValue.front();
    entry.paratype = ParaTypeFromMaxValueType(definition.maxValueType);
  }
  return table;
}

}  // namespace game
