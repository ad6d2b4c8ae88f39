// The authored definition of the parameter table (data/core/parameters.json): 150 definitions in index
// order. Loaded and validated at start; read by the new-game step, the quarter change (per-quarter
// acquisition tables and the reference-value table of definition 64) and the title screen (definition
// 143's initial value).
#pragma once

#include <string>
#include <vector>

namespace game {

struct Parameter {
  std::string tag;
  int index = 0;
  std::string paraname;
  // Element 0 is the initial value; for the acquisition entries and definition 64 the array is a table
  // by quarter counter, elements 0 to 10.
  std::vector<int> FixedValue;
  int maxValueType = 0;
};

struct ParameterList {
  std::vector<Parameter> Parameterlist;
};

}  // namespace game
