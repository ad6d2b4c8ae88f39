// The contrast ratio of two colours against the values the accessibility guidelines' own checkers give
// for well-known pairs, and the blend of a see-through colour over an opaque one (how a dimmed or faded
// layer changes what a text stands on).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Color.h"

namespace engine {
namespace {

struct ContrastCase {
  std::string name;
  Color text;
  Color background;
  double ratio;
};

class ContrastRatioTest : public ::testing::TestWithParam<ContrastCase> {};

TEST_P(ContrastRatioTest, MatchesTheGuidelinesValueEitherWayRound) {
  const ContrastCase& c = GetParam();
  EXPECT_NEAR(ContrastRatio(c.text, c.background), c.ratio, 0.01);
  EXPECT_NEAR(ContrastRatio(c.background, c.text), c.ratio, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    KnownPairs, ContrastRatioTest,
    ::testing::Values(ContrastCase{"BlackOnWhite", Color::kBlack, Color::kWhite, 21.0},
                      ContrastCase{"SameColour", Color{120, 132, 128}, Color{120, 132, 128}, 1.0},
                      // The lightest grey that passes 4.5:1 on white, and the one just past it.
                      ContrastCase{"Grey76OnWhite", Color{0x76, 0x76, 0x76}, Color::kWhite, 4.54},
                      ContrastCase{"Grey77OnWhite", Color{0x77, 0x77, 0x77}, Color::kWhite, 4.48},
                      ContrastCase{"GreyOnWhite", Color{0x80, 0x80, 0x80}, Color::kWhite, 3.95},
                      ContrastCase{"RedOnWhite", Color{255, 0, 0}, Color::kWhite, 4.00},
                      ContrastCase{"GreenOnWhite", Color{0, 128, 0}, Color::kWhite, 5.14},
                      ContrastCase{"BlueOnWhite", Color{0, 0, 255}, Color::kWhite, 8.59},
                      ContrastCase{"YellowOnBlack", Color{255, 255, 0}, Color::kBlack, 19.56},
                      // The alpha plays no part: only the colour's channels are compared.
                      ContrastCase{"AlphaIgnored", Color{0, 0, 0, 40}, Color{255, 255, 255, 10}, 21.0}),
    [](const ::testing::TestParamInfo<ContrastCase>& info) { return info.param.name; });

TEST(RelativeLuminance, RunsFromBlackToWhiteWithGreenWeighedMost) {
  EXPECT_DOUBLE_EQ(RelativeLuminance(Color::kBlack), 0.0);
  EXPECT_NEAR(RelativeLuminance(Color::kWhite), 1.0, 1e-9);
  EXPECT_NEAR(RelativeLuminance(Color{255, 0, 0}), 0.2126, 1e-9);
  EXPECT_NEAR(RelativeLuminance(Color{0, 255, 0}), 0.7152, 1e-9);
  EXPECT_NEAR(RelativeLuminance(Color{0, 0, 255}), 0.0722, 1e-9);
  // sRGB is not linear: the middle grey is far darker than half of white.
  EXPECT_NEAR(RelativeLuminance(Color{128, 128, 128}), 0.2158, 1e-4);
}

TEST(BlendOver, MixesByTheTopAlphaAndGivesAnOpaqueColour) {
  EXPECT_EQ(BlendOver(Color{0, 0, 0, 150}, Color::kWhite), (Color{105, 105, 105}));
  EXPECT_EQ(BlendOver(Color{255, 255, 255, 128}, Color::kBlack), (Color{128, 128, 128}));
  EXPECT_EQ(BlendOver(Color{10, 20, 30}, Color{200, 200, 200}), (Color{10, 20, 30}));
  EXPECT_EQ(BlendOver(Color::kClear, Color{200, 100, 50}), (Color{200, 100, 50}));
}

}  // namespace
}  // namespace engine
