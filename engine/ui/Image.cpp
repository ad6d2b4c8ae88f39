#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Adding 127 rounds to the nearest value, and 255 leaves the other channel unchanged: 128 and 200
// give (25600 + 127) / 255 = 100.
uint8_t MultiplyChannel(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

// NaN is tested first because its comparisons are all false, so std::clamp would let it through.
float Clamp01(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

}  // namespace

void Image::SetAlpha(float alpha) { color.a = static_cast<uint8_t>(std::lround(Clamp01(alpha) * 255)); }

float Image::Alpha() const { return static_cast<float>(color.a) / 255.0f; }

void Image::SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

Color Image::DrawnColor() const {
  return Color(MultiplyChannel(color.r, stateTint_.r), MultiplyChannel(color.g, stateTint_.g),
               MultiplyChannel(color.b, stateTint_.b), MultiplyChannel(color.a, stateTint_.a));
}

void Image::Draw(IRenderer& renderer, const RectF& worldRect, Vec2) {
  const Color drawn = DrawnColor();
  // Nothing to see; the image still blocks presses, as an invisible shield over a panel should.
  if (drawn.a == 0) return;
  if (fillMethod != FillMethod::None && fillAmount_ <= 0) return;
  ImageDraw draw;
  draw.sprite = sprite;
  draw.rect = worldRect;
  draw.color = drawn;
  draw.fill = fillMethod;
  draw.fillAmount = fillAmount_;
  draw.fillFromEnd = fillFromEnd;
  renderer.DrawImage(draw);
}

}  // namespace engine
