// The game's font opened with SDL_ttf at every pixel size it is used at. It answers the text layout's
// metrics from the real glyphs (in canvas pixels at the requested canvas size) and renders the lines
// the renderer draws at the window's pixel size, so text stays sharp at any window size. When the font
// cannot be opened the metrics fall back to ApproxFontMetrics, nothing is rendered, and the failure is
// logged once. Owned by SdlRenderer; the unit tests make their own.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/backends/sdl2/LruCache.h"
#include "engine/backends/sdl2/SdlHandles.h"
#include "engine/platform/ApproxFontMetrics.h"
#include "engine/platform/FontMetrics.h"

namespace engine {

class SdlFont final : public IFontMetrics {
 public:
  // Pixel sizes kept open at once: the layout's canvas sizes plus the same sizes at the window scale.
  static constexpr size_t kOpenSizes = 32;

  explicit SdlFont(std::filesystem::path file);
  SdlFont(const SdlFont&) = delete;
  SdlFont& operator=(const SdlFont&) = delete;
  ~SdlFont() override;

  // False once the font file turned out to be unusable (the approximate metrics answer instead).
  bool Usable() const { return !broken_; }

  float Advance(char32_t codePoint, int size) const override;
  float LineHeight(int size) const override;

  // How far the baseline lies below the top of a rendered line, in pixels at `pixelSize`.
  int Ascent(int pixelSize) const;
  // The text rendered (anti-aliased, alpha blended) in white at `pixelSize`, to be tinted when drawn;
  // null when there is nothing to render or it cannot be rendered.
  SdlSurfacePtr RenderWhite(std::string_view utf8, int pixelSize) const;

 private:
  struct Face;  // one open size of the font
  using FacePtr = std::unique_ptr<Face>;

  Face* At(int pixelSize) const;

  std::filesystem::path file_;
  bool ttfReady_;
  // The layout asks for metrics through const references, so opening a size on first use is a cache
  // fill behind a const interface.
  mutable LruCache<int, FacePtr> faces_;
  mutable bool broken_ = false;
  ApproxFontMetrics fallback_;
};

}  // namespace engine
