// The part of an image the window renderer draws for a fill amount: cropped bars and radial pies.
#ifdef CHALKBLOOM_WITH_SDL

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <vector>

#include "engine/backends/sdl2/FillGeometry.h"

namespace engine {
namespace {

// Checks the geometry behind partly filled images as plain numbers, with nothing drawn. CropFill
// shortens a bar's rectangle and its sprite coordinates together; RadialFan turns an amount into a
// triangle fan around the centre; ClipFanToUvBox cuts such a fan to a box of sprite coordinates
// and returns separate triangles. Bars are compared exactly, while the tables of pies are judged
// by area and position, so another split into triangles would still pass.
struct CropCase {
  const char* name;
  FillMethod method;
  float amount;
  bool fromEnd;
  RectF rect;
  RectF uv;
};
void PrintTo(const CropCase& c, std::ostream* out) { *out << c.name; }

class BarFill : public testing::TestWithParam<CropCase> {};

TEST_P(BarFill, KeepsTheFilledPartOfRectangleAndSprite) {
  const CropCase& c = GetParam();
  const FillQuad quad = CropFill({100, 50, 200, 80}, c.method, c.amount, c.fromEnd);
  EXPECT_EQ(quad.rect, c.rect);
  EXPECT_EQ(quad.uv, c.uv);
}

// From the right, 0.25 of the 200-pixel width is 50, so the rectangle starts at 100 + 200 - 50 =
// 250 and the sprite at 1 - 0.25 = 0.75. The fractions used are exact in binary, which lets the
// test compare floats for equality. Amounts outside 0 to 1 are clamped, and NaN counts as 0.
INSTANTIATE_TEST_SUITE_P(
    Bars, BarFill,
    testing::Values(
        CropCase{"NoneIsWhole", FillMethod::None, 0.25f, false, {100, 50, 200, 80}, {0, 0, 1, 1}},
        CropCase{
            "HorizontalFromLeft", FillMethod::Horizontal, 0.25f, false, {100, 50, 50, 80}, {0, 0, 0.25f, 1}},
        CropCase{"HorizontalFromRight",
                 FillMethod::Horizontal,
                 0.25f,
                 true,
                 {250, 50, 50, 80},
                 {0.75f, 0, 0.25f, 1}},
        CropCase{"VerticalFromTop", FillMethod::Vertical, 0.5f, false, {100, 50, 200, 40}, {0, 0, 1, 0.5f}},
        CropCase{
            "VerticalFromBottom", FillMethod::Vertical, 0.5f, true, {100, 90, 200, 40}, {0, 0.5f, 1, 0.5f}},
        CropCase{
            "AmountAboveOneIsFull", FillMethod::Horizontal, 1.5f, true, {100, 50, 200, 80}, {0, 0, 1, 1}},
        CropCase{"NegativeAmountIsEmpty", FillMethod::Vertical, -1, false, {100, 50, 200, 0}, {0, 0, 1, 0}},
        CropCase{"NanAmountIsEmpty", FillMethod::Horizontal, NAN, false, {100, 50, 0, 80}, {0, 0, 0, 1}}),
    [](const testing::TestParamInfo<CropCase>& info) { return info.param.name; });

// Sums the triangles that point 0 forms with each pair of neighbouring points. Taking the absolute
// value per triangle makes the result the same for either winding, but overlapping triangles would
// count twice. Fewer than three points give 0.
double FanArea(const std::vector<FanPoint>& fan) {
  double area = 0;
  for (size_t i = 1; i + 1 < fan.size(); ++i) {
    const Vec2 a = fan[0].position, b = fan[i].position, c = fan[i + 1].position;
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

// A point is inside a triangle when it lies on the same side of all three edges; both signs are
// accepted because the fan winds the other way when it fills from the end. A point exactly on an
// edge counts as covered, so sample points must lie clear of the edges.
bool FanCovers(const std::vector<FanPoint>& fan, Vec2 p) {
  auto side = [](Vec2 a, Vec2 b, Vec2 q) { return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x); };
  for (size_t i = 1; i + 1 < fan.size(); ++i) {
    const float d1 = side(fan[0].position, fan[i].position, p);
    const float d2 = side(fan[i].position, fan[i + 1].position, p);
    const float d3 = side(fan[i + 1].position, fan[0].position, p);
    if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
  }
  return false;
}

// A wide rectangle, so that corners are not at the 45° marks and mistakes in the corner angles show.
constexpr RectF kGauge{100, 100, 200, 100};

struct PieCase {
  const char* name;
  float amount;
  bool fromEnd;
  double areaShare;
  Vec2 inside;
  Vec2 outside;
};
void PrintTo(const PieCase& c, std::ostream* out) { *out << c.name; }

class RadialFill : public testing::TestWithParam<PieCase> {};

TEST_P(RadialFill, SweepsFromTwelveOClock) {
  const PieCase& c = GetParam();
  const std::vector<FanPoint> fan = RadialFan(kGauge, c.amount, c.fromEnd);
  ASSERT_GE(fan.size(), 3u);
  // A quarter of the 200 × 100 gauge is 5000 square pixels in either direction, so the area cannot
  // tell a clockwise pie from a counter-clockwise one; the two sample points below do.
  EXPECT_NEAR(FanArea(fan), c.areaShare * kGauge.w * kGauge.h, 0.5);
  EXPECT_TRUE(FanCovers(fan, c.inside));
  EXPECT_FALSE(FanCovers(fan, c.outside));
}

// The centre is (200, 150); quarter turns cut the rectangle into equal quarters by symmetry.
INSTANTIATE_TEST_SUITE_P(
    Pies, RadialFill,
    testing::Values(
        PieCase{"QuarterClockwiseIsTopRight", 0.25f, false, 0.25, {250, 120}, {150, 120}},
        PieCase{"QuarterCounterClockwiseIsTopLeft", 0.25f, true, 0.25, {150, 120}, {250, 120}},
        PieCase{"HalfClockwiseIsRightHalf", 0.5f, false, 0.5, {280, 190}, {120, 190}},
        PieCase{"ThreeQuartersLeavesTopLeft", 0.75f, false, 0.75, {120, 190}, {150, 110}},
        PieCase{"ThreeQuartersCounterClockwiseLeavesTopRight", 0.75f, true, 0.75, {280, 190}, {250, 110}},
        PieCase{"FullCoversEveryCorner", 1.0f, false, 1.0, {101, 101}, {90, 150}},
        PieCase{"AboveOneIsFull", 3.0f, true, 1.0, {299, 101}, {310, 150}}),
    [](const testing::TestParamInfo<PieCase>& info) { return info.param.name; });

TEST(RadialFill, ASmallSliceEndsOnTheTopEdge) {
  // 1/16 of a turn is 22.5°: the ray leaves the top edge at x = 200 + 50 × tan(22.5°).
  const std::vector<FanPoint> fan = RadialFan(kGauge, 1.0f / 16, false);
  // Centre, twelve o'clock and the end of the ray. The top right corner lies at about 63.4° from
  // twelve o'clock, well past 22.5°, so no corner point comes between.
  ASSERT_EQ(fan.size(), 3u);
  EXPECT_EQ(fan[0].position, (Vec2{200, 150}));
  EXPECT_EQ(fan[1].position, (Vec2{200, 100}));
  EXPECT_NEAR(fan[2].position.x, 200 + 50 * std::tan(std::numbers::pi / 8), 1e-3);
  EXPECT_NEAR(fan[2].position.y, 100, 1e-3);
}

TEST(RadialFill, MapsTheSpriteOntoThePieUnchanged) {
  // 0.8 of a turn is 288°, which passes three of the gauge's corners (the fourth is at about
  // 296.6°), so corner points are checked along with the centre and the ends of the sweep.
  for (bool fromEnd : {false, true}) {
    for (const FanPoint& point : RadialFan(kGauge, 0.8f, fromEnd)) {
      EXPECT_NEAR(point.uv.x, (point.position.x - kGauge.x) / kGauge.w, 1e-5);
      EXPECT_NEAR(point.uv.y, (point.position.y - kGauge.y) / kGauge.h, 1e-5);
    }
  }
}

// An empty fan is the answer for no amount, for NaN and for a rectangle without width, even when
// that one is completely filled.
TEST(RadialFill, NothingVisibleGivesNoPie) {
  EXPECT_TRUE(RadialFan(kGauge, 0, false).empty());
  EXPECT_TRUE(RadialFan(kGauge, NAN, false).empty());
  EXPECT_TRUE(RadialFan({0, 0, 0, 50}, 1, false).empty());
}

struct ClipCase {
  const char* name;
  float amount;
  bool fromEnd;
  RectF uvBox;
  float area;  // of the pie's part inside the box, in the 100 × 100 rectangle's pixels
};
void PrintTo(const ClipCase& c, std::ostream* out) { *out << c.name; }

class ClippedPie : public testing::TestWithParam<ClipCase> {};

// A pie cut to a sprite's box keeps exactly the pie's part inside the box: triangles whose sprite
// coordinates stay in the box, positions still where those coordinates put them, and the same area.
TEST_P(ClippedPie, KeepsThePartOfThePieInsideTheBox) {
  const ClipCase& c = GetParam();
  const RectF rect{20, 40, 100, 100};
  // The result is a plain list of triangles, three points each, and no longer a fan around a
  // shared centre. That is why the loop below steps by three.
  const std::vector<FanPoint> triangles = ClipFanToUvBox(RadialFan(rect, c.amount, c.fromEnd), c.uvBox);
  ASSERT_EQ(triangles.size() % 3, 0u);
  float area = 0;
  for (size_t i = 0; i < triangles.size(); i += 3) {
    const Vec2 a = triangles[i].position, b = triangles[i + 1].position, d = triangles[i + 2].position;
    area += std::abs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2;
  }
  EXPECT_NEAR(area, c.area, 0.01f);
  for (const FanPoint& point : triangles) {
    EXPECT_GE(point.uv.x, c.uvBox.x - 1e-5f);
    EXPECT_LE(point.uv.x, c.uvBox.x + c.uvBox.w + 1e-5f);
    EXPECT_GE(point.uv.y, c.uvBox.y - 1e-5f);
    EXPECT_LE(point.uv.y, c.uvBox.y + c.uvBox.h + 1e-5f);
    EXPECT_NEAR(point.position.x, rect.x + point.uv.x * rect.w, 1e-3f);
    EXPECT_NEAR(point.position.y, rect.y + point.uv.y * rect.h, 1e-3f);
  }
}

// The rectangle is 100 × 100, so an area is the covered share of the sprite times 10000. The small
// box gives 0.25 × 0.5, or 1250. The box across the edge spans 0.4 to 0.6, but the right half
// starts at 0.5, leaving 0.1 × 0.2, or 200. Filled from the end, the half pie lies on the left and
// misses a box that starts at 0.6.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ClippedPie,
    testing::Values(ClipCase{"WholePieOverASmallBox", 1, false, {0.5f, 0.25f, 0.25f, 0.5f}, 1250},
                    ClipCase{"BoxAcrossTheHalfPiesEdge", 0.5f, false, {0.4f, 0.1f, 0.2f, 0.2f}, 200},
                    ClipCase{"BoxOnTheOtherHalf", 0.5f, true, {0.6f, 0.1f, 0.2f, 0.2f}, 0},
                    ClipCase{"BoxHoldingThePie", 0.25f, false, {0, 0, 1, 1}, 2500}),
    [](const testing::TestParamInfo<ClipCase>& info) { return info.param.name; });

}  // namespace
}  // namespace engine

#endif  // CHALKBLOOM_WITH_SDL
