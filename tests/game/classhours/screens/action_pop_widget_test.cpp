// The in-class action pop on the headless engine: which picture opens over which student, that its button
// only takes a touch once the opening has played (and only one), that a pop closed while opening never
// becomes touchable, and the effect text that rises, fades and is put back.
#include <gtest/gtest.h>

#include <string>

#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/backends/headless/HeadlessRunner.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Layout.h"
#include "game/classhours/screens/ClassRoomScreen.h"
#include "game/classhours/screens/PresentWarningManager.h"
#include "game/classhours/screens/StudentAniControl.h"
#include "tests/fixtures/TestLayouts.h"

namespace game {
namespace {

using engine::Node;

// Each test gets its own engine and a freshly built room, with the constructor doing all the
// set-up. The scene builder below fills pop_, so the room has to be loaded before a test body
// touches the pop.
class ActionPopWidgetTest : public ::testing::Test {
 protected:
  ActionPopWidgetTest() : engine(platform), layouts(engine), runner(engine, platform) {
    RegisterClassRoomWidgets(engine);
    // The seats too: the pop is placed by the student it pops over.
    engine.RegisterScene("Room", [this](Node& root) {
      StudentAniControl::Build(root);
      Node& holder = root.AddChild("PresentWarningManager");
      holder.rect = engine::RectTransform::Fill();
      engine::BuildLayout(holder, "classhours/action_pop");
      pop_ = holder.GetComponent<PresentWarningManager>();
      // Counts the touches the pop passes on, so a test can tell a click that was accepted from
      // one that was swallowed.
      pop_->onTouched = [this] { ++touches_; };
    });
    engine.LoadScene("Room");
    runner.Frame();
  }

  Node& PopHolder() { return *pop_->button->GetNode().Parent(); }
  // Three levels matter here: effectText holds the string and the colour, this parent carries the
  // Tween and moves, and the node above it stands at the place over the student.
  Node& TextNode() { return *pop_->effectText->GetNode().Parent(); }
  // The lookup is dereferenced directly, so student must be one of the seats
  // StudentAniControl::Build made; the tests use 0 to 3.
  engine::RectF Seat(int student) {
    return engine.SceneRoot().FindDescendant("StudentAnimator:" + std::to_string(student))->WorldRect();
  }
  // Read from the running tween, so the waits in the effect test follow the animation's length
  // instead of repeating it.
  float TextSeconds() { return TextNode().GetComponent<engine::Tween>()->duration; }

