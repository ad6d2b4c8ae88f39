// Rasterised sprites kept between runs in a folder of the player's data (its cache folder), so that a
// start draws the title from pixels read back instead of rasterising its SVGs again (a full-window
// background alone takes longer to rasterise than the rest of the title's first frame). An entry is
// keyed by a hash of the SVG file's bytes and the size it was rasterised at, so changed art or another
// window size simply misses. A file that is truncated, damaged or of another layout is ignored and
// written anew; nothing here ever fails the game: without a usable folder the cache only misses.
// Files are replaced whole (written under a temporary name, then renamed) but not synced: a file lost
// in a crash costs one rasterising. Safe to use from several threads for different entries.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/backends/sdl2/SpriteRaster.h"

namespace engine {

class RasterDiskCache {
 public:
  // An empty folder keeps nothing.
  explicit RasterDiskCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The raster stored for a source of hash `sourceHash` asked for at width × height (the raster itself
  // may be smaller: an SVG keeps its shape), if a sound one is.
  std::optional<SpriteRaster> Find(uint64_t sourceHash, int width, int height) const;
  // (An entry found is marked as used now, for Prune.)
  // Stores the raster made for that request; returns whether it was written.
  bool Store(uint64_t sourceHash, int width, int height, const SpriteRaster& raster) const;

  // Keeps the folder within `capBytes`: when its entries hold more, the ones used longest ago are
  // deleted until they hold three quarters of it (sprites drawn at passing sizes, during a panel's
  // opening, would otherwise pile up run after run). Temporaries left by a run that died mid-write go
  // too. Called at the end of a run that stored entries.
  void Prune(uintmax_t capBytes) const;
  // Whether this cache stored an entry since it was made.
  bool StoredAny() const { return storedAny_; }

  // A 64-bit hash of `bytes`, for keys and for checking the pixels read back; not a cryptographic one.
  static uint64_t Hash(std::string_view bytes);

  // The file an entry is kept in.
  std::filesystem::path EntryFile(uint64_t sourceHash, int width, int height) const;

 private:
  std::filesystem::path folder_;
  mutable std::atomic<bool> storedAny_{false};
};

}  // namespace engine
