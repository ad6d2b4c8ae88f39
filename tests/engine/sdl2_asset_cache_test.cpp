// The window backend's asset lookup: names that stay inside the asset folder, and the bounded cache of
// loaded textures.
#ifdef CHALKBLOOM_WITH_SDL

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/backends/sdl2/AssetPath.h"
#include "engine/backends/sdl2/LruCache.h"

namespace engine {
namespace {

// Checks asset names and the cache of loaded textures without opening a window. The name cases go
// through ResolveAssetPath, which answers with the joined path, or with nothing for a name it
// refuses. The cache cases insert, look up and then check which entry was dropped. A successful
// Find also counts as a use, so the place of a lookup in these tests decides what is evicted next.
struct PathCase {
  const char* name;
  std::string asset;
  std::optional<std::filesystem::path> expected;
};
void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

class AssetNames : public testing::TestWithParam<PathCase> {};

TEST_P(AssetNames, StayInsideTheFolder) {
  const PathCase& c = GetParam();
  EXPECT_EQ(ResolveAssetPath("/game/assets/art", c.asset), c.expected);
}

// The NUL case passes its length, 14, so that the string keeps the NUL and the seven characters
// after it; without the length it would end at "ok.png" and be an ordinary name. "ui/.." does not
// climb above the folder, yet it is refused too.
INSTANTIATE_TEST_SUITE_P(
    Names, AssetNames,
    testing::Values(PathCase{"PlainName", "badge.svg", "/game/assets/art/badge.svg"},
                    PathCase{"Subfolder", "ui/panel.png", "/game/assets/art/ui/panel.png"},
                    PathCase{"KoreanName", "교실/칠판.svg", "/game/assets/art/교실/칠판.svg"},
                    PathCase{"Empty", "", std::nullopt}, PathCase{"Absolute", "/etc/passwd", std::nullopt},
                    PathCase{"ParentStep", "../fonts/NanumGothic.ttf", std::nullopt},
                    PathCase{"ParentStepInside", "ui/../../config.json", std::nullopt},
                    PathCase{"TrailingParent", "ui/..", std::nullopt},
                    PathCase{"EmbeddedNul", std::string("ok.png\0../../x", 14), std::nullopt}),
    [](const testing::TestParamInfo<PathCase>& info) { return info.param.name; });

TEST(LruCache, ForgetsTheLeastRecentlyUsedEntry) {
  LruCache<std::string, int> cache(2);
  cache.Insert("a", 1);
  cache.Insert("b", 2);
  ASSERT_NE(cache.Find("a"), nullptr);  // "a" is now more recent than "b"
  cache.Insert("c", 3);
  EXPECT_EQ(cache.Size(), 2u);
  EXPECT_EQ(cache.Find("b"), nullptr);
  ASSERT_NE(cache.Find("a"), nullptr);
  EXPECT_EQ(*cache.Find("a"), 1);
  EXPECT_EQ(*cache.Find("c"), 3);
}

TEST(LruCache, ReplacingAnEntryKeepsOneCopyAndRefreshesIt) {
  // A unique_ptr cannot be copied, so this test also needs Insert and Find to work with move-only
  // values.
  LruCache<int, std::unique_ptr<int>> cache(2);
  cache.Insert(1, std::make_unique<int>(10));
  cache.Insert(2, std::make_unique<int>(20));
  cache.Insert(1, std::make_unique<int>(11));
  EXPECT_EQ(cache.Size(), 2u);
  cache.Insert(3, std::make_unique<int>(30));  // 2 is the oldest now
  EXPECT_EQ(cache.Find(2), nullptr);
  ASSERT_NE(cache.Find(1), nullptr);
  EXPECT_EQ(**cache.Find(1), 11);
}

TEST(LruCache, ForgetsOldestEntriesUntilOneIsKept) {
  LruCache<std::string, int> cache(4);
  cache.Insert("a", 1);
  cache.Insert("b", 2);
  cache.Insert("c", 3);
  ASSERT_NE(cache.Find("a"), nullptr);  // oldest first: b, c, a
  std::vector<int> asked;
  // The predicate gets values oldest first: true drops the entry and moves on, false keeps it and
  // ends the walk. So b (2) goes, c (3) stays, and a is never asked about.
  cache.ForgetOldestWhile([&](int value) {
    asked.push_back(value);
    return value != 3;
  });
  EXPECT_EQ(asked, (std::vector<int>{2, 3}));
  EXPECT_EQ(cache.Size(), 2u);
  EXPECT_EQ(cache.Find("b"), nullptr);
  EXPECT_NE(cache.Find("c"), nullptr);
  cache.ForgetOldestWhile([](int) { return true; });
  EXPECT_EQ(cache.Size(), 0u);
}

TEST(LruCache, AlwaysHoldsTheNewestEntry) {
  // A capacity of 0 still keeps one entry: inserting 2 drops 1, not the entry just added.
  LruCache<int, int> cache(0);
  cache.Insert(1, 1);
  cache.Insert(2, 2);
  EXPECT_EQ(cache.Size(), 1u);
  EXPECT_NE(cache.Find(2), nullptr);
}

}  // namespace
}  // namespace engine

#endif  // CHALKBLOOM_WITH_SDL
