// The sprites of assets/art as textures of one SDL renderer. An SVG is rasterised at the pixel size it
// is drawn at, so it stays sharp at any window size, and only the rectangle holding its visible pixels
// becomes a texture (SpriteRaster); a PNG is loaded as it is. Rasterised SVGs are also kept between runs
// in the raster cache folder (RasterDiskCache), and the SVGs a frame is about to draw for the first time
// are rasterised (or read back) together on worker threads (Prepare). Textures are kept per (sprite,
// pixel size), the least recently used forgotten first, and their pixels are held to a memory budget:
// before a frame makes new textures and at its end, the textures it does not draw are forgotten, oldest
// first, while the cache would hold more than the budget. So a screen left behind gives its art back
// before the next screen's art is made, while the screen on show keeps all of its art even when it alone
// is over the budget. A sprite that is missing or cannot be decoded is logged once and reported missing
// from then on. Owned by SdlRenderer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/backends/sdl2/LruCache.h"
#include "engine/backends/sdl2/RasterDiskCache.h"
#include "engine/backends/sdl2/SdlHandles.h"
#include "engine/backends/sdl2/SpriteRaster.h"

namespace engine {

class SpriteCache {
 public:
  static constexpr size_t kTextures = 256;
  // The raster cache folder is kept within this many bytes: the art of two or three window sizes.
  static constexpr uintmax_t kRasterCacheBytes = 64ull << 20;

  // A texture and where it lies in the sprite's whole raster: a draw of the whole raster over a
  // rectangle draws the texture over the part of that rectangle the box covers.
  struct Sprite {
    SDL_Texture* texture = nullptr;
    int width = 0;  // the whole raster
    int height = 0;
    int boxX = 0;  // the texture's rectangle within it
    int boxY = 0;
    int boxWidth = 0;
    int boxHeight = 0;
    bool Whole() const { return boxX == 0 && boxY == 0 && boxWidth == width && boxHeight == height; }
  };

  // A sprite a frame draws, at the pixel size it covers.
  struct Request {
    std::string name;
    int pixelWidth = 0;
    int pixelHeight = 0;
  };

  // `maxSide` bounds the size an SVG is rasterised at (the renderer's largest texture); a larger
  // draw stretches that raster. `rasterCacheFolder` keeps rasters between runs; empty keeps none.
  SpriteCache(SDL_Renderer& renderer, std::filesystem::path artFolder, int maxSide,
              std::filesystem::path rasterCacheFolder = {});
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;
  // Prunes the raster cache folder when this run added to it.
  ~SpriteCache();

  // Begins a drawn frame that will ask for `requests`: their textures count as drawn by it, room is
  // made within `budgetBytes` for the ones still to make, and the SVGs among those are rasterised (or
  // read back from the raster cache) on worker threads and made into textures, ready for Get.
  void Prepare(const std::vector<Request>& requests, size_t budgetBytes);
  // The sprite `name` (a path under the art folder) for a draw of pixelWidth × pixelHeight; a texture
  // without a sprite when it is missing.
  Sprite Get(const std::string& name, int pixelWidth, int pixelHeight);

  // Ends a drawn frame: forgets textures it did not draw, least recently used first, until the cache's
  // pixels fit in `budgetBytes` (or only this frame's textures are left).
  void EndFrame(size_t budgetBytes);
  // The bytes of pixels the cached textures hold.
  size_t Bytes() const { return bytes_; }

 private:
  struct Key {
    std::string name;
    int width = 0;  // 0 × 0 for a PNG, which has one size
    int height = 0;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const {
      return std::hash<std::string>()(key.name) ^ (static_cast<size_t>(key.width) * 0x9E3779B1u) ^
             (static_cast<size_t>(key.height) << 16);
    }
  };
  struct Entry {
    SdlTexturePtr texture;
    Sprite sprite;
    long lastFrame = 0;  // the frame that last drew it
    size_t Bytes() const {
      return static_cast<size_t>(sprite.boxWidth) * static_cast<size_t>(sprite.boxHeight) * 4;
    }
  };
  // An SVG's raster, or why there is none.
  struct Rasterised {
    std::optional<SpriteRaster> raster;
    std::string error;
  };
  // Where a sprite comes from: its file (none when the name leaves the art folder) and its cache key.
  struct Source {
    std::optional<std::filesystem::path> file;
    bool svg = false;
    Key key;
  };

  Source Resolve(const std::string& name, int pixelWidth, int pixelHeight) const;
  // Reads (or rasterises and stores) an SVG's raster; safe on a worker thread.
  Rasterised RasteriseSvg(const std::filesystem::path& file, int width, int height) const;
  // The texture of an SVG from its raster (rasterised here when none is given) or of a PNG from its file.
  SdlTexturePtr MakeTexture(const Source& source, Rasterised* rasterised, Sprite& sprite, std::string& error);
  // Makes and keeps the texture of `source`; nothing when it cannot be made (logged once, and `name`
  // is missing from then on).
  std::optional<Sprite> Add(const std::string& name, const Source& source, Rasterised* rasterised);
  // Forgets the least recently used texture for as long as `forget(entry)` says so.
  template <class Forget>
  void ForgetOldestWhile(Forget forget);

  SDL_Renderer& renderer_;
  std::filesystem::path artFolder_;
  int maxSide_;
  RasterDiskCache rasterCache_;
  LruCache<Key, Entry, KeyHash> textures_{kTextures};
  std::unordered_set<std::string> missing_;
  size_t bytes_ = 0;
  long frame_ = 0;
};

}  // namespace engine
