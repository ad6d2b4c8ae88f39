// Builds the live parameter table (GameData::StudentParaList) from the authored definitions: one entry
// per definition, in order. The new-game step calls it once; restarts rewrite values in place instead.
#pragma once

#include <vector>

#include "game/core/ParaItems.h"
#include "game/core/ParameterDefinitions.h"

namespace game {

// Each entry takes the definition's tag and name, FixedValue[0] as its value and the clamping kind its
// maxValueType gives. A definition without values keeps the entry's default value -1; the loader never
// lets such a definition through, so this only guards hand-built lists.
std::vector<ParaItems> BuildStudentParaList(const ParameterList& definitions);

}  // namespace game
