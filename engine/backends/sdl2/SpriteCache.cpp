#include "engine/backends/sdl2/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include "engine/backends/sdl2/AssetPath.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Worker threads a frame's new SVGs are rasterised on, at most. Each holds one whole raster while it
// trims it, so more would raise the memory peak of a screen's first frame more than they shorten it.
constexpr unsigned kRasterWorkers = 4;

bool IsSvg(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".svg";
}

std::optional<std::string> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

size_t RequestBytes(int width, int height) {
  return static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer& renderer, std::filesystem::path artFolder, int maxSide,
                         std::filesystem::path rasterCacheFolder)
    : renderer_(renderer),
      artFolder_(std::move(artFolder)),
      maxSide_(std::max(1, maxSide)),
      rasterCache_(std::move(rasterCacheFolder)) {}

SpriteCache::~SpriteCache() {
  if (rasterCache_.StoredAny()) rasterCache_.Prune(kRasterCacheBytes);
}

SpriteCache::Source SpriteCache::Resolve(const std::string& name, int pixelWidth, int pixelHeight) const {
  Source source;
  source.file = ResolveAssetPath(artFolder_, name);
  source.svg = source.file && IsSvg(*source.file);
  source.key = {name, 0, 0};
  if (source.svg) {
    source.key.width = std::clamp(pixelWidth, 1, maxSide_);
    source.key.height = std::clamp(pixelHeight, 1, maxSide_);
  }
  return source;
}

SpriteCache::Rasterised SpriteCache::RasteriseSvg(const std::filesystem::path& file, int width,
                                                  int height) const {
  const std::optional<std::string> bytes = ReadBytes(file);
  if (!bytes) return {std::nullopt, "the file cannot be read"};
  const uint64_t hash = RasterDiskCache::Hash(*bytes);
  if (std::optional<SpriteRaster> cached = rasterCache_.Find(hash, width, height))
    return {std::move(cached), {}};

  SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  if (source == nullptr) return {std::nullopt, SDL_GetError()};
  SdlSurfacePtr surface(IMG_LoadSizedSVG_RW(source, width, height));
  SDL_RWclose(source);
  // SDL_image gives 32-bit RGBA; anything else is converted, so a raster always has four-byte pixels.
  if (surface && surface->format->BytesPerPixel != 4)
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ABGR8888, 0));
  if (!surface) return {std::nullopt, SDL_GetError()};
  SpriteRaster raster = TrimRaster(static_cast<const uint8_t*>(surface->pixels), surface->w, surface->h,
                                   surface->pitch, surface->format->Amask, surface->format->format);
  rasterCache_.Store(hash, width, height, raster);
  return {std::move(raster), {}};
}

SdlTexturePtr SpriteCache::MakeTexture(const Source& source, Rasterised* rasterised, Sprite& sprite,
                                       std::string& error) {
  if (!source.svg) {
    SdlSurfacePtr surface(IMG_Load(source.file->string().c_str()));
    SdlTexturePtr texture(surface ? SDL_CreateTextureFromSurface(&renderer_, surface.get()) : nullptr);
    if (!texture) {
      error = SDL_GetError();
      return nullptr;
    }
    sprite.width = sprite.boxWidth = surface->w;
    sprite.height = sprite.boxHeight = surface->h;
    return texture;
  }
  Rasterised here;
  if (rasterised == nullptr) {
    here = RasteriseSvg(*source.file, source.key.width, source.key.height);
    rasterised = &here;
  }
  if (!rasterised->raster) {
    error = rasterised->error;
    return nullptr;
  }
  const SpriteRaster& raster = *rasterised->raster;
  SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(raster.pixels.data()),
                                                           raster.boxWidth, raster.boxHeight, 32,
                                                           raster.boxWidth * 4, raster.format));
  SdlTexturePtr texture(surface ? SDL_CreateTextureFromSurface(&renderer_, surface.get()) : nullptr);
  if (!texture) {
    error = SDL_GetError();
    return nullptr;
  }
  sprite = {nullptr,     raster.width,    raster.height,   raster.boxX,
            raster.boxY, raster.boxWidth, raster.boxHeight};
  return texture;
}

