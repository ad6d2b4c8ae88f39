#include "game/core/screens/cameraRatio.h"

#include "engine/scene/Engine.h"

namespace game {

CameraFit FitCamera(int screenWidth, int screenHeight, int targetX, int targetY) {
  constexpr float kReferenceSize = 5;
  constexpr float kShrunkBackground = 0.9f;
  CameraFit fit;
  if (screenWidth <= 0 || screenHeight <= 0 || targetX <= 0 || targetY <= 0) return fit;
  // With a = targetX / targetY and b = width / height, f = b / a is below 1 exactly when
  // width × targetY < height × targetX; the comparisons stay in integers, the size is a float.
  const long long w = screenWidth;
  const long long h = screenHeight;
  if (w * targetY < h * targetX) {
    fit.orthographicSize = kReferenceSize * static_cast<float>(h * targetX) / static_cast<float>(w * targetY);
  }
  // b < 0.53 or b > 0.65.
  if (100 * w < 53 * h || 100 * w > 65 * h) fit.backgroundScale = kShrunkBackground;
  return fit;
}

void cameraRatio::Start() {
  const engine::DisplaySize display = GetEngine().Platform().Display();
  fit_ = FitCamera(display.width, display.height, targetX, targetY);
  if (!fit_.backgroundScale) return;
  if (engine::Node* background = GetNode().FindDescendant(kBackScaleTrans)) {
    background->rect.scale = {*fit_.backgroundScale, *fit_.backgroundScale};
  }
}

}  // namespace game
