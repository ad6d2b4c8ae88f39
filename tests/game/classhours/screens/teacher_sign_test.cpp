// The teacher lights of the class room on the headless engine: each light takes the colour of its try's
// outcome, a light or outcome out of range changes nothing, and the reset turns all three white.
#include <gtest/gtest.h>

#include <string>

#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/backends/headless/HeadlessRunner.h"
#include "engine/scene/Engine.h"
#include "game/classhours/screens/TeacherSignCotroller.h"
#include "tests/fixtures/TestLayouts.h"

namespace game {
namespace {

using engine::Color;

class TeacherSignTest : public ::testing::Test {
 protected:
  TeacherSignTest() : engine(platform), layouts(engine), runner(engine, platform) {
    engine.RegisterScene("Lights",
                         [this](engine::Node& root) { signs = &TeacherSignCotroller::Build(root); });
    engine.LoadScene("Lights");
    runner.Frame();
  }

  Color LightColor(int i) {
    return engine.SceneRoot()
        .FindDescendant("lights:" + std::to_string(i))
        ->GetComponent<engine::Image>()
        ->color;
  }

  engine::HeadlessPlatform platform;
  engine::Engine engine;
  chalkbloom::testing::TestLayouts layouts;
  engine::HeadlessRunner runner;
  TeacherSignCotroller* signs = nullptr;
};

TEST_F(TeacherSignTest, ThreeWhiteLightsSitInTheFrameSlots) {
  const engine::RectF frame = signs->GetNode().WorldRect();
  // Right of the period header on the top band.
  EXPECT_FLOAT_EQ(frame.x, 464.0f);
  EXPECT_FLOAT_EQ(frame.y, 10.0f);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(LightColor(i), Color::kWhite) << i;
    // Slot centres of the frame picture: x 48, 120, 192 and y 44.
    const engine::RectF light = signs->lights[static_cast<size_t>(i)].GetNode().WorldRect();
    EXPECT_FLOAT_EQ(light.x + light.w / 2 - frame.x, 48.0f + 72.0f * static_cast<float>(i)) << i;
    EXPECT_FLOAT_EQ(light.y + light.h / 2 - frame.y, 44.0f) << i;
  }
}

TEST_F(TeacherSignTest, EachLightTakesItsOutcomeAndTheResetWhitensThemAll) {
  const auto& colors = TeacherSignCotroller::SignColors;
  // Were two outcomes to share a colour, or one to be white, the checks below could pass with a
  // wrong outcome or a reset that did nothing.
  EXPECT_NE(colors[0], colors[1]);
  EXPECT_NE(colors[1], colors[2]);
  EXPECT_NE(colors[0], colors[2]);
  for (const Color& c : colors) EXPECT_NE(c, Color::kWhite);

  // The first argument is the light and the second the outcome. Lights 0 and 1 get crossed values,
  // so swapped arguments would show.
  signs->TeacherSuccessOrFailColor(0, 1);
  signs->TeacherSuccessOrFailColor(1, 0);
  signs->TeacherSuccessOrFailColor(2, 2);
  EXPECT_EQ(LightColor(0), colors[1]);
  EXPECT_EQ(LightColor(1), colors[0]);
  EXPECT_EQ(LightColor(2), colors[2]);

  signs->ResetTeacherColorSign();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(LightColor(i), Color::kWhite) << i;
}

TEST_F(TeacherSignTest, ALightOrAnOutcomeOutOfRangeIsIgnored) {
  // Light 1 starts coloured, so an ignored call must also keep an earlier colour and not just
  // leave white alone.
  signs->TeacherSuccessOrFailColor(1, 1);
  struct Call {
    int index;
    int success;
  };
  // The first two calls have a bad light with a valid outcome, the other three a valid light with
  // a bad outcome. -1 and 3 are the nearest values outside the range 0 to 2.
  for (const Call& call : {Call{-1, 0}, Call{3, 1}, Call{0, -1}, Call{1, 3}, Call{2, 7}})
    signs->TeacherSuccessOrFailColor(call.index, call.success);
  EXPECT_EQ(LightColor(0), Color::kWhite);
  EXPECT_EQ(LightColor(1), TeacherSignCotroller::SignColors[1]);
  EXPECT_EQ(LightColor(2), Color::kWhite);
}

}  // namespace
}  // namespace game
