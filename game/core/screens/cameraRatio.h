// Fitting a screen to the display's shape. FitCamera is the rule: the camera's orthographic size for a
// display narrower than 9:16, and whether a screen's background shrinks on a display far from 9:16.
// The cameraRatio component applies it when its screen opens. Owned by a screen's root node.
#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Node.h"

namespace game {

struct CameraFit {
  // 5 at 9:16 or wider; 5 / f on a narrower display, f being its aspect ratio over 9:16.
  float orthographicSize = 5;
  // The background's scale on both axes, when it changes (an aspect ratio below 0.53 or above 0.65).
  std::optional<float> backgroundScale;
};

inline constexpr int kTargetWidth = 720;
inline constexpr int kTargetHeight = 1280;

// The fit of a `screenWidth` × `screenHeight` display to the `targetX` × `targetY` reference. A display
// without an area (a window being created) counts as the reference shape.
CameraFit FitCamera(int screenWidth, int screenHeight, int targetX = kTargetWidth,
                    int targetY = kTargetHeight);

class cameraRatio : public engine::ComponentOf<cameraRatio> {
 public:
  static constexpr std::string_view kBackScaleTrans = "BackScaleTrans";

  int targetX = kTargetWidth;
  int targetY = kTargetHeight;

  // Measures the display and, when the fit asks for it, scales the node `BackScaleTrans` below this
  // node (a screen without one has no background to scale).
  void Start() override;

  // The camera size the display calls for. The engine letterboxes its 720 × 1280 canvas into any
  // display, so nothing draws by this size yet; it is kept for the screens that place things by it.
  float OrthographicSize() const { return fit_.orthographicSize; }

 private:
  CameraFit fit_;
};

}  // namespace game
