#include "engine/backends/sdl2/RasterDiskCache.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace engine {
namespace {

// The largest raster side the cache accepts back; the renderer never rasterises larger.
constexpr uint32_t kLargestSide = 16384;

// The first bytes of every entry file; a file of another layout is ignored.
constexpr char kMagic[8] = {'C', 'B', 'R', 'A', 'S', 'T', '1', '\n'};

// An entry file: this header, then the kept rectangle's pixels. The cache belongs to one machine, so
// the numbers are in its own byte order.
struct Header {
  char magic[8];
  uint32_t requestWidth;  // the size asked for, part of the key
  uint32_t requestHeight;
  uint32_t width;
  uint32_t height;
  uint32_t boxX;
  uint32_t boxY;
  uint32_t boxWidth;
  uint32_t boxHeight;
  uint32_t format;
  uint32_t reserved;  // zero; keeps the hashes aligned without padding
  uint64_t sourceHash;
  uint64_t pixelHash;
};

static_assert(sizeof(Header) == 64, "the header is written as it is, without padding");

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

uint64_t Mix(uint64_t hash, uint64_t word) {
  hash ^= word * 0xFF51AFD7ED558CCDull;
  hash = (hash << 29) | (hash >> 35);
  return hash * 0xC4CEB9FE1A85EC53ull;
}

std::string_view Bytes(const std::vector<uint8_t>& pixels) {
  return {reinterpret_cast<const char*>(pixels.data()), pixels.size()};
}

bool SoundHeader(const Header& header, uint64_t sourceHash, int width, int height) {
  return std::memcmp(header.magic, kMagic, sizeof kMagic) == 0 && header.sourceHash == sourceHash &&
         header.requestWidth == static_cast<uint32_t>(width) &&
         header.requestHeight == static_cast<uint32_t>(height) && header.width > 0 && header.height > 0 &&
         header.width <= kLargestSide && header.height <= kLargestSide && header.boxWidth > 0 &&
         header.boxHeight > 0 && header.boxWidth <= header.width && header.boxHeight <= header.height &&
         header.boxX <= header.width - header.boxWidth && header.boxY <= header.height - header.boxHeight;
}

}  // namespace

uint64_t RasterDiskCache::Hash(std::string_view bytes) {
  uint64_t hash = 0x9E3779B97F4A7C15ull ^ bytes.size();
  size_t at = 0;
  for (; at + 8 <= bytes.size(); at += 8) {
    uint64_t word = 0;
    std::memcpy(&word, bytes.data() + at, 8);
    hash = Mix(hash, word);
  }
  if (at < bytes.size()) {
    uint64_t word = 0;
    std::memcpy(&word, bytes.data() + at, bytes.size() - at);
    hash = Mix(hash, word);
  }
  // The last multiplications are spread over every bit, so that near keys do not share their low bits.
  hash ^= hash >> 33;
  hash *= 0xFF51AFD7ED558CCDull;
  hash ^= hash >> 33;
  return hash;
}

std::filesystem::path RasterDiskCache::EntryFile(uint64_t sourceHash, int width, int height) const {
  char name[64];
  std::snprintf(name, sizeof name, "%016llx-%dx%d.raster", static_cast<unsigned long long>(sourceHash), width,
                height);
  return folder_ / name;
}

