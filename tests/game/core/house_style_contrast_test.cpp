// The house palette is legible by construction: every ink reads on every paper and a white label on every
// button tint at the body-text ratio, and the inks allowed on sand read there too. A new colour that
// joins the lists is checked with the rest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "game/core/screens/HouseStyle.h"

namespace game {
namespace {

struct Pairing {
  std::string name;
  engine::Color text;
  engine::Color background;
};

std::vector<Pairing> HousePairings() {
  std::vector<Pairing> pairings;
  for (const house::NamedColor& ink : house::kInks) {
    for (const house::NamedColor& paper : house::kPapers)
      pairings.push_back({std::string(ink.name) + "On" + paper.name, ink.color, paper.color});
  }
  for (const house::NamedColor& ink : house::kSandInks)
    pairings.push_back({std::string(ink.name) + "OnSand", ink.color, house::kSand});
  for (const house::NamedColor& tint : house::kButtonTints)
    pairings.push_back({std::string("WhiteOn") + tint.name, engine::Color::kWhite, tint.color});
  return pairings;
}

class HouseStylePairing : public ::testing::TestWithParam<Pairing> {};

TEST_P(HouseStylePairing, ReadsAtTheBodyTextRatio) {
  const Pairing& p = GetParam();
  EXPECT_GE(engine::ContrastRatio(p.text, p.background), house::kTextContrast);
}

INSTANTIATE_TEST_SUITE_P(Palette, HouseStylePairing, ::testing::ValuesIn(HousePairings()),
                         [](const ::testing::TestParamInfo<Pairing>& info) { return info.param.name; });

TEST(HouseStyleLegibility, LargeTextStartsAtThirtyTwoPixels) {
  EXPECT_EQ(house::RequiredContrast(22), 4.5);
  EXPECT_EQ(house::RequiredContrast(31), 4.5);
  EXPECT_EQ(house::RequiredContrast(32), 3.0);
  EXPECT_EQ(house::RequiredContrast(44), 3.0);
}

}  // namespace
}  // namespace game