std::optional<SpriteCache::Sprite> SpriteCache::Add(const std::string& name, const Source& source,
                                                    Rasterised* rasterised) {
  Sprite sprite;
  std::string error = "is not a path under the art folder";
  SdlTexturePtr texture = source.file ? MakeTexture(source, rasterised, sprite, error) : nullptr;
  if (!texture) {
    missing_.insert(name);
    LogWarning("sprite \"" + name + "\" " +
               (source.file ? "cannot be loaded from " + source.file->string() + ": " + error : error) +
               "; it is drawn as a magenta rectangle");
    return std::nullopt;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  // A PNG is stretched to its rectangle and an SVG may be stretched past the largest raster.
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  sprite.texture = texture.get();
  // Room is made here rather than by the cache itself, so the count of bytes stays exact.
  ForgetOldestWhile([this](const Entry&) { return textures_.Size() >= textures_.Capacity(); });
  Entry& entry = textures_.Insert(source.key, Entry{std::move(texture), sprite, frame_});
  bytes_ += entry.Bytes();
  return entry.sprite;
}

void SpriteCache::Prepare(const std::vector<Request>& requests, size_t budgetBytes) {
  struct Job {
    const std::string* name;
    Source source;
    Rasterised result;
  };
  std::vector<Job> jobs;
  size_t incoming = 0;
  for (const Request& request : requests) {
    if (missing_.contains(request.name)) continue;
    Source source = Resolve(request.name, request.pixelWidth, request.pixelHeight);
    if (Entry* entry = textures_.Find(source.key)) {
      entry->lastFrame = frame_;
      continue;
    }
    if (!source.svg ||
        std::any_of(jobs.begin(), jobs.end(), [&](const Job& job) { return job.source.key == source.key; })) {
      continue;
    }
    incoming += RequestBytes(source.key.width, source.key.height);
    jobs.push_back({&request.name, std::move(source), {}});
  }
  // The art of screens left behind goes before this frame's new art is made, not after it: the peak
  // stays at the budget or the frame's own art, never the two together.
  ForgetOldestWhile(
      [&](const Entry& entry) { return entry.lastFrame != frame_ && bytes_ + incoming > budgetBytes; });
  if (jobs.empty()) return;

  // The workers rasterise (or read back) while this thread, which owns the renderer, turns each raster
  // into a texture as soon as it is done and lets it go: no more rasters are held at once than there
  // are workers.
  std::mutex mutex;
  std::condition_variable finished;
  std::deque<size_t> done;
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      jobs[i].result =
          RasteriseSvg(*jobs[i].source.file, jobs[i].source.key.width, jobs[i].source.key.height);
      const std::lock_guard<std::mutex> lock(mutex);
      done.push_back(i);
      finished.notify_one();
    }
  };
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const size_t workers = std::min<size_t>({jobs.size(), cores, kRasterWorkers});
  std::vector<std::thread> threads;
  for (size_t i = 0; i < workers; ++i) threads.emplace_back(work);
  for (size_t made = 0; made < jobs.size(); ++made) {
    size_t i = 0;
    {
      std::unique_lock<std::mutex> lock(mutex);
      finished.wait(lock, [&] { return !done.empty(); });
      i = done.front();
      done.pop_front();
    }
    // A sprite missing at one size is missing at every size, and reported once.
    if (!missing_.contains(*jobs[i].name)) Add(*jobs[i].name, jobs[i].source, &jobs[i].result);
    jobs[i].result = {};
  }
  for (std::thread& thread : threads) thread.join();
}

SpriteCache::Sprite SpriteCache::Get(const std::string& name, int pixelWidth, int pixelHeight) {
  if (missing_.contains(name)) return {};
  const Source source = Resolve(name, pixelWidth, pixelHeight);
  if (Entry* entry = textures_.Find(source.key)) {
    entry->lastFrame = frame_;
    return entry->sprite;
  }
  return Add(name, source, nullptr).value_or(Sprite{});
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
