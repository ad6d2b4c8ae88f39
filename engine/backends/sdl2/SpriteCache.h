// The sprites of assets/art as textures of one SDL renderer. An SVG is rasterised at the pixel size it
// is drawn at, so it stays sharp at any window size; a PNG is loaded as it is. Textures are kept per
// (sprite, pixel size), the least recently used forgotten first, and their pixels are held to a memory
// budget: at the end of each drawn frame the textures that frame did not draw are forgotten, oldest
// first, while the cache holds more than the budget. So a screen left behind gives its art back, while
// the screen on show keeps all of its art even when it alone is over the budget. A sprite that is
// missing or cannot be decoded is logged once and reported missing from then on. Owned by SdlRenderer.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <unordered_set>

#include "engine/backends/sdl2/LruCache.h"
#include "engine/backends/sdl2/SdlHandles.h"

namespace engine {

class SpriteCache {
 public:
  static constexpr size_t kTextures = 256;

  struct Sprite {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };

  // `maxSide` bounds the size an SVG is rasterised at (the renderer's largest texture); a larger
  // draw stretches that raster.
  SpriteCache(SDL_Renderer& renderer, std::filesystem::path artFolder, int maxSide);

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
    int width = 0;
    int height = 0;
    long lastFrame = 0;  // the frame that last drew it
    size_t Bytes() const { return static_cast<size_t>(width) * static_cast<size_t>(height) * 4; }
  };
  // Forgets the least recently used texture for as long as `forget(entry)` says so.
  template <class Forget>
  void ForgetOldestWhile(Forget forget);

  SdlSurfacePtr Load(const std::filesystem::path& file, bool svg, int width, int height);

  SDL_Renderer& renderer_;
  std::filesystem::path artFolder_;
  int maxSide_;
  LruCache<Key, Entry, KeyHash> textures_{kTextures};
  std::unordered_set<std::string> missing_;
  size_t bytes_ = 0;
  long frame_ = 0;
};

}  // namespace engine
