// The item screen "2Items" on the headless session with the shipped content: an item given to a student
// is in the table the save store holds; the use button waits for both an item and a student, and a
// tile with nothing left cannot be chosen; an ad reward that arrives after the player left the screen is
// not lost and gives nothing to a screen without the offer; the clothing panel stores the chosen outfit
// and leaves a season choice alone when nothing was chosen.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Session.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/DataManager.h"
#include "game/core/screens/RewardItem.h"
#include "game/items/AdGift.h"
#include "game/items/screens/ItemScreen.h"
#include "tests/fixtures/HeadlessLaunch.h"
#include "tests/fixtures/TestFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class ItemScreenTest : public ::testing::Test {
 protected:
  ItemScreenTest() { Launch(); }
  ~ItemScreenTest() override {
    launch_.reset();
    fs::remove_all(dir_);
  }

  void Launch() {
    launch_.reset();
    config_.savePassword = "item-screen-test";
    const auto prepare = [](chalkbloom::Session& session) {
      RegisterItemScreen(session.Engine());
      session.Engine().RegisterScene("1Home", [](engine::Node&) {});
    };
    launch_ = std::make_unique<chalkbloom::testing::HeadlessLaunch>(dir_ / "data", config_, prepare);
  }

  DataManager& Store() { return *DataManager::instance; }
  engine::Preferences& Prefs() { return launch_->GetSession().Preferences(); }
  void Run(const std::string& script) { launch_->Run(script); }
  std::string TextOf(const std::string& name) { return launch_->TextOf(name); }
  bool Touchable(const std::string& name) {
    engine::Node* node = launch_->Find(name);
    return node != nullptr && node->GetComponent<engine::Button>()->IsInteractable();
  }

  fs::path dir_ = chalkbloom::testing::MakeTestFolder("chalkbloom-item-screen");
  chalkbloom::Config config_;
  std::unique_ptr<chalkbloom::testing::HeadlessLaunch> launch_;
};

TEST_F(ItemScreenTest, AnItemGivenToAStudentIsInTheSavedTable) {
  // Milk: stress -10 on 예슬's stress entry 31.
  Run("set para 143 15\nset para 133 3\nset para 31 45\nload 2Items\n"
      "press ItemOnClick:0\npress StudentOnClick:1\npress ItemUseOnClick\n");
  EXPECT_EQ(TextOf("StudentOnClick:1/OneValueLine/subjectValue"), "35");
  // Read back from the save store, as the next launch reads it.
  const auto saved = Store().Saves().Load<std::vector<ParaItems>>("StudentList", Store().settingpre);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->at(133).ParaValue, 2);
  EXPECT_EQ(saved->at(31).ParaValue, 35);
}

TEST_F(ItemScreenTest, TheUseButtonWaitsForAnItemAndAStudentAndAnEmptyTileCannotBeChosen) {
  Run("set para 143 15\nset para 133 0\nset para 134 1\nload 2Items\n");
  EXPECT_FALSE(Touchable("ItemOnClick:0"));
  EXPECT_TRUE(Touchable("ItemOnClick:1"));
  EXPECT_FALSE(Touchable("ItemUseOnClick"));
  // A student chosen before any item is ignored.
  Run("press StudentOnClick:2\n");
  EXPECT_FALSE(launch_->Shown("StudentOnClick:2/selectItem"));
  Run("press ItemOnClick:1\n");
  EXPECT_FALSE(Touchable("ItemUseOnClick"));
  Run("press StudentOnClick:2\n");
  EXPECT_TRUE(Touchable("ItemUseOnClick"));
  Run("press ItemUseOnClick\n");
  // The last candy is gone: the choice is cleared and the tile is spent.
  EXPECT_FALSE(Touchable("ItemUseOnClick"));
  EXPECT_FALSE(Touchable("ItemOnClick:1"));
  EXPECT_EQ(TextOf("ItemOnClick:1/countText"), "0/15");
}

TEST_F(ItemScreenTest, ARewardAfterLeavingTheScreenGivesNothingThereAndTheOfferStaysForToday) {
  Run("set para 143 15\nset para 133 0\nset para 134 0\nset para 135 0\nset nowday 9\nload 2Items\n"
      "press ShowAd\nload 1Home\nwait 5.5\npress AdClose\n");
  EXPECT_EQ(Store().Para(133) + Store().Para(134) + Store().Para(135), 0);
  Run("load 2Items\nexpect visible ShowAd\n");
}

// The ad gift's rows are reward slots like those of the other reward panels, and wear their paper: the
// item tile's picture, drawn for a square tile, laid its icon shelf as a streak across a row's text.
TEST_F(ItemScreenTest, TheAdGiftsRewardRowsWearTheRewardSlotsPaper) {
  Run("set para 143 15\nset nowday 5\nload 2Items\nrng 0 1 2\npress ShowAd\nwait 5.5\npress AdClose\n"
      "expect visible AdsRewardManager\n");
  engine::Node& probe = launch_->GetSession().Engine().SceneRoot().AddChild("Probe");
  const RewardItem& slot = RewardItem::Build(probe, "ProbeSlot", engine::RectTransform::At(0, 0, 480, 112));
  const engine::Image& paper = *slot.itemGameObj->GetComponent<engine::Image>();
  for (int i = 0; i < items::kAdGiftSize; ++i) {
    const std::string row = "RewardRows:" + std::to_string(i);
    const engine::Image& image = *launch_->Find(row)->GetComponent<engine::Image>();
    EXPECT_EQ(image.sprite, paper.sprite) << row;
    EXPECT_EQ(image.color, paper.color) << row;
    EXPECT_FALSE(TextOf(row + "/EffectText").empty()) << row;
  }
}

TEST_F(ItemScreenTest, TheClothingPanelStoresTheChosenOutfitAndKeepsASeasonChoiceWhenNoneWasChosen) {
  Prefs().SetString("Series", "040512");
  Prefs().SetInt("antmsdht", 4);
  Run("set dayinfo 1 0 2 0 0 100\nload 2Items\npress ClothSettingButtonOnClick\n"
      "expect visible WearingClothesTest:4/ClothSelect:4\npress closeSettingPanel\n");
  // Month 2 is summer: the season choice dresses the class in its second outfit.
  EXPECT_EQ(Prefs().GetString("Series"), "040512");
  EXPECT_EQ(Prefs().GetInt("antmsdht", -1), 5);
  Run("press ClothSettingButtonOnClick\npress WearingClothesTest:9\npress closeSettingPanel\n");
  EXPECT_FALSE(Prefs().HasKey("Series"));
  EXPECT_EQ(Prefs().GetInt("antmsdht", -1), 9);
}

}  // namespace
}  // namespace game
