// The short notice the weekend screens show a refusal or an effect with: it opens with its text and
// the tone's lamp, closes by itself, a second notice while one shows restarts its stay, and it never
// takes the presses meant for the screen beneath it.
#include <gtest/gtest.h>

#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/backends/headless/HeadlessRunner.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "game/core/screens/HouseStyle.h"
#include "game/core/screens/ShortNotice.h"
#include "tests/fixtures/TestLayouts.h"

namespace game {
namespace {

using engine::Node;

// The scene's builder sets the notice pointer, so the constructor loads the scene and runs a frame
// before a test may use it. The platform is declared before the engine, and the engine before what
// is built on it, because members are made in that order.
class ShortNoticeTest : public ::testing::Test {
 protected:
  ShortNoticeTest() : engine(platform), ui(engine), runner(engine, platform), layouts(engine) {
    engine.RegisterScene("0NoticeTest", [this](Node& root) {
      // The button fills the whole screen, so a press the notice lets through is counted wherever
      // it lands.
      engine::MakeButton(root, "Beneath", engine::RectTransform::Fill(), "", [this] { ++pressesBeneath; });
      // 300 is the top edge the card must keep, which the growth test checks.
      notice = &ShortNotice::Build(root, 300);
    });
    engine.LoadScene("0NoticeTest");
    runner.Frame();
  }

  bool CardShown() const { return notice->card->ActiveInHierarchy(); }

  int pressesBeneath = 0;
  ShortNotice* notice = nullptr;
  engine::HeadlessPlatform platform;
  engine::Engine engine;
  engine::UiSystem ui;
  engine::HeadlessRunner runner;
  chalkbloom::testing::TestLayouts layouts;
};

TEST_F(ShortNoticeTest, OpensWithItsTextAndToneAndClosesByItself) {
  EXPECT_FALSE(CardShown());
  notice->Show("연구포인트가 부족해요", ShortNotice::Tone::Refusal);
  runner.Frame();
  EXPECT_TRUE(CardShown());
  EXPECT_EQ(notice->noticeText->GetText(), "연구포인트가 부족해요");
  EXPECT_EQ(notice->lamp->color, house::kAlarm);
  // Half a second past the stay leaves room for the card to finish closing.
  runner.Advance(ShortNotice::kShownFor + 0.5);
  EXPECT_FALSE(CardShown());

  notice->Show("[다온] 우유\n스트레스 30 → 20", ShortNotice::Tone::Effect);
  runner.Frame();
  EXPECT_TRUE(CardShown());
  EXPECT_EQ(notice->lamp->color, house::kSprout);
}

TEST_F(ShortNoticeTest, ANewNoticeWhileOneShowsReplacesItAndStaysItsWholeTime) {
  notice->Show("보관함이 가득 찼어요", ShortNotice::Tone::Refusal);
  // The second notice arrives half a second before the first is due to close. One second later the
  // first's time has run out by half a second, while the second has been up for only one, so a
  // close left over from the first would show here.
  runner.Advance(ShortNotice::kShownFor - 0.5);
  notice->Show("연구포인트가 부족해요", ShortNotice::Tone::Refusal);
  runner.Advance(1.0);
  EXPECT_TRUE(CardShown()) << "the first notice's close must not cut the second short";
  EXPECT_EQ(notice->noticeText->GetText(), "연구포인트가 부족해요");
  // By now the second notice has had its whole stay and one second more.
  runner.Advance(ShortNotice::kShownFor);
  EXPECT_FALSE(CardShown());
}

TEST_F(ShortNoticeTest, TheCardGrowsWithItsLinesFromAFixedTop) {
  notice->Show("한 줄", ShortNotice::Tone::Effect);
  runner.Advance(0.5);
  const engine::RectF one = notice->card->WorldRect();
  // Shown while the first card is still up, so this also checks that an open card is measured
  // again for its new text.
  notice->Show("[다온] 사탕\n국어 흥미도 1 → 3\n수학 흥미도 1 → 3", ShortNotice::Tone::Effect);
  runner.Advance(0.5);
  const engine::RectF three = notice->card->WorldRect();
  EXPECT_FLOAT_EQ(one.y, 300);
  EXPECT_FLOAT_EQ(three.y, 300);
  // A lower bound rather than an exact height: if the one-line card were 100 high, the three-line
  // card would have to be higher than 2.5 × 60 = 150.
  EXPECT_GT(three.h, 2.5f * (one.h - 40));
}

TEST_F(ShortNoticeTest, APressOnTheOpenCardReachesTheScreenBeneath) {
  notice->Show("연구포인트가 부족해요", ShortNotice::Tone::Refusal);
  runner.Advance(0.5);
  const engine::RectF card = notice->card->WorldRect();
  // Both halves of the press are queued before the frame at the card's centre, so a single frame
  // handles the whole press. The count must be exactly one.
  engine::InputEvent down;
  down.type = engine::InputType::PointerDown;
  down.position = {card.x + card.w / 2, card.y + card.h / 2};
  platform.Push(down);
  engine::InputEvent up = down;
  up.type = engine::InputType::PointerUp;
  platform.Push(up);
  runner.Frame();
  EXPECT_EQ(pressesBeneath, 1);
}

}  // namespace
}  // namespace game