  // Members are built in this order whatever the initializer list says, and destroyed in reverse:
  // engine needs platform, and layouts and runner need engine. Keep the order when adding one.
  engine::HeadlessPlatform platform;
  engine::Engine engine;
  chalkbloom::testing::TestLayouts layouts;
  engine::HeadlessRunner runner;
  // Points at a component of the scene's holder node; the fixture does not own it.
  PresentWarningManager* pop_ = nullptr;
  int touches_ = 0;
};

// The name becomes the suffix of the test's name, so gtest needs it unique and made of letters,
// digits or underscores.
struct PictureCase {
  const char* name;
  bool warning;
  int student;
  const char* picture;
};

class ActionPopWidgetPictureTest : public ActionPopWidgetTest,
                                   public ::testing::WithParamInterface<PictureCase> {};

TEST_P(ActionPopWidgetPictureTest, OpensTheSidesPictureOverTheStudent) {
  const PictureCase& c = GetParam();
  if (c.warning)
    pop_->PopWarningButton(c.student);
  else
    pop_->PopPrsentButton(c.student);
  runner.Frame();
  EXPECT_TRUE(pop_->Shown());
  EXPECT_EQ(pop_->popImage->sprite, c.picture);
  // Over the right side of her head.
  EXPECT_EQ(PopHolder().WorldRect().x, Seat(c.student).x + 180);
  EXPECT_EQ(PopHolder().WorldRect().y, Seat(c.student).y);
}

// The side picks the pair of pictures, 0 and 1 for a hand, 2 and 3 for a warning. Students 0 and 3
// share the first of a pair, 1 and 2 the second: a warning over student 2 shows action_3.
INSTANTIATE_TEST_SUITE_P(
    Students, ActionPopWidgetPictureTest,
    ::testing::Values(PictureCase{"HandDaon", false, 0, "classroom/talk/action_0.svg"},
                      PictureCase{"HandYeseul", false, 1, "classroom/talk/action_1.svg"},
                      PictureCase{"HandChanran", false, 2, "classroom/talk/action_1.svg"},
                      PictureCase{"HandTari", false, 3, "classroom/talk/action_0.svg"},
                      PictureCase{"WarningDaon", true, 0, "classroom/talk/action_2.svg"},
                      PictureCase{"WarningYeseul", true, 1, "classroom/talk/action_3.svg"},
                      PictureCase{"WarningChanran", true, 2, "classroom/talk/action_3.svg"},
                      PictureCase{"WarningTari", true, 3, "classroom/talk/action_2.svg"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionPopWidgetTest, TakesOneTouchOnlyOnceItsOpeningHasPlayed) {
  pop_->PopPrsentButton(2);
  runner.Frame();
  EXPECT_FALSE(pop_->Touchable());
  EXPECT_FALSE(pop_->button->Click()) << "touched while still opening";
  EXPECT_EQ(touches_, 0);

  // Has to outlast the opening, or the assertion on the next line stops the test.
  runner.Advance(0.4);
  ASSERT_TRUE(pop_->Touchable());
  EXPECT_TRUE(pop_->button->Click());
  EXPECT_FALSE(pop_->button->Click()) << "a double tap counts once";
  EXPECT_EQ(touches_, 1);

  // The next pop is untouchable again until its own opening has played.
  pop_->PopDisappear();
  runner.Advance(0.4);
  EXPECT_FALSE(pop_->Shown());
  pop_->PopWarningButton(1);
  runner.Frame();
  EXPECT_FALSE(pop_->Touchable());
  runner.Advance(0.4);
  EXPECT_TRUE(pop_->button->Click());
  EXPECT_EQ(touches_, 2);
}

TEST_F(ActionPopWidgetTest, APopClosedWhileOpeningNeverBecomesTouchable) {
  pop_->PopWarningButton(0);
  // Short enough to land inside the opening; the full second after the close then runs past the
  // moment the opening would have ended.
  runner.Advance(0.1);
  pop_->PopDisappear();
  runner.Advance(1.0);
  EXPECT_FALSE(pop_->Touchable());
  EXPECT_FALSE(pop_->Shown());
  // Called by hand to stand for a callback that arrives after the close.
  pop_->ClickPossible();
  EXPECT_FALSE(pop_->Touchable()) << "a late ClickPossible must not revive a closed pop";
  EXPECT_EQ(touches_, 0);
}

TEST_F(ActionPopWidgetTest, TheEffectTextRisesFadesAndIsPutBack) {
  pop_->PopPrsentButton(3);
  runner.Advance(0.4);
  ASSERT_TRUE(pop_->button->Click());
  pop_->TextEffectStart("수학", 2);
  runner.Frame();
  EXPECT_EQ(pop_->effectText->GetText(), "스트레스+1\n수학+2");
  ASSERT_TRUE(TextNode().ActiveInHierarchy());
  const engine::RectF place = TextNode().Parent()->WorldRect();
  EXPECT_EQ(place.x, Seat(3).x + 40);
  EXPECT_EQ(place.y, Seat(3).y + 40);
  // Taken one frame in, as the reference for the rise. y grows downwards, so a larger value is
  // lower on the screen.
  const float startY = TextNode().WorldRect().y;
  EXPECT_GT(startY, place.y) << "it starts below its place";

  runner.Advance(TextSeconds() * 0.8);
  EXPECT_LT(TextNode().WorldRect().y, startY) << "it rises";
  EXPECT_LT(pop_->effectText->color.a, 255) << "it fades";

  // With the 0.8 before it this makes 1.2 durations, safely past the tween's end.
  runner.Advance(TextSeconds() * 0.4);
  EXPECT_FALSE(TextNode().ActiveInHierarchy()) << "closed at the end";
  EXPECT_EQ(TextNode().rect.position.x, 0);
  EXPECT_EQ(TextNode().rect.position.y, 0);

  // The warning's text opens again from the start, fully visible.
  pop_->TextEffectStart();
  runner.Frame();
  EXPECT_EQ(pop_->effectText->GetText(), "스트레스+3\n수업태도주의");
  EXPECT_TRUE(TextNode().ActiveInHierarchy());
  // The first run left the colour faded, so full alpha here shows that a restart resets it.
  EXPECT_EQ(pop_->effectText->color.a, 255);
}

}  // namespace
}  // namespace game
