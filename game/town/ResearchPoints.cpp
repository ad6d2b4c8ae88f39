/*
 * Takes a price from the research points in full or not at all, refusing negative prices too.
 */
#include "game/town/ResearchPoints.h"

namespace game::town {

bool UseTeahcerPoints(GameData& data, int points) {
  if (points < 0 || data.Para(para::kResearchPoints) < points) return false;
  data.StudentParaList[para::kResearchPoints].ParaValue -= points;
  return true;
}

}  // namespace game::town
