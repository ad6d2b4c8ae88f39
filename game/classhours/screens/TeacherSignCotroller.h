// The three teacher lights of the class room: one per try of a period, white until the try has been
// shown, then the colour of its outcome (SignColors: 0 failure, 1 success, 2 neutral for a period with no
// teacher roll). The class room's controller and the exam hall colour and reset them. Its widgets are
// declared in data/classhours/layouts/teacher_lights.json; it lives on the frame, the node Build returns.
#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Links.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace game {

class TeacherSignCotroller : public engine::ComponentOf<TeacherSignCotroller> {
 public:
  static const std::array<engine::Color, 3> SignColors;

  engine::LinkArray<engine::Image, 3> lights{links, "lights:{i}"};

  // Light `index` (0–2) takes SignColors[success] (0–2); anything outside is ignored.
  void TeacherSuccessOrFailColor(int index, int success);
  // All three white.
  void ResetTeacherColorSign();

  // Builds the frame and its three lights ("lights:0" … "lights:2") under `parent`, the top band of a
  // room, and puts the lights' controller on the frame.
  static TeacherSignCotroller& Build(engine::Node& parent);
};

}  // namespace game
