// A student's subject line with the week's change: the bar, the value, "(습{0}/흥{1})", an arrow picture
// chosen by the caller and the change as a number. The arrows are the nodes `Arrows:0`, `Arrows:1` ...
// below the line, of which the chosen one is shown; the other parts share the names of
// StudentParaLineSetting (`Fillimage`, `SubjectValue`, `extraText`) plus `DeltaValues`. Owned by the
// line's node; grade pages build it with MakeStudentParaLineSettingWithArrow.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace game {

class StudentParaLineSettingWithArrow : public engine::ComponentOf<StudentParaLineSettingWithArrow> {
 public:
  static constexpr std::string_view kArrows = "Arrows";
  static constexpr std::string_view kDeltaValues = "DeltaValues";

  // `arrow` picks the arrow node `Arrows:arrow`; an index without a node hides every arrow.
  void SettingStudentRegularParaLine(int subjectvalue, int subjectRef, int getvalue, int likevalue, int arrow,
                                     int deltavalue, engine::Color fillcolor);
};

// A default-looking line (about 500 × 56, the subject's name stands beside it): the bar, the value, the
// acquisition and interest, three arrows (no change, some change, a large rise) and the change.
engine::Node& MakeStudentParaLineSettingWithArrow(engine::Node& parent, std::string name,
                                                  const engine::RectTransform& rect);

}  // namespace game
