// The window backend's font: real metrics from the game's font file, and the approximate metrics when
// the file cannot be used. No display is needed; SDL_ttf reads the file on its own.
#ifdef CHALKBLOOM_WITH_SDL

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backends/sdl2/SdlFont.h"
#include "engine/core/Log.h"
#include "engine/platform/ApproxFontMetrics.h"

namespace engine {
namespace {

const std::filesystem::path kGameFont =
    std::filesystem::path(CHALKBLOOM_SOURCE_DIR) / "assets/fonts/NanumGothic.ttf";

TEST(SdlFont, MeasuresTheRealGlyphs) {
  SdlFont font(kGameFont);
  const float hangul = font.Advance(U'가', 40);
  EXPECT_TRUE(font.Usable());
  // Hangul syllables are about an em wide; Latin letters differ from one another, unlike the
  // approximate metrics, which give every letter the same share.
  EXPECT_GE(hangul, 0.8f * 40);
  EXPECT_LE(hangul, 1.1f * 40);
  EXPECT_LT(font.Advance(U'i', 40), font.Advance(U'W', 40));
  EXPECT_LT(font.Advance(U' ', 40), font.Advance(U'a', 40));
  EXPECT_GT(font.LineHeight(40), 40.0f);
  EXPECT_LT(font.LineHeight(40), 80.0f);
  EXPECT_GT(font.Ascent(40), 20);
  EXPECT_LE(font.Ascent(40), 48);
}

TEST(SdlFont, MetricsFollowTheRequestedSize) {
  SdlFont font(kGameFont);
  for (char32_t codePoint : {U'가', U'님', U'A', U'1'}) {
    EXPECT_NEAR(font.Advance(codePoint, 80), 2 * font.Advance(codePoint, 40), 2.0f) << int(codePoint);
  }
  EXPECT_NEAR(font.LineHeight(64), 2 * font.LineHeight(32), 2.0f);
  EXPECT_EQ(font.Advance(U'가', 0), 0.0f);
}

TEST(SdlFont, MeasuresManySizesWithABoundedSetOfOpenSizes) {
  SdlFont font(kGameFont);
  const float first = font.Advance(U'가', 10);
  for (int size = 11; size < 11 + 3 * static_cast<int>(SdlFont::kOpenSizes); ++size)
    font.Advance(U'가', size);
  // Size 10 was forgotten long ago; opening it again must measure the same.
  EXPECT_EQ(font.Advance(U'가', 10), first);
}

TEST(SdlFont, WithoutItsFileFallsBackToApproximateMetricsAndSaysSoOnce) {
  std::vector<std::string> errors;
  LogSink previous = SetLogSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  SdlFont font(std::filesystem::temp_directory_path() / "chalkbloom-no-such-font.ttf");
  const ApproxFontMetrics approx;
  for (char32_t codePoint : {U'가', U'i', U' '}) {
    EXPECT_EQ(font.Advance(codePoint, 30), approx.Advance(codePoint, 30));
  }
  EXPECT_EQ(font.LineHeight(30), approx.LineHeight(30));
  EXPECT_EQ(font.RenderWhite("안녕", 30), nullptr);
  SetLogSink(previous);
  EXPECT_FALSE(font.Usable());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("chalkbloom-no-such-font.ttf"), std::string::npos);
}

}  // namespace
}  // namespace engine

#endif  // CHALKBLOOM_WITH_SDL
