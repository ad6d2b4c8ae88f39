#include "engine/backends/sdl2/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>

#include "engine/backends/sdl2/AssetPath.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

bool IsSvg(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".svg";
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer& renderer, std::filesystem::path artFolder, int maxSide)
    : renderer_(renderer), artFolder_(std::move(artFolder)), maxSide_(std::max(1, maxSide)) {}

SdlSurfacePtr SpriteCache::Load(const std::filesystem::path& file, bool svg, int width, int height) {
  if (!svg) return SdlSurfacePtr(IMG_Load(file.string().c_str()));
  SDL_RWops* source = SDL_RWFromFile(file.string().c_str(), "rb");
  if (source == nullptr) return nullptr;
  SdlSurfacePtr surface(IMG_LoadSizedSVG_RW(source, width, height));
  SDL_RWclose(source);
  return surface;
}

SpriteCache::Sprite SpriteCache::Get(const std::string& name, int pixelWidth, int pixelHeight) {
  if (missing_.contains(name)) return {};
  const std::optional<std::filesystem::path> file = ResolveAssetPath(artFolder_, name);
  const bool svg = file && IsSvg(*file);
  Key key{name, 0, 0};
  if (svg) {
    key.width = std::clamp(pixelWidth, 1, maxSide_);
    key.height = std::clamp(pixelHeight, 1, maxSide_);
  }
  if (Entry* entry = textures_.Find(key)) {
    entry->lastFrame = frame_;
    return {entry->texture.get(), entry->width, entry->height};
  }

  SdlSurfacePtr surface = file ? Load(*file, svg, key.width, key.height) : nullptr;
  SdlTexturePtr texture(surface ? SDL_CreateTextureFromSurface(&renderer_, surface.get()) : nullptr);
  if (!texture) {
    missing_.insert(name);
    LogWarning("sprite \"" + name + "\" " +
               (file ? "cannot be loaded from " + file->string() + ": " + SDL_GetError()
                     : std::string("is not a path under the art folder")) +
               "; it is drawn as a magenta rectangle");
    return {};
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  // A PNG is stretched to its rectangle and an SVG may be stretched past the largest raster.
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  // Room is made here rather than by the cache itself, so the count of bytes stays exact.
  ForgetOldestWhile([this](const Entry&) { return textures_.Size() >= textures_.Capacity(); });
  Entry& entry = textures_.Insert(key, Entry{std::move(texture), surface->w, surface->h, frame_});
  bytes_ += entry.Bytes();
  return {entry.texture.get(), entry.width, entry.height};
}

template <class Forget>
void SpriteCache::ForgetOldestWhile(Forget forget) {
  textures_.ForgetOldestWhile([&](const Entry& entry) {
    if (!forget(entry)) return false;
    bytes_ -= entry.Bytes();
    return true;
  });
}

void SpriteCache::EndFrame(size_t budgetBytes) {
  // Every texture this frame drew is more recent than any it did not, so the first one met ends it.
  ForgetOldestWhile([&](const Entry& entry) { return bytes_ > budgetBytes && entry.lastFrame != frame_; });
  ++frame_;
}

}  // namespace engine
