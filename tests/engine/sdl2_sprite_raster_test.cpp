// The window backend's rasters without a display: the rectangle of a sprite that is kept, and the
// cache of rasters between runs, which must read back exactly what it stored and ignore any file that
// is not a sound entry.
#ifdef CHALKBLOOM_WITH_SDL

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/backends/sdl2/RasterDiskCache.h"
#include "engine/backends/sdl2/SpriteRaster.h"
#include "tests/fixtures/TestFolder.h"

namespace engine {
namespace {

constexpr uint32_t kAlpha = 0xFF000000u;
constexpr uint32_t kFormat = 376840196u;  // SDL_PIXELFORMAT_ABGR8888; any number is kept as it is

// A width × height raster of transparent pixels (each a distinct colour, so copies can be told apart)
// with the listed pixels opaque.
std::vector<uint32_t> Raster(int width, int height, const std::vector<std::pair<int, int>>& opaque) {
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint32_t>(i + 1) & 0x00FFFFFFu;
  for (const auto& [x, y] : opaque) pixels[static_cast<size_t>(y) * width + x] |= kAlpha;
  return pixels;
}

struct TrimCase {
  const char* name;
  int width, height;
  std::vector<std::pair<int, int>> opaque;
  uint32_t alphaMask;
  int boxX, boxY, boxWidth, boxHeight;
};
void PrintTo(const TrimCase& c, std::ostream* out) { *out << c.name; }

class TrimmedRaster : public testing::TestWithParam<TrimCase> {};

// The box holds every visible pixel with one pixel around it, within the raster, and its pixels are the
// raster's own.
TEST_P(TrimmedRaster, KeepsTheVisiblePixelsWithABorderOfOne) {
  const TrimCase& c = GetParam();
  const std::vector<uint32_t> pixels = Raster(c.width, c.height, c.opaque);
  // Rows padded past their pixels, as SDL surfaces may be.
  const int pitch = c.width * 4 + 8;
  std::vector<uint8_t> padded(static_cast<size_t>(pitch) * c.height, 0xAB);
  for (int y = 0; y < c.height; ++y)
    std::memcpy(padded.data() + static_cast<size_t>(y) * pitch,
                pixels.data() + static_cast<size_t>(y) * c.width, static_cast<size_t>(c.width) * 4);

  const SpriteRaster raster = TrimRaster(padded.data(), c.width, c.height, pitch, c.alphaMask, kFormat);
  EXPECT_EQ(raster.width, c.width);
  EXPECT_EQ(raster.height, c.height);
  EXPECT_EQ(raster.format, kFormat);
  ASSERT_EQ((std::vector<int>{raster.boxX, raster.boxY, raster.boxWidth, raster.boxHeight}),
            (std::vector<int>{c.boxX, c.boxY, c.boxWidth, c.boxHeight}));
  ASSERT_EQ(raster.pixels.size(), static_cast<size_t>(c.boxWidth) * c.boxHeight * 4);
  for (int y = 0; y < c.boxHeight; ++y) {
    for (int x = 0; x < c.boxWidth; ++x) {
      uint32_t kept = 0;
      std::memcpy(&kept, raster.pixels.data() + (static_cast<size_t>(y) * c.boxWidth + x) * 4, 4);
      ASSERT_EQ(kept, pixels[static_cast<size_t>(c.boxY + y) * c.width + c.boxX + x]) << x << ", " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rasters, TrimmedRaster,
    testing::Values(TrimCase{"OnePixelInside", 8, 6, {{4, 2}}, kAlpha, 3, 1, 3, 3},
                    TrimCase{
                        "SeveralPixelsSpanTheirBox", 10, 10, {{2, 7}, {6, 3}, {3, 4}}, kAlpha, 1, 2, 7, 7},
                    TrimCase{"CornersKeepTheWholeRaster", 5, 4, {{0, 0}, {4, 3}}, kAlpha, 0, 0, 5, 4},
                    TrimCase{"BorderStopsAtTheEdge", 6, 6, {{0, 5}}, kAlpha, 0, 4, 2, 2},
                    TrimCase{"NothingVisibleKeepsOnePixel", 7, 3, {}, kAlpha, 0, 0, 1, 1},
                    TrimCase{"NoAlphaKeepsEverything", 4, 3, {}, 0, 0, 0, 4, 3}),
    [](const testing::TestParamInfo<TrimCase>& info) { return info.param.name; });

// ---- the raster cache ----

SpriteRaster Sample() {
  const std::vector<uint32_t> pixels = Raster(9, 7, {{3, 3}, {5, 4}});
  return TrimRaster(reinterpret_cast<const uint8_t*>(pixels.data()), 9, 7, 9 * 4, kAlpha, kFormat);
}

class RasterCacheFolder : public testing::Test {
 protected:
  void SetUp() override { folder_ = chalkbloom::testing::MakeTestFolder("chalkbloom-raster-cache"); }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  std::filesystem::path folder_;
};

TEST_F(RasterCacheFolder, ReadsBackWhatItStoredUnderItsSourceAndSize) {
  const RasterDiskCache cache(folder_ / "sprites");
  const SpriteRaster raster = Sample();
  const uint64_t source = RasterDiskCache::Hash("<svg/>");
  EXPECT_FALSE(cache.Find(source, 12, 7).has_value());
  ASSERT_TRUE(cache.Store(source, 12, 7, raster));
  EXPECT_TRUE(cache.StoredAny());
  EXPECT_EQ(cache.Find(source, 12, 7), raster);
  // The size asked for and the source are the key; the raster itself may be smaller than asked.
  EXPECT_FALSE(cache.Find(source, 9, 7).has_value());
  EXPECT_FALSE(cache.Find(RasterDiskCache::Hash("<svg />"), 12, 7).has_value());
  // Nothing but the entry is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_ / "sprites"), {}), 1);
}

TEST(RasterCache, WithoutAFolderKeepsNothing) {
  const RasterDiskCache cache({});
  EXPECT_FALSE(cache.Store(1, 9, 7, Sample()));
  EXPECT_FALSE(cache.Find(1, 9, 7).has_value());
  EXPECT_FALSE(cache.StoredAny());
}

struct DamageCase {
  const char* name;
  std::function<void(std::string&)> damage;  // changes the bytes of a sound entry file
};
void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

class DamagedEntry : public RasterCacheFolder, public testing::WithParamInterface<DamageCase> {};

void SetField(std::string& bytes, size_t offset, uint32_t value) {
  std::memcpy(bytes.data() + offset, &value, 4);
}

// A damaged entry is a miss, never a crash or wrong pixels; the next store replaces it with a sound one.
TEST_P(DamagedEntry, IsIgnoredAndReplacedByTheNextStore) {
  const RasterDiskCache cache(folder_);
  const SpriteRaster raster = Sample();
  ASSERT_TRUE(cache.Store(7, 9, 7, raster));
  const std::filesystem::path file = cache.EntryFile(7, 9, 7);
  std::string bytes;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  GetParam().damage(bytes);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

  EXPECT_FALSE(cache.Find(7, 9, 7).has_value());
  ASSERT_TRUE(cache.Store(7, 9, 7, raster));
  EXPECT_EQ(cache.Find(7, 9, 7), raster);
}

// Offsets in an entry's header: the magic (8 bytes), the size asked for, the raster's size, the box.
constexpr size_t kWidthField = 16, kBoxXField = 24, kBoxWidthField = 32, kHeaderSize = 64;

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedEntry,
    testing::Values(DamageCase{"Empty", [](std::string& b) { b.clear(); }},
                    DamageCase{"HeaderCut", [](std::string& b) { b.resize(kHeaderSize / 2); }},
                    DamageCase{"PixelsCut", [](std::string& b) { b.pop_back(); }},
                    DamageCase{"ByteAppended", [](std::string& b) { b.push_back('x'); }},
                    DamageCase{"PixelChanged", [](std::string& b) { b[kHeaderSize + 5] ^= 0x10; }},
                    DamageCase{"OtherLayout", [](std::string& b) { b[6] = '9'; }},
                    DamageCase{"BoxBeyondTheRaster", [](std::string& b) { SetField(b, kBoxXField, 8); }},
                    DamageCase{"BoxSizeWrapsAround",
                               [](std::string& b) {
                                 SetField(b, kBoxXField, 2);
                                 SetField(b, kBoxWidthField, 0xFFFFFFFFu);
                               }},
                    DamageCase{"HugeRaster", [](std::string& b) { SetField(b, kWidthField, 1u << 30); }}),
    [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

// Sprites drawn at passing sizes (a panel opening) would pile up run after run: past its cap the folder
// loses the entries used longest ago, and temporaries of runs that died mid-write.
TEST_F(RasterCacheFolder, PrunesTheEntriesUsedLongestAgoPastItsCap) {
  const RasterDiskCache cache(folder_);
  const SpriteRaster raster = Sample();
  const auto now = std::filesystem::file_time_type::clock::now();
  for (uint64_t source = 1; source <= 8; ++source) {
    ASSERT_TRUE(cache.Store(source, 9, 7, raster));
    std::filesystem::last_write_time(cache.EntryFile(source, 9, 7), now - std::chrono::hours(10 - source));
  }
  // Entry 2 is read back, which counts as a use now.
  ASSERT_TRUE(cache.Find(2, 9, 7).has_value());
  const std::filesystem::path stale = folder_ / "0000000000000001-9x7.raster.tmp-1-0";
  const std::filesystem::path writing = folder_ / "0000000000000001-9x7.raster.tmp-2-0";
  std::ofstream(stale) << "half";
  std::ofstream(writing) << "half";
  std::filesystem::last_write_time(stale, now - std::chrono::hours(1));

  const uintmax_t entryBytes = std::filesystem::file_size(cache.EntryFile(1, 9, 7));
  cache.Prune(entryBytes * 8);  // at the cap: nothing is deleted but the stale temporary
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_TRUE(std::filesystem::exists(writing)) << "a write in flight is left alone";
  for (uint64_t source = 1; source <= 8; ++source)
    EXPECT_TRUE(cache.Find(source, 9, 7).has_value()) << source;
  for (uint64_t source = 1; source <= 8; ++source) {
    std::filesystem::last_write_time(cache.EntryFile(source, 9, 7), now - std::chrono::hours(10 - source));
  }
  std::filesystem::last_write_time(cache.EntryFile(2, 9, 7), now);

  cache.Prune(entryBytes * 6);  // over it: down to three quarters, 4 entries, the oldest going first
  std::vector<uint64_t> kept;
  for (uint64_t source = 1; source <= 8; ++source) {
    if (std::filesystem::exists(cache.EntryFile(source, 9, 7))) kept.push_back(source);
  }
  EXPECT_EQ(kept, (std::vector<uint64_t>{2, 6, 7, 8}));
}

}  // namespace
}  // namespace engine

#endif
