// One frame's draw calls as the engine made them, kept so the SDL renderer can tell whether a frame
// draws exactly what the last one drew: a class hour or a menu stands still most of the time, and
// drawing the same picture again costs the phone its GPU time and battery for nothing. Commands compare
// by value; the same list on the same drawable size and clear colour makes the same picture.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/platform/Renderer.h"

namespace engine {

struct TextDraw {
  std::string utf8;
  float x = 0;
  float baselineY = 0;
  int size = 0;
  Color color;
  Vec2 scale{1, 1};
  friend bool operator==(const TextDraw&, const TextDraw&) = default;
};
struct ClipPush {
  RectF rect;
  friend bool operator==(const ClipPush&, const ClipPush&) = default;
};
struct ClipPop {
  friend bool operator==(const ClipPop&, const ClipPop&) = default;
};

using DrawCommand = std::variant<ImageDraw, TextDraw, ClipPush, ClipPop>;

struct DrawList {
  int width = 0;
  int height = 0;
  Color clear;
  std::vector<DrawCommand> commands;
  friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace engine
