/*
 * Cuts a four-byte-per-pixel raster down to the box around its visible pixels, recording the full
 * size and the box's offset so that a draw can still place it as if it were whole.
 */
#include "engine/backends/sdl2/SpriteRaster.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Copying the bytes out avoids an unaligned or wrongly typed read through the byte pointer.
uint32_t PixelAt(const uint8_t* row, int x) {
  uint32_t pixel = 0;
  std::memcpy(&pixel, row + static_cast<size_t>(x) * 4, 4);
  return pixel;
}

}  // namespace

SpriteRaster TrimRaster(const uint8_t* pixels, int width, int height, int pitch, uint32_t alphaMask,
                        uint32_t format) {
  SpriteRaster raster;
  raster.width = width;
  raster.height = height;
  raster.format = format;
  // The bounds start inverted, so right stays -1 unless a visible pixel is found.
  int left = width, top = height, right = -1, bottom = -1;
  // Without an alpha channel nothing can be transparent, so the whole raster is kept.
  if (alphaMask == 0) {
    left = top = 0;
    right = width - 1;
    bottom = height - 1;
  } else {
    for (int y = 0; y < height; ++y) {
      const uint8_t* row = pixels + static_cast<size_t>(y) * pitch;
      int first = 0;
      while (first < width && (PixelAt(row, first) & alphaMask) == 0) ++first;
      if (first == width) continue;
      // Needs no lower bound: the pixel at first stops it.
      int last = width - 1;
      while ((PixelAt(row, last) & alphaMask) == 0) --last;
      left = std::min(left, first);
      right = std::max(right, last);
      top = std::min(top, y);
      bottom = y;
    }
  }
  if (right < 0) {
    // Nothing is visible: one transparent pixel draws the same nothing.
    left = right = top = bottom = 0;
  } else {
    // Keeps a one-pixel margin within the raster, so linear scaling fades the edges: visible
    // columns 10 to 19 of 100 give 9 to 20, a boxWidth of 12.
    left = std::max(0, left - 1);
    top = std::max(0, top - 1);
    right = std::min(width - 1, right + 1);
    bottom = std::min(height - 1, bottom + 1);
  }
  raster.boxX = left;
  raster.boxY = top;
  raster.boxWidth = right - left + 1;
  raster.boxHeight = bottom - top + 1;
  const size_t rowBytes = static_cast<size_t>(raster.boxWidth) * 4;
  raster.pixels.resize(rowBytes * static_cast<size_t>(raster.boxHeight));
  for (int y = 0; y < raster.boxHeight; ++y) {
    // Rows are packed without the source's pitch padding, matching the boxWidth * 4 pitch
    // MakeTexture passes.
    std::memcpy(raster.pixels.data() + rowBytes * static_cast<size_t>(y),
                pixels + static_cast<size_t>(top + y) * pitch + static_cast<size_t>(left) * 4, rowBytes);
  }
  return raster;
}

}  // namespace engine
