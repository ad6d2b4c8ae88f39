// The art's SVG sprites rasterise to the same picture whatever memory the rasteriser is handed. SDL_image's
// rasteriser reads memory it never wrote for some outlines (a dashed rounded rectangle whose outline starts
// at a corner), and such a sprite shows a stray stroke that comes and goes from run to run with what the
// heap held before. Every sprite is rasterised at the sizes the phones draw it, twice, with SDL's fresh
// memory filled with a different pattern each time, and the two pictures must be equal.
#ifdef CHALKBLOOM_WITH_SDL

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The byte SDL's fresh memory is filled with while a FilledMemory is alive.
unsigned char fillByte = 0;

void* FilledMalloc(size_t size) {
  void* block = std::malloc(size);
  if (block != nullptr) std::memset(block, fillByte, size);
  return block;
}

// A grown block's new part is filled too: the rasteriser grows its point lists with realloc.
void* FilledRealloc(void* old, size_t size) {
  void* block = FilledMalloc(size);
  if (block != nullptr && old != nullptr) std::memcpy(block, old, std::min(size, malloc_usable_size(old)));
  if (block != nullptr) std::free(old);
  return block;
}

// SDL allocates through FilledMalloc and FilledRealloc while this lives. Blocks of either allocator are
// the C library's, so each frees the other's.
class FilledMemory {
 public:
  explicit FilledMemory(unsigned char fill) {
    fillByte = fill;
    SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
    SDL_SetMemoryFunctions(FilledMalloc, std::calloc, FilledRealloc, std::free);
  }
  ~FilledMemory() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
  FilledMemory(const FilledMemory&) = delete;
  FilledMemory& operator=(const FilledMemory&) = delete;

 private:
  SDL_malloc_func malloc_ = nullptr;
  SDL_calloc_func calloc_ = nullptr;
  SDL_realloc_func realloc_ = nullptr;
  SDL_free_func free_ = nullptr;
};

struct Raster {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;
  friend bool operator==(const Raster&, const Raster&) = default;
};

// The sprite rasterised as the window's sprite cache does it, at width × height (0 × 0: its own size).
Raster Rasterise(const fs::path& file, int width, int height) {
  SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
  if (source == nullptr) return {};
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
  SDL_RWclose(source);
  if (surface == nullptr) return {};
  Raster raster{surface->w, surface->h, {}};
  const auto* bytes = static_cast<const unsigned char*>(surface->pixels);
  const size_t row = static_cast<size_t>(surface->w) * surface->format->BytesPerPixel;
  for (int y = 0; y < surface->h; ++y) {
    raster.pixels.insert(raster.pixels.end(), bytes + y * surface->pitch, bytes + y * surface->pitch + row);
  }
  SDL_FreeSurface(surface);
  return raster;
}

TEST(ArtSprites, RasteriseTheSameWhateverMemoryTheRasteriserIsGiven) {
  std::vector<fs::path> sprites;
  for (const auto& entry :
       fs::recursive_directory_iterator(fs::path(CHALKBLOOM_SOURCE_DIR) / "assets" / "art")) {
    if (entry.path().extension() == ".svg") sprites.push_back(entry.path());
  }
  std::sort(sprites.begin(), sprites.end());
  ASSERT_FALSE(sprites.empty());
  for (const fs::path& sprite : sprites) {
    const Raster own = Rasterise(sprite, 0, 0);
    ASSERT_GT(own.width, 0) << sprite << " does not load";
    // The shorter phone draws the canvas at three quarters of its size, a dense screen at one and a half.
    for (int percent : {75, 100, 150}) {
      const int width = own.width * percent / 100, height = own.height * percent / 100;
      std::vector<Raster> rasters;
      // Floats and flags read from zeros, from 0x55 bytes and from 0xFF bytes steer a stroke differently.
      for (unsigned char fill : {0x00, 0x55, 0xFF}) {
        FilledMemory memory(fill);
        rasters.push_back(Rasterise(sprite, width, height));
      }
      EXPECT_TRUE(rasters[0] == rasters[1] && rasters[0] == rasters[2])
          << sprite.lexically_relative(CHALKBLOOM_SOURCE_DIR) << " at " << percent
          << " % depends on memory the rasteriser did not write";
    }
  }
}

}  // namespace

#endif
