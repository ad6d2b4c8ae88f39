// The sprites of assets/art as textures of one SDL renderer. An SVG is rasterised at the pixel size it
// is drawn at, so it stays sharp at any window size; a PNG is loaded as it is. Textures are kept per
// (sprite, pixel size), the least recently used forgotten first. A sprite that is missing or cannot be
// decoded is logged once and reported missing from then on. Owned by SdlRenderer.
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
  };

  SdlSurfacePtr Load(const std::filesystem::path& file, bool svg, int width, int height);

  SDL_Renderer& renderer_;
  std::filesystem::path artFolder_;
  int maxSide_;
  LruCache<Key, Entry, KeyHash> textures_{kTextures};
  std::unordered_set<std::string> missing_;
};

}  // namespace engine
