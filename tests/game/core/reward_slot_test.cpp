// The reward slots as layouts place them: a slot shows its item when filled and hides when cleared, a
// pop slot stays closed until it pops, and at any height the icon stays square with the declared margins
// and the text keeps its gap beside it, as the slots built in code have them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/backends/headless/HeadlessRunner.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiSystem.h"
#include "game/core/screens/RewardItem.h"
#include "tests/fixtures/TestLayouts.h"

namespace game {
namespace {

using engine::Node;

class RewardSlotTest : public ::testing::Test {
 protected:
  RewardSlotTest() : engine(platform), ui(engine), runner(engine, platform), layouts(engine) {}

  // Builds `widgets` (a layout's list) as a screen, inside a scene load.
  Node& Screen(const std::string& widgets) {
    auto layout = std::make_shared<const engine::LayoutSpec>(
        engine::ParseLayout(R"({"widgets": )" + widgets + "}", "test/rewards"));
    engine.RegisterScene("0Rewards",
                         [this, layout](Node& root) { engine::BuildLayout(root, layout, layouts.kinds); });
    engine.LoadScene("0Rewards");
    runner.Frame();
    return engine.SceneRoot();
  }

  engine::HeadlessPlatform platform;
  engine::Engine engine;
  engine::UiSystem ui;
  engine::HeadlessRunner runner;
  chalkbloom::testing::TestLayouts layouts;
};

TEST_F(RewardSlotTest, ASlotShowsWhenFilledAndHidesWhenCleared) {
  Node& root =
      Screen(R"([{"name": "items:0", "kind": "rewardSlot", "rect": [40, 280, 520, 100], "shown": false}])");
  Node& card = *root.Find("items:0");
  RewardItem& slot = *card.GetComponent<RewardItem>();
  EXPECT_FALSE(card.ActiveSelf());
  slot.ItemActive("items/milk.svg", "우유\n스트레스 -10");
  EXPECT_TRUE(card.ActiveSelf());
  EXPECT_EQ(root.Find("items:0/ItemIcon")->GetComponent<engine::Image>()->sprite, "items/milk.svg");
  EXPECT_EQ(root.Find("items:0/itemDesc")->GetComponent<engine::Text>()->GetText(), "우유\n스트레스 -10");
  slot.ItemInActive();
  EXPECT_FALSE(card.ActiveSelf());
}

TEST_F(RewardSlotTest, APopSlotStaysClosedUntilItPops) {
  Node& root = Screen(R"([{"name": "PackageRow:0", "kind": "rewardPopSlot", "rect": [40, 130, 540, 108]}])");
  Node& card = *root.Find("PackageRow:0");
  RewardItempop& slot = *card.GetComponent<RewardItempop>();
  slot.ItemSetting("items/tea.svg", "차\n신뢰도 +3~5");
  EXPECT_FALSE(card.ActiveSelf());
  slot.ItemsPop();
  runner.Advance(RewardItempop::kPopSeconds + 0.1);
  EXPECT_TRUE(card.ActiveSelf());
  EXPECT_FLOAT_EQ(card.rect.scale.x, 1.0f);
  slot.ItemsPop();
  runner.Advance(RewardItempop::kPopSeconds + 0.1);
  EXPECT_FALSE(card.ActiveSelf());
}

struct SlotHeight {
  const char* name;
  const char* kind;
  float height;
};

class RewardSlotHeightTest : public RewardSlotTest, public ::testing::WithParamInterface<SlotHeight> {};

// The icon is as tall as the slot less 12 pixels above and below, and as wide; the text starts 16 pixels
// right of it and keeps 16 from the right edge and 8 from the top and the foot. The slot built in code
// (for screens not yet in layouts) is the same.
TEST_P(RewardSlotHeightTest, TheIconStaysSquareAndTheTextBesideIt) {
  const SlotHeight& row = GetParam();
  Node& root = Screen(std::string(R"([{"name": "Slot", "kind": ")") + row.kind +
                      R"(", "rect": [0, 0, 520, )" + std::to_string(static_cast<int>(row.height)) + "]}]");
  Node& built = root.AddChild("Built");
  RewardItem::Build(built, "Slot", engine::RectTransform::At(0, 0, 520, row.height));
  for (Node* slot : {root.Find("Slot"), built.Find("Slot")}) {
    const engine::RectTransform& icon = slot->Find("ItemIcon")->rect;
    EXPECT_FLOAT_EQ(icon.position.x, 16);
    EXPECT_FLOAT_EQ(icon.position.y, 12);
    EXPECT_FLOAT_EQ(icon.size.x, row.height - 24);
    EXPECT_FLOAT_EQ(icon.size.y, row.height - 24);
    const engine::RectTransform text = slot->Find("itemDesc")->rect;
    EXPECT_FLOAT_EQ(text.position.x, row.height + 8);
    EXPECT_FLOAT_EQ(text.position.y, 8);
    EXPECT_FLOAT_EQ(text.size.x, -(row.height + 8 + 16));
    EXPECT_FLOAT_EQ(text.size.y, -16);
  }
}

INSTANTIATE_TEST_SUITE_P(Heights, RewardSlotHeightTest,
                         ::testing::Values(SlotHeight{"TheTripsPresents", "rewardSlot", 100},
                                           SlotHeight{"TheMonthlyPackage", "rewardPopSlot", 108},
                                           SlotHeight{"ALowSlot", "rewardSlot", 72}),
                         [](const ::testing::TestParamInfo<SlotHeight>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace game
