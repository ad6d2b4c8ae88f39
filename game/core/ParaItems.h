// The parameter table's entry and its clamping kinds, the hidden-quest counter and the colours of value
// bars. Plain records; saved field by field in the order their Visit lists.
#pragma once

#include <string>

#include "engine/core/Color.h"

namespace game {

// How an entry is clamped by afterParaValuecheckAndChange. Saved as its integer value.
enum class ParaType { stress = 0, hundred = 1, noLimit = 2, special = 3, threestep = 4 };

// The kind an authored definition's maxValueType gives: 1 stress, 2 noLimit, 3 threestep, 4 special,
// anything else hundred.
ParaType ParaTypeFromMaxValueType(int maxValueType);

struct ParaItems {
  std::string ParaTag = "Tag";
  std::string ParaName = "Name";
  int ParaValue = -1;
  ParaType paratype = ParaType::hundred;

  template <class V>
  void Visit(V& v) {
    v("ParaTag", ParaTag);
    v("ParaName", ParaName);
    v("ParaValue", ParaValue);
    v("paratype", paratype);
  }
  friend bool operator==(const ParaItems&, const ParaItems&) = default;
};

struct HiddenCount {
  int hiddenCount = -1;
  int totalCount = -1;

  template <class V>
  void Visit(V& v) {
    v("hiddenCount", hiddenCount);
    v("totalCount", totalCount);
  }
  friend bool operator==(const HiddenCount&, const HiddenCount&) = default;
};

// The four standard colours of value bars.
struct ParaColorList {
  engine::Color red{225, 94, 94, 255};
  engine::Color green{93, 189, 114, 255};
  engine::Color yellow{255, 200, 23, 255};
  engine::Color blue{154, 196, 255, 255};
};

}  // namespace game
