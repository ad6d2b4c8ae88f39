#include "game/classhours/screens/TeacherSignCotroller.h"

#include <string>

#include "engine/ui/Widgets.h"
#include "game/classhours/screens/ClassRoomLayout.h"

namespace game {
namespace {

constexpr const char* kFrame = "classroom/signal/frame.svg";
constexpr const char* kLight = "classroom/signal/light.svg";

// Light i sits in slot i of the frame (slot centres at x 48, 120, 192, y 44 of the 240 × 88 frame).
constexpr float kLightSize = 64;
constexpr float kFirstLightX = 16;
constexpr float kLightStep = 72;
constexpr float kLightY = 12;

}  // namespace

// A soft red for a failed try, a fresh green for a success, and a calm blue for the tries of a period
// without a teacher roll, which are neither.
const std::array<engine::Color, 3> TeacherSignCotroller::SignColors{
    engine::Color{228, 104, 98}, engine::Color{86, 184, 112}, engine::Color{118, 168, 224}};

void TeacherSignCotroller::TeacherSuccessOrFailColor(int index, int success) {
  if (index < 0 || index >= static_cast<int>(lights.size())) return;
  if (success < 0 || success >= static_cast<int>(SignColors.size())) return;
  engine::Image* light = lights[static_cast<size_t>(index)];
  if (light != nullptr) light->color = SignColors[static_cast<size_t>(success)];
}

void TeacherSignCotroller::ResetTeacherColorSign() {
  for (engine::Image* light : lights) {
    if (light != nullptr) light->color = engine::Color::kWhite;
  }
}

TeacherSignCotroller& TeacherSignCotroller::Build(engine::Node& parent) {
  engine::Node& frame = engine::MakeImage(parent, "TeacherSignCotroller", classroom::kLightsFrame, kFrame);
  frame.GetComponent<engine::Image>()->raycastTarget = false;
  TeacherSignCotroller& signs = frame.AddComponent<TeacherSignCotroller>();
  for (size_t i = 0; i < signs.lights.size(); ++i) {
    const auto rect =
        engine::RectTransform::At(kFirstLightX + kLightStep * static_cast<float>(i), kLightY, kLightSize, kLightSize);
    engine::Image& light =
        *engine::MakeImage(frame, "lights:" + std::to_string(i), rect, kLight).GetComponent<engine::Image>();
    light.raycastTarget = false;
    signs.lights[i] = &light;
  }
  return signs;
}

}  // namespace game
