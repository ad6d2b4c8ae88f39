// The window backend end to end without a display: SDL's offscreen video driver with the software
// renderer draws real pixels that are read back, and SDL's dummy sound driver plays in real time
// without a sound card. Each test sets the SDL drivers through the environment and restores it.
#ifdef CHALKBLOOM_WITH_SDL

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/TuneSource.h"
#include "engine/backends/sdl2/RasterDiskCache.h"
#include "engine/backends/sdl2/SdlAudioDevice.h"
#include "engine/backends/sdl2/SdlPlatform.h"
#include "engine/backends/sdl2/SdlRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/platform/AudioClip.h"
#include "engine/scene/Engine.h"
#include "tests/fixtures/TestFolder.h"

namespace engine {
namespace {

// Sets environment variables for the life of the object and puts the old values back after.
class ScopedEnvironment {
 public:
  ScopedEnvironment(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const auto& [name, value] : values) {
      const char* old = std::getenv(name);
      saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
      setenv(name, value, 1);
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  ~ScopedEnvironment() {
    for (const auto& [name, old] : saved_) {
      if (old) {
        setenv(name.c_str(), old->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Collects the warnings and errors logged while it lives.
class LogCapture {
 public:
  LogCapture()
      : previous_(SetLogSink([this](LogLevel level, std::string_view line) {
          if (level != LogLevel::Info) lines.emplace_back(line);
        })) {}
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture() { SetLogSink(previous_); }

  int Count(std::string_view part) const {
    int count = 0;
    for (const std::string& line : lines) count += line.find(part) != std::string::npos;
    return count;
  }

  std::vector<std::string> lines;

 private:
  LogSink previous_;
};

std::shared_ptr<AudioClip> Tone(double seconds, int channels = 1) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "tone";
  clip->channels = channels;
  const size_t frames = static_cast<size_t>(seconds * clip->sampleRate);
  for (size_t i = 0; i < frames * channels; ++i) {
    clip->samples.push_back(static_cast<int16_t>(6000 * std::sin(0.05 * static_cast<double>(i / channels))));
  }
  return clip;
}

// ---- the window: drawing ----

constexpr Color kClear{10, 20, 30};
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kBars{0, 0, 0};

// A 400 × 640 window: the canvas is drawn at half size, 360 × 640, between 20-pixel bars left and
// right. A canvas point (x, y) lands on window pixel (20 + x / 2, y / 2).
class OffscreenWindow : public testing::Test {
 protected:
  static constexpr int kWidth = 400;
  static constexpr int kHeight = 640;

  void SetUp() override {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test.test_suite_name()) + "." + test.name();
    std::replace(name.begin(), name.end(), '/', '_');
    assets_ = chalkbloom::testing::MakeTestFolder("chalkbloom-" + name);
    std::filesystem::create_directories(assets_ / "art");
    std::filesystem::create_directories(assets_ / "fonts");
    std::filesystem::create_symlink(
        std::filesystem::path(CHALKBLOOM_SOURCE_DIR) / "assets/fonts/NanumGothic.ttf",
        assets_ / "fonts/NanumGothic.ttf");
    std::ofstream(assets_ / "art/white.svg")
        << ("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">"
            "<rect width=\"8\" height=\"8\" fill=\"#ffffff\"/></svg>");
    // Mostly transparent art, as a student's layer is: a white square of a tenth of its side, right of
    // its centre and above it.
    std::ofstream(assets_ / "art/dot.svg")
        << ("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
            "<rect x=\"55\" y=\"40\" width=\"10\" height=\"10\" fill=\"#ffffff\"/></svg>");
    Reopen({});
  }

  // Opens the window anew (closing the one open), keeping rasters in `rasterCache` when it is given.
  void Reopen(const std::filesystem::path& rasterCache) {
    platform_.reset();
    SdlWindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.assetRoot = assets_;
    options.rasterCacheFolder = rasterCache;
    platform_ = SdlPlatform::Open(options);
    ASSERT_NE(platform_, nullptr) << "the offscreen video driver gave no window";
  }

  void TearDown() override {
    platform_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(assets_, ignored);
  }

  SdlRenderer::Frame Draw(const std::function<void(IRenderer&)>& draw, Color clear = kClear) {
    IRenderer& renderer = platform_->Renderer();
    renderer.BeginFrame(clear);
    draw(renderer);
    renderer.EndFrame();
    std::optional<SdlRenderer::Frame> frame = platform_->WindowRenderer().ReadFrame();
    EXPECT_TRUE(frame.has_value());
    return frame.value_or(SdlRenderer::Frame{});
  }

  static Color At(const SdlRenderer::Frame& frame, int x, int y) {
    if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) return Color::kClear;
    return frame.pixels[static_cast<size_t>(y) * frame.width + x];
  }

  // Without framebuffer acceleration the software renderer never loads a GL library, whose unloading
  // at the end of a test the leak checker of the sanitizer build would take for leaks.
  ScopedEnvironment drivers_{{"SDL_VIDEODRIVER", "offscreen"},
                             {"SDL_RENDER_DRIVER", "software"},
                             {"SDL_FRAMEBUFFER_ACCELERATION", "0"},
                             {"SDL_AUDIODRIVER", "dummy"}};
  std::filesystem::path assets_;
  std::unique_ptr<SdlPlatform> platform_;
};

MATCHER_P(NearColor, expected, "") {
  auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
  *result_listener << "the pixel is rgba(" << int(arg.r) << ", " << int(arg.g) << ", " << int(arg.b) << ", "
                   << int(arg.a) << ")";
  return near(arg.r, expected.r) && near(arg.g, expected.g) && near(arg.b, expected.b);
}

TEST_F(OffscreenWindow, ClearsTheCanvasAndLeavesBlackBarsAround) {
  EXPECT_EQ(platform_->Display().width, kWidth);
  EXPECT_EQ(platform_->Display().height, kHeight);
  const SdlRenderer::Frame frame = Draw([](IRenderer&) {});
  ASSERT_EQ(frame.width, kWidth);
  ASSERT_EQ(frame.height, kHeight);
  EXPECT_THAT(At(frame, 5, 320), NearColor(kBars));
  EXPECT_THAT(At(frame, 394, 320), NearColor(kBars));
  EXPECT_THAT(At(frame, 21, 1), NearColor(kClear));
  EXPECT_THAT(At(frame, 378, 638), NearColor(kClear));
}

TEST_F(OffscreenWindow, DrawsRectanglesInCanvasCoordinatesBlendedAndNeverIntoTheBars) {
  const SdlRenderer::Frame frame = Draw([](IRenderer& r) {
    r.DrawImage({"", {0, 0, 360, 640}, kRed});                    // window 20..200 × 0..320
    r.DrawImage({"", {360, 0, 360, 640}, kBlue.WithAlpha(128)});  // half blue over the clear colour
    r.DrawImage({"", {-200, 700, 400, 100}, kGreen});             // runs off the canvas to the left
  });
  EXPECT_THAT(At(frame, 100, 100), NearColor(kRed));
  EXPECT_THAT(At(frame, 199, 319), NearColor(kRed));
  EXPECT_THAT(At(frame, 201, 100), NearColor(Color(5, 10, 143)));
  EXPECT_THAT(At(frame, 100, 400), NearColor(kClear));
  EXPECT_THAT(At(frame, 50, 375), NearColor(kGreen));
  EXPECT_THAT(At(frame, 10, 375), NearColor(kBars));
}

// A frame that draws what the last one drew shows the kept picture again instead of drawing it anew;
// any change of a call, of the clear colour or of the order draws again.
TEST_F(OffscreenWindow, DrawsAPictureAnewOnlyWhenItsCallsChange) {
  const SdlRenderer& window = platform_->WindowRenderer();
  const auto redSquare = [](IRenderer& r) { r.DrawImage({"", {0, 0, 360, 640}, kRed}); };
  Draw(redSquare);
  EXPECT_EQ(window.FramesRedrawn(), 1);
  const SdlRenderer::Frame again = Draw(redSquare);
  EXPECT_EQ(window.FramesRedrawn(), 1) << "the same calls draw nothing anew";
  EXPECT_THAT(At(again, 100, 100), NearColor(kRed)) << "the kept picture is still the frame";

  const SdlRenderer::Frame moved = Draw([](IRenderer& r) { r.DrawImage({"", {360, 0, 360, 640}, kRed}); });
  EXPECT_EQ(window.FramesRedrawn(), 2);
  EXPECT_THAT(At(moved, 100, 100), NearColor(kClear));
  Draw([](IRenderer& r) { r.DrawImage({"", {360, 0, 360, 640}, kRed}); }, kBlue);
  EXPECT_EQ(window.FramesRedrawn(), 3) << "a new clear colour draws again";
  Draw(
      [](IRenderer& r) {
        r.DrawImage({"", {360, 0, 360, 640}, kRed});
        r.DrawText("가", 10, 40, 20, kGreen, {1, 1});
      },
      kBlue);
  EXPECT_EQ(window.FramesRedrawn(), 4) << "an added text draws again";
}

// The rasterised art is held to a budget of window pixels: a screen left behind gives its textures back,
// oldest first, while the textures of the frame on show all stay, even when it alone is over the budget.
TEST_F(OffscreenWindow, GivesBackTheArtOfScreensNoLongerShown) {
  SdlRenderer& window = platform_->WindowRenderer();
  const size_t budget = SdlRenderer::kSpriteBudgetWindows * kWidth * kHeight * 4;
  // Each size is a texture of its own (the square art keeps its shape: a square as wide as the rectangle).
  auto squareArt = [](IRenderer& r, float width) { r.DrawImage({"white.svg", {0, 0, width, 1280}, kRed}); };
  for (int screen = 0; screen < 16; ++screen) {
    Draw([&](IRenderer& r) { squareArt(r, 720.0f - 10.0f * static_cast<float>(screen)); });
    EXPECT_LE(window.SpriteBytes(), budget) << "after screen " << screen;
  }
  // One busy screen over the budget keeps everything it draws, so nothing is rasterised again.
  const auto busyScreen = [&](IRenderer& r) {
    for (int layer = 0; layer < 16; ++layer) squareArt(r, 600.0f - 10.0f * static_cast<float>(layer));
  };
  Draw(busyScreen);
  const size_t busy = window.SpriteBytes();
  EXPECT_GT(busy, budget);
  // A frame drawn anew (a changed clear colour) with the same art finds every texture still there.
  Draw(busyScreen, kBlue);
  EXPECT_EQ(window.SpriteBytes(), busy);
  Draw([&](IRenderer& r) { squareArt(r, 720); });
  EXPECT_LE(window.SpriteBytes(), budget);
}

// A turned picture turns about its pivot, counter-clockwise on the screen: a bar lying to the right of
// its left end stands upward from it after a quarter turn.
TEST_F(OffscreenWindow, TurnsAPictureAboutItsPivot) {
  const SdlRenderer::Frame frame = Draw([](IRenderer& r) {
    ImageDraw bar{"white.svg", {100, 300, 200, 20}, kRed};
    bar.rotationDegrees = 90;
    bar.pivot = {0, 0.5f};
    r.DrawImage(bar);
  });
  // Canvas (100, 200) is window (70, 100): inside the standing bar; canvas (200, 310) is where the bar
  // lay before it turned.
  EXPECT_THAT(At(frame, 70, 100), NearColor(kRed));
  EXPECT_THAT(At(frame, 120, 155), NearColor(kClear));
}

TEST_F(OffscreenWindow, ClipsToTheInnermostRectangleUntilPopped) {
  const SdlRenderer::Frame frame = Draw([](IRenderer& r) {
    r.PushClip({0, 0, 360, 1280});
    r.PushClip({0, 640, 720, 640});  // together: the bottom-left quarter
    r.DrawImage({"", {0, 0, 720, 1280}, kGreen});
    r.PopClip();
    r.DrawImage({"", {0, 0, 720, 100}, kRed});  // the left half only
    r.PopClip();
    r.PopClip();  // unmatched: the canvas stays the outermost clip
    r.DrawImage({"", {-100, 1200, 100, 80}, kBlue});
  });
  EXPECT_THAT(At(frame, 100, 500), NearColor(kGreen));
  EXPECT_THAT(At(frame, 300, 500), NearColor(kClear));
  EXPECT_THAT(At(frame, 100, 200), NearColor(kClear));
  EXPECT_THAT(At(frame, 100, 20), NearColor(kRed));
  EXPECT_THAT(At(frame, 300, 20), NearColor(kClear));
  EXPECT_THAT(At(frame, 10, 620), NearColor(kBars));
}

struct FillCase {
  const char* name;
  std::string sprite;
  FillMethod method;
  float amount;
  bool fromEnd;
  std::optional<Vec2> drawn;  // canvas points inside the 400 × 400 image at (160, 440)
  Vec2 empty;
};
void PrintTo(const FillCase& c, std::ostream* out) { *out << c.name; }

class FilledImage : public OffscreenWindow, public testing::WithParamInterface<FillCase> {};

TEST_P(FilledImage, ShowsOnlyTheFilledPart) {
  const FillCase& c = GetParam();
  const SdlRenderer::Frame frame = Draw([&](IRenderer& r) {
    ImageDraw image{c.sprite, {160, 440, 400, 400}, kBlue};
    image.fill = c.method;
    image.fillAmount = c.amount;
    image.fillFromEnd = c.fromEnd;
    r.DrawImage(image);
  });
  auto window = [](Vec2 canvas) { return std::pair<int, int>(20 + canvas.x / 2, canvas.y / 2); };
  if (c.drawn) {
    const auto [drawnX, drawnY] = window(*c.drawn);
    EXPECT_THAT(At(frame, drawnX, drawnY), NearColor(kBlue));
  }
  const auto [emptyX, emptyY] = window(c.empty);
  EXPECT_THAT(At(frame, emptyX, emptyY), NearColor(kClear));
}

INSTANTIATE_TEST_SUITE_P(
    Fills, FilledImage,
    testing::Values(
        FillCase{"PlainRectangle", "", FillMethod::None, 0.1f, false, Vec2{200, 800}, {140, 800}},
        FillCase{"HorizontalFromLeft", "", FillMethod::Horizontal, 0.5f, false, Vec2{200, 600}, {500, 600}},
        FillCase{"HorizontalFromRight",
                 "white.svg",
                 FillMethod::Horizontal,
                 0.5f,
                 true,
                 Vec2{500, 600},
                 {200, 600}},
        FillCase{
            "VerticalFromTop", "white.svg", FillMethod::Vertical, 0.25f, false, Vec2{360, 460}, {360, 600}},
        FillCase{"VerticalFromBottom", "", FillMethod::Vertical, 0.25f, true, Vec2{360, 820}, {360, 700}},
        FillCase{"RadialClockwise", "", FillMethod::Radial, 0.25f, false, Vec2{460, 560}, {260, 560}},
        FillCase{"RadialCounterClockwise", "", FillMethod::Radial, 0.25f, true, Vec2{260, 560}, {460, 560}},
        FillCase{"RadialSprite", "white.svg", FillMethod::Radial, 0.5f, false, Vec2{460, 760}, {260, 760}},
        FillCase{"NoHorizontalFill", "", FillMethod::Horizontal, 0.0f, false, std::nullopt, {162, 600}},
        FillCase{"NoRadialFill", "white.svg", FillMethod::Radial, 0.0f, true, std::nullopt, {360, 445}}),
    [](const testing::TestParamInfo<FillCase>& info) { return info.param.name; });

// ---- sprites kept as the box of their visible pixels ----

// dot.svg drawn over the canvas rectangle (160, 440, 400, 400) is a 200 × 200 raster at window (100, 220),
// its square the raster's pixels 110..130 × 80..100: window 210..230 × 300..320.
struct BoxCase {
  const char* name;
  FillMethod fill;
  float amount;
  bool fromEnd;
  float rotation;
  std::vector<std::pair<int, int>> red;    // window pixels the square covers
  std::vector<std::pair<int, int>> clear;  // window pixels it does not
};
void PrintTo(const BoxCase& c, std::ostream* out) { *out << c.name; }

class SpriteBox : public OffscreenWindow, public testing::WithParamInterface<BoxCase> {};

// Only the few visible pixels of mostly transparent art become a texture, and every way of drawing it
// (whole, cropped by a fill, turned, as a pie) puts them where the whole raster would have.
TEST_P(SpriteBox, HoldsOnlyTheVisiblePixelsAndDrawsThemWhereTheWholeRasterWould) {
  const BoxCase& c = GetParam();
  const SdlRenderer::Frame frame = Draw([&](IRenderer& r) {
    ImageDraw image{"dot.svg", {160, 440, 400, 400}, kRed};
    image.fill = c.fill;
    image.fillAmount = c.amount;
    image.fillFromEnd = c.fromEnd;
    image.rotationDegrees = c.rotation;
    image.pivot = {0.5f, 0.5f};
    r.DrawImage(image);
  });
  for (const auto& [x, y] : c.red) EXPECT_THAT(At(frame, x, y), NearColor(kRed)) << x << ", " << y;
  for (const auto& [x, y] : c.clear) EXPECT_THAT(At(frame, x, y), NearColor(kClear)) << x << ", " << y;
  const size_t whole = 200 * 200 * 4;
  EXPECT_LT(platform_->WindowRenderer().SpriteBytes(), whole / 50);
}

const std::vector<std::pair<int, int>> kAroundTheSquare{
    {205, 310}, {235, 310}, {220, 295}, {220, 325}, {150, 250}};

INSTANTIATE_TEST_SUITE_P(
    Draws, SpriteBox,
    testing::Values(
        BoxCase{
            "Whole", FillMethod::None, 1, false, 0, {{211, 301}, {220, 310}, {229, 319}}, kAroundTheSquare},
        BoxCase{
            "CroppedThroughTheSquare", FillMethod::Horizontal, 0.6f, false, 0, {{215, 310}}, {{225, 310}}},
        BoxCase{
            "CroppedBeforeTheSquare", FillMethod::Horizontal, 0.5f, false, 0, {}, {{220, 310}, {215, 310}}},
        BoxCase{"CroppedFromTheEnd", FillMethod::Vertical, 0.5f, true, 0, {}, {{220, 310}}},
        BoxCase{"HalfATurnAboutTheCentre", FillMethod::None, 1, false, 180, {{180, 330}}, {{220, 310}}},
        BoxCase{"PieOverTheSquare", FillMethod::Radial, 0.5f, false, 0, {{220, 310}}, kAroundTheSquare},
        BoxCase{"PieBesideTheSquare", FillMethod::Radial, 0.5f, true, 0, {}, {{220, 310}, {150, 250}}}),
    [](const testing::TestParamInfo<BoxCase>& info) { return info.param.name; });

// A window keeps its rasters between runs in its cache folder: the next run draws what it finds there
// (here an entry made blue on purpose, so it shows) instead of rasterising the SVG again, and a damaged
// entry is ignored and rasterised anew.
TEST_F(OffscreenWindow, DrawsSpritesFromTheRasterCacheOfEarlierRunsAndIgnoresDamagedEntries) {
  const std::filesystem::path cache = assets_ / "cache";
  auto drawDot = [](IRenderer& r) { r.DrawImage({"dot.svg", {160, 440, 400, 400}, Color::kWhite}); };
  Reopen(cache);
  EXPECT_THAT(At(Draw(drawDot), 220, 310), NearColor(Color::kWhite));
  platform_.reset();

  std::ifstream svg(assets_ / "art/dot.svg", std::ios::binary);
  const uint64_t source = RasterDiskCache::Hash(std::string(std::istreambuf_iterator<char>(svg), {}));
  const RasterDiskCache disk(cache);
  std::optional<SpriteRaster> stored = disk.Find(source, 200, 200);
  ASSERT_TRUE(stored.has_value()) << "the first run stored its raster";
  for (size_t i = 0; i + 3 < stored->pixels.size(); i += 4) {
    stored->pixels[i] = 0;  // no red and no green: what was white is blue
    stored->pixels[i + 1] = 0;
  }
  ASSERT_TRUE(disk.Store(source, 200, 200, *stored));
  Reopen(cache);
  EXPECT_THAT(At(Draw(drawDot), 220, 310), NearColor(kBlue));
  platform_.reset();

  std::filesystem::resize_file(disk.EntryFile(source, 200, 200), 100);
  Reopen(cache);
  EXPECT_THAT(At(Draw(drawDot), 220, 310), NearColor(Color::kWhite));
  EXPECT_TRUE(disk.Find(source, 200, 200).has_value()) << "the damaged entry was written anew";
}

// The first frame of a run only loads screen 0 at its end: it has nothing to show and is not drawn,
// while every frame of a loaded screen is.
TEST_F(OffscreenWindow, TheMainLoopDrawsNoFrameBeforeTheFirstScreenIsLoaded) {
  Engine engine(*platform_);
  engine.RegisterScene("0Title", [](Node&) {});
  engine.LoadScene(0);
  SdlRunner runner(*platform_);
  SdlRunOptions once;
  once.maxFrames = 1;
  runner.Run(engine, once);
  EXPECT_EQ(engine.ActiveSceneName(), "0Title");
  EXPECT_EQ(platform_->WindowRenderer().FramesRedrawn(), 0);
  EXPECT_FALSE(platform_->WindowRenderer().ReadFrame().has_value());
  runner.Run(engine, once);
  EXPECT_EQ(platform_->WindowRenderer().FramesRedrawn(), 1);
  EXPECT_TRUE(platform_->WindowRenderer().ReadFrame().has_value());
}

TEST_F(OffscreenWindow, TintsSvgSpritesAndDrawsMissingOnesMagentaWithOneWarning) {
  LogCapture log;
  SdlRenderer::Frame frame;
  for (int i = 0; i < 2; ++i) {
    frame = Draw([](IRenderer& r) {
      r.DrawImage({"white.svg", {0, 0, 360, 400}, kGreen});
      r.DrawImage({"white.svg", {360, 0, 360, 400}, kRed.WithAlpha(128)});
      r.DrawImage({"gone.png", {0, 400, 360, 400}, Color::kWhite});
      r.DrawImage({"../fonts/NanumGothic.ttf", {360, 400, 360, 400}, Color::kWhite});
    });
  }
  EXPECT_THAT(At(frame, 100, 100), NearColor(kGreen));
  EXPECT_THAT(At(frame, 300, 100), NearColor(Color(133, 10, 15)));
  EXPECT_THAT(At(frame, 100, 300), NearColor(SdlRenderer::kMissingSprite));
  EXPECT_THAT(At(frame, 300, 300), NearColor(SdlRenderer::kMissingSprite));
  EXPECT_EQ(log.Count("\"gone.png\""), 1);
  EXPECT_EQ(log.Count("\"../fonts/NanumGothic.ttf\""), 1);
}

TEST_F(OffscreenWindow, ScreenshotsArePngsOfTheLastFrame) {
  const std::filesystem::path shot = assets_ / "art" / "shot.png";
  EXPECT_FALSE(platform_->Renderer().SaveScreenshot(shot));
  Draw([](IRenderer& r) {
    r.DrawImage({"", {0, 0, 720, 640}, kRed});
    r.DrawImage({"", {0, 640, 720, 640}, kBlue});
  });
  ASSERT_TRUE(platform_->Renderer().SaveScreenshot(shot));
  // The screenshot comes back as a sprite: the whole window, bars included, over the canvas.
  const SdlRenderer::Frame frame = Draw(
      [](IRenderer& r) {
        r.DrawImage({"shot.png", {0, 0, 720, 1280}, Color::kWhite});
      },
      kGreen);
  EXPECT_THAT(At(frame, 200, 100), NearColor(kRed));
  EXPECT_THAT(At(frame, 200, 500), NearColor(kBlue));
  EXPECT_THAT(At(frame, 21, 300), NearColor(kBars));
}

struct TextScaleCase {
  const char* name;
  float scale;  // the line's scale, as inside a panel that a tween is opening
};
void PrintTo(const TextScaleCase& c, std::ostream* out) { *out << c.name; }

class ScaledText : public OffscreenWindow, public testing::WithParamInterface<TextScaleCase> {};

// A line drawn scaled is the same line shrunk about the start of its baseline: as wide as measured times
// the scale, standing on the same baseline, its glyphs as much shorter.
TEST_P(ScaledText, StandsOnItsBaselineAtTheWindowScaleAsWideAsMeasuredTimesItsScale) {
  const float scale = GetParam().scale;
  const std::string text = "안녕하세요";
  const int size = 48;
  const SdlRenderer::Frame frame = Draw(
      [&](IRenderer& r) {
        r.DrawText(text, 40, 200, size, Color(255, 60, 60), {scale, scale});
      },
      kBars);
  float measured = 0;
  for (char32_t codePoint : {U'안', U'녕', U'하', U'세', U'요'}) {
    measured += platform_->Renderer().Metrics().Advance(codePoint, size);
  }
  // Canvas (40, 200) is window (40, 100); at scale 1 the glyphs are drawn 24 pixels tall.
  int left = kWidth, right = -1, top = kHeight, bottom = -1, lit = 0;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const Color c = At(frame, x, y);
      if (c.r < 100) continue;
      EXPECT_GT(c.r, c.g) << x << "," << y;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
      ++lit;
    }
  }
  ASSERT_GT(lit, static_cast<int>(100 * scale * scale));
  EXPECT_GE(left, 40);
  EXPECT_LE(left, 40 + 4 * scale);
  EXPECT_NEAR(right - 40, measured / 2 * scale, 6 * scale);
  EXPECT_GE(top, 100 - 24 * scale);
  EXPECT_LT(top, 100 - 12 * scale) << "the glyphs are as tall as the scale makes them";
  EXPECT_LE(bottom, 100 + 4 * scale);
  EXPECT_GE(bottom, 100 - 4 * scale);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledText,
                         testing::Values(TextScaleCase{"Full", 1}, TextScaleCase{"Half", 0.5f},
                                         TextScaleCase{"Overshoot", 1.2f}),
                         [](const testing::TestParamInfo<TextScaleCase>& info) { return info.param.name; });

TEST_F(OffscreenWindow, DrawsNoTextAtAScaleNearZero) {
  for (const float scale : {0.0f, 1e-4f}) {
    const SdlRenderer::Frame frame = Draw(
        [&](IRenderer& r) {
          r.DrawText("안녕하세요", 40, 200, 48, Color(255, 60, 60), {scale, scale});
        },
        kBars);
    int lit = 0;
    for (const Color& c : frame.pixels) lit += c.r >= 100;
    EXPECT_EQ(lit, 0) << scale;
  }
}

// At half scale a 45-pixel text is drawn at 23 pixels, not 22.5: the layout must measure it at 23 too,
// or over ten syllables the drawn line ends several pixels past where an input field puts its caret.
TEST_F(OffscreenWindow, MeasuresTextAtThePixelSizeItIsDrawnAt) {
  const std::string text = "가나다라마바사아자차";
  const int size = 45;
  float measured = 0;
  const SdlRenderer::Frame frame = Draw(
      [&](IRenderer& r) {
        for (char32_t codePoint : engine::ToCodePoints(text))
          measured += r.Metrics().Advance(codePoint, size);
        r.DrawText(text, 40, 200, size, Color(255, 60, 60), {1, 1});
      },
      kBars);
  int right = -1;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      if (At(frame, x, y).r >= 100) right = std::max(right, x);
    }
  }
  // The last syllable's strokes end a pixel or two before its advance.
  // Canvas x 40 is window x 40 (20 pixels of bar, then half of 40).
  EXPECT_NEAR(right + 1 - 40, measured / 2, 2.5);
}

// ---- the sound ----

// Without a sound card the device still answers as one: a voice plays for its clip's length on the
// platform clock and holds still during the global pause.
TEST(SdlAudioDevice, WithoutASoundDeviceKeepsTrackSilently) {
  ScopedEnvironment noSound{{"SDL_AUDIODRIVER", "chalkbloom-no-such-driver"}};
  LogCapture log;
  double now = 0;
  SdlAudioDevice device([&] { return now; });
  EXPECT_TRUE(device.Silent());
  EXPECT_EQ(log.lines.size(), 1u);
  const int once = device.Play(Tone(1.0), 1, false);
  const int looped = device.Play(Tone(1.0), 0.5f, true);
  ASSERT_GT(once, 0);
  now = 0.5;
  device.SetPaused(true);
  now = 4;
  EXPECT_TRUE(device.IsPlaying(once));
  device.SetPaused(false);
  now = 4.6;
  EXPECT_FALSE(device.IsPlaying(once));
  EXPECT_TRUE(device.IsPlaying(looped));
  device.Stop(looped);
  EXPECT_FALSE(device.IsPlaying(looped));
  EXPECT_EQ(device.Play(nullptr, 1, false), 0);
}

class DummySoundCard : public testing::Test {
 protected:
  static double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
  // Waits (up to a generous limit, for a loaded machine) until the voice has ended.
  bool EndsWithin(int voice, double seconds) {
    const double until = Now() + seconds;
    while (Now() < until) {
      if (!device_.IsPlaying(voice)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  ScopedEnvironment driver_{{"SDL_AUDIODRIVER", "dummy"}};
  SdlAudioDevice device_{[] { return Now(); }};
};

TEST_F(DummySoundCard, PlaysAClipForItsLengthAndLoopsUntilStopped) {
  ASSERT_FALSE(device_.Silent());
  const double start = Now();
  const int once = device_.Play(Tone(0.15), 0.8f, false);
  const int looping = device_.Play(Tone(0.05, 2), 0.8f, true);
  ASSERT_GT(once, 0);
  ASSERT_GT(looping, 0);
  EXPECT_TRUE(device_.IsPlaying(once));
  ASSERT_TRUE(EndsWithin(once, 5.0));
  // The dummy card consumes sound in real time, so the clip took about its length.
  EXPECT_GE(Now() - start, 0.1);
  EXPECT_TRUE(device_.IsPlaying(looping));
  device_.Stop(looping);
  EXPECT_FALSE(device_.IsPlaying(looping));
}

TEST_F(DummySoundCard, TheGlobalPauseHoldsEveryVoiceIncludingNewOnes) {
  ASSERT_FALSE(device_.Silent());
  const int before = device_.Play(Tone(0.1), 1, false);
  device_.SetPaused(true);
  const int during = device_.Play(Tone(0.1), 1, false);
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  EXPECT_TRUE(device_.IsPlaying(before));
  EXPECT_TRUE(device_.IsPlaying(during));
  device_.SetPaused(false);
  EXPECT_TRUE(EndsWithin(before, 5.0));
  EXPECT_TRUE(EndsWithin(during, 5.0));
}

TEST_F(DummySoundCard, AnEndedVoiceNeverSpeaksForTheOneThatTookItsChannel) {
  ASSERT_FALSE(device_.Silent());
  const int first = device_.Play(Tone(0.05), 1, false);
  ASSERT_TRUE(EndsWithin(first, 5.0));
  // The first free channel is the one the ended voice used.
  const int second = device_.Play(Tone(0.05), 1, true);
  ASSERT_GT(second, 0);
  EXPECT_FALSE(device_.IsPlaying(first));
  device_.Stop(first);
  EXPECT_TRUE(device_.IsPlaying(second));
}

TEST_F(DummySoundCard, RefusesVoicesBeyondItsChannelsWithOneWarning) {
  ASSERT_FALSE(device_.Silent());
  LogCapture log;
  const auto clip = Tone(0.05);
  std::vector<int> voices;
  for (int i = 0; i < SdlAudioDevice::kMixerChannels; ++i) voices.push_back(device_.Play(clip, 1, true));
  for (int voice : voices) EXPECT_GT(voice, 0);
  EXPECT_EQ(device_.Play(clip, 1, true), 0);
  EXPECT_EQ(device_.Play(clip, 1, true), 0);
  EXPECT_EQ(log.Count("channel"), 1);
  device_.Stop(voices[3]);
  EXPECT_GT(device_.Play(clip, 1, false), 0);
}

// A long tune made on demand is streamed, not put on a mixer channel: it still plays with every channel
// taken by short sounds, and the stream answers for it like a channel would.
TEST_F(DummySoundCard, StreamsALongTuneBesideEveryChannel) {
  ASSERT_FALSE(device_.Silent());
  Tune tune;
  tune.name = "long_tune";
  tune.tempo = 60;
  Voice& voice = tune.voices.emplace_back();
  voice.notes.push_back(NoteEvent{{Pitch{440, 440}}, 3.0});
  const auto clip = std::make_shared<AudioClip>(MakeTuneClip(tune));
  const auto shortSound = Tone(0.05);
  std::vector<int> voices;
  for (int i = 0; i < SdlAudioDevice::kMixerChannels; ++i)
    voices.push_back(device_.Play(shortSound, 1, true));
  const int streamed = device_.Play(clip, 0.5f, true);
  ASSERT_GT(streamed, 0);
  EXPECT_TRUE(device_.IsPlaying(streamed));
  device_.SetPaused(true);
  EXPECT_TRUE(device_.IsPlaying(streamed));
  device_.SetPaused(false);
  device_.SetVolume(streamed, 0.2f);
  device_.Stop(streamed);
  EXPECT_FALSE(device_.IsPlaying(streamed));
  for (int voice : voices) EXPECT_TRUE(device_.IsPlaying(voice));
}

// The game's own window ends with its process, so its exit does not wait the two or three device
// buffers SDL lets the sound drain for when the card closes; the tunes and sounds still playing are let
// go of first, so the card, still mixing silence, never reads them after they are freed.
TEST(SdlPlatformExit, AWindowThatEndsWithItsProcessClosesWithoutTheSoundsDrain) {
  ScopedEnvironment drivers{{"SDL_VIDEODRIVER", "offscreen"},
                            {"SDL_RENDER_DRIVER", "software"},
                            {"SDL_FRAMEBUFFER_ACCELERATION", "0"},
                            {"SDL_AUDIODRIVER", "dummy"}};
  const std::filesystem::path assets = chalkbloom::testing::MakeTestFolder("chalkbloom-platform-exit");
  SdlWindowOptions options;
  options.width = 200;
  options.height = 320;
  options.assetRoot = assets;
  options.endsWithProcess = true;
  std::unique_ptr<SdlPlatform> platform = SdlPlatform::Open(options);
  ASSERT_NE(platform, nullptr);
  ASSERT_FALSE(platform->Sound().Silent());
  const SDL_AudioDeviceID card = platform->Sound().CardId();
  Tune tune;
  tune.name = "long_tune";
  tune.tempo = 60;
  tune.voices.emplace_back().notes.push_back(NoteEvent{{Pitch{440, 440}}, 3.0});
  ASSERT_GT(platform->Audio().Play(std::make_shared<AudioClip>(MakeTuneClip(tune)), 1, true), 0);
  ASSERT_GT(platform->Audio().Play(Tone(0.05), 1, true), 0);
  // Let the card mix both for a few buffers, so the streams are in use when the window closes.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));

  platform.reset();
  // Closing the card is what makes SDL drain it: a window that ends with its process leaves the card
  // open (mixing silence) instead. Measured as a state, not a time, so a busy machine cannot fail it.
  EXPECT_EQ(SDL_GetAudioDeviceStatus(card), SDL_AUDIO_PLAYING) << "the card was closed, and drained";
  // This process goes on with other tests: close it as a window that does not end with it would.
  SDL_CloseAudioDevice(card);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  std::error_code ignored;
  std::filesystem::remove_all(assets, ignored);
}

}  // namespace
}  // namespace engine

#endif  // CHALKBLOOM_WITH_SDL
