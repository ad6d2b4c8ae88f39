// A rasterised sprite as the window keeps it: only the rectangle of the raster that holds its visible
// pixels, with one transparent pixel around them, and where that rectangle lies in the whole raster. A
// student's layer (a face, the hands) covers a tenth of its 295 × 334 frame, and the class room shows
// some twenty such layers at once, so keeping the whole frames would hold ten times the pixels. The
// border pixel keeps the picture exactly as the whole raster drew it: a filtered draw samples the same
// texels at the rectangle's edge as it did next to it. Plain data, made by TrimRaster and kept by the
// sprite cache and the raster cache (RasterDiskCache).
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct SpriteRaster {
  // The whole raster, as the sprite is drawn.
  int width = 0;
  int height = 0;
  // The kept rectangle within it; never empty (an invisible sprite keeps one transparent pixel).
  int boxX = 0;
  int boxY = 0;
  int boxWidth = 0;
  int boxHeight = 0;
  // The pixel format of `pixels` (an SDL_PixelFormatEnum value of a 32-bit format).
  uint32_t format = 0;
  // boxWidth × boxHeight pixels of four bytes, row by row from the top left.
  std::vector<uint8_t> pixels;

  bool Whole() const { return boxX == 0 && boxY == 0 && boxWidth == width && boxHeight == height; }
  friend bool operator==(const SpriteRaster&, const SpriteRaster&) = default;
};

// The kept rectangle of a width × height raster of 32-bit pixels (`pitch` bytes a row) whose alpha is
// the bits of `alphaMask`, with its pixels copied out. Without an alpha mask every pixel counts as
// visible and the whole raster is kept.
SpriteRaster TrimRaster(const uint8_t* pixels, int width, int height, int pitch, uint32_t alphaMask,
                        uint32_t format);

}  // namespace engine
