#include "game/classhours/screens/TeacherSignCotroller.h"

#include "engine/ui/Layout.h"

namespace game {

// A soft red for a failed try, a fresh green for a success, and a calm blue for the tries of a period
// without a teacher roll, which are neither.
const std::array<engine::Color, 3> TeacherSignCotroller::SignColors{
    engine::Color{228, 104, 98}, engine::Color{86, 184, 112}, engine::Color{118, 168, 224}};

void TeacherSignCotroller::TeacherSuccessOrFailColor(int index, int success) {
  if (index < 0 || index >= static_cast<int>(lights.size())) return;
  if (success < 0 || success >= static_cast<int>(SignColors.size())) return;
  lights[static_cast<size_t>(index)].color = SignColors[static_cast<size_t>(success)];
}

void TeacherSignCotroller::ResetTeacherColorSign() {
  for (engine::Image* light : lights) light->color = engine::Color::kWhite;
}

TeacherSignCotroller& TeacherSignCotroller::Build(engine::Node& parent) {
  engine::BuildLayout(parent, "classhours/teacher_lights");
  // The controller is put on here rather than named in the layout: the exam hall builds the lights too,
  // without the class room's controllers.
  return parent.Children().back()->AddComponent<TeacherSignCotroller>();
}

}  // namespace game