std::optional<SpriteRaster> RasterDiskCache::Find(uint64_t sourceHash, int width, int height) const {
  if (folder_.empty()) return std::nullopt;
  File file(std::fopen(EntryFile(sourceHash, width, height).c_str(), "rb"));
  if (!file) return std::nullopt;
  Header header{};
  if (std::fread(&header, sizeof header, 1, file.get()) != 1 ||
      !SoundHeader(header, sourceHash, width, height))
    return std::nullopt;
  SpriteRaster raster;
  raster.width = static_cast<int>(header.width);
  raster.height = static_cast<int>(header.height);
  raster.boxX = static_cast<int>(header.boxX);
  raster.boxY = static_cast<int>(header.boxY);
  raster.boxWidth = static_cast<int>(header.boxWidth);
  raster.boxHeight = static_cast<int>(header.boxHeight);
  raster.format = header.format;
  raster.pixels.resize(static_cast<size_t>(raster.boxWidth) * static_cast<size_t>(raster.boxHeight) * 4);
  // The file must hold exactly the pixels its header announces, and they must be the ones written.
  if (std::fread(raster.pixels.data(), 1, raster.pixels.size(), file.get()) != raster.pixels.size() ||
      std::fgetc(file.get()) != EOF || Hash(Bytes(raster.pixels)) != header.pixelHash) {
    return std::nullopt;
  }
  std::error_code error;
  std::filesystem::last_write_time(EntryFile(sourceHash, width, height),
                                   std::filesystem::file_time_type::clock::now(), error);
  return raster;
}

bool RasterDiskCache::Store(uint64_t sourceHash, int width, int height, const SpriteRaster& raster) const {
  if (folder_.empty()) return false;
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) return false;
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.requestWidth = static_cast<uint32_t>(width);
  header.requestHeight = static_cast<uint32_t>(height);
  header.width = static_cast<uint32_t>(raster.width);
  header.height = static_cast<uint32_t>(raster.height);
  header.boxX = static_cast<uint32_t>(raster.boxX);
  header.boxY = static_cast<uint32_t>(raster.boxY);
  header.boxWidth = static_cast<uint32_t>(raster.boxWidth);
  header.boxHeight = static_cast<uint32_t>(raster.boxHeight);
  header.format = raster.format;
  header.sourceHash = sourceHash;
  header.pixelHash = Hash(Bytes(raster.pixels));

  // Written whole under a name of its own, then put in place: a reader (another run of the game, or a
  // thread of this one) never sees half an entry.
  static std::atomic<unsigned> counter{0};
  const std::filesystem::path target = EntryFile(sourceHash, width, height);
  std::filesystem::path temporary = target;
  temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  bool written = false;
  if (File file{std::fopen(temporary.c_str(), "wbx")}) {
    written = std::fwrite(&header, sizeof header, 1, file.get()) == 1 &&
              std::fwrite(raster.pixels.data(), 1, raster.pixels.size(), file.get()) == raster.pixels.size();
    written = std::fclose(file.release()) == 0 && written;
  }
  if (written) {
    std::filesystem::rename(temporary, target, error);
    written = !error;
  }
  if (!written) std::filesystem::remove(temporary, error);
  if (written) storedAny_ = true;
  return written;
}

void RasterDiskCache::Prune(uintmax_t capBytes) const {
  if (folder_.empty()) return;
  struct Kept {
    std::filesystem::file_time_type used;
    uintmax_t bytes;
    std::filesystem::path file;
  };
  std::vector<Kept> entries;
  uintmax_t total = 0;
  const auto now = std::filesystem::file_time_type::clock::now();
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end;
       it.increment(error)) {
    std::error_code entryError;
    const std::string name = it->path().filename().string();
    const auto used = it->last_write_time(entryError);
    const uintmax_t bytes = it->file_size(entryError);
    if (entryError) continue;
    if (name.find(".raster.tmp-") != std::string::npos) {
      // A write takes milliseconds; one this old belongs to a run that is gone.
      if (now - used > std::chrono::minutes(10)) std::filesystem::remove(it->path(), entryError);
    } else if (name.ends_with(".raster")) {
      entries.push_back({used, bytes, it->path()});
      total += bytes;
    }
  }
  if (total <= capBytes) return;
  std::sort(entries.begin(), entries.end(), [](const Kept& a, const Kept& b) { return a.used < b.used; });
  for (const Kept& entry : entries) {
    if (total <= capBytes / 4 * 3) break;
    std::error_code removeError;
    if (std::filesystem::remove(entry.file, removeError)) total -= entry.bytes;
  }
}

}  // namespace engine
