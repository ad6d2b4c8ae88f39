// The font metrics the window's text layout uses: the real font measured at the pixel size the text is
// drawn at in the window, given back in canvas pixels. A text is rendered at its size times the window
// scale rounded to whole pixels, and the glyphs' advances do not scale evenly with the size, so metrics
// taken at the canvas size drift from the drawn line by a few pixels over a name (enough to put an input
// field's caret inside the last letter at a 540-pixel-wide window). Owned by SdlRenderer, which sets the
// scale of the frame being laid out.
#pragma once

#include "engine/backends/sdl2/SdlFont.h"
#include "engine/platform/FontMetrics.h"

namespace engine {

class WindowTextMetrics final : public IFontMetrics {
 public:
  explicit WindowTextMetrics(const SdlFont& font) : font_(font) {}

  // The whole pixel size a text of canvas size `size` is rendered at, at window scale `scale`.
  static int PixelSize(int size, float scale);

  void SetScale(float scale) { scale_ = scale > 0 ? scale : 1; }
  float Advance(char32_t codePoint, int size) const override;
  float LineHeight(int size) const override;

 private:
  const SdlFont& font_;
  float scale_ = 1;
};

}  // namespace engine
