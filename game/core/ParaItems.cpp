/*
 * Translates authored clamping codes into kinds numbered differently from them: code 3 gives
 * threestep, whose own value is 4.
 */
#include "game/core/ParaItems.h"

namespace game {

ParaType ParaTypeFromMaxValueType(int maxValueType) {
  switch (maxValueType) {
    case 1:
      return ParaType::stress;
    case 2:
      return ParaType::noLimit;
    case 3:
      return ParaType::threestep;
    case 4:
      return ParaType::special;
    default:
      return ParaType::hundred;
  }
}

}  // namespace game
