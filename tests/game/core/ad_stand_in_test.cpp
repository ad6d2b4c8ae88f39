// The game's look of the local ad stand-in, on the headless session: the countdown shows on the card's
// little screen, and a finger reaches the skip and the reward buttons on the card.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Session.h"
#include "engine/services/LocalAdService.h"
#include "tests/fixtures/HeadlessLaunch.h"
#include "tests/fixtures/TestFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::LocalAdService;

class AdStandInTest : public ::testing::Test {
 protected:
  AdStandInTest() {
    config_.savePassword = "ad-stand-in-test";
    launch_ = std::make_unique<chalkbloom::testing::HeadlessLaunch>(dir_ / "data", config_);
  }
  ~AdStandInTest() override {
    launch_.reset();
    fs::remove_all(dir_);
  }

  void Show() {
    launch_->GetSession().Engine().Service<engine::IAdService>()->Show(
        [this](bool rewarded) { results.push_back(rewarded); });
  }
  engine::Node* Widget(const char* name) { return launch_->GetSession().Ui().FindNode(name); }
  bool Shown(const char* name) {
    engine::Node* node = Widget(name);
    return node != nullptr && node->ActiveInHierarchy();
  }

  fs::path dir_ = chalkbloom::testing::MakeTestFolder("chalkbloom-ad-stand-in");
  chalkbloom::Config config_;
  std::unique_ptr<chalkbloom::testing::HeadlessLaunch> launch_;
  std::vector<bool> results;
};

TEST_F(AdStandInTest, AFingerSkipsOrTakesTheRewardOnTheCard) {
  Show();
  launch_->Run("frames 1\n");
  ASSERT_TRUE(Shown("AdCard"));
  EXPECT_EQ(Widget(LocalAdService::kCountdownName)->Parent()->Name(), "AdScreen");
  launch_->Tap(LocalAdService::kSkipName);
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_FALSE(Shown(LocalAdService::kPanelName));

  Show();
  launch_->Run("wait 5.5\n");
  EXPECT_FALSE(Shown(LocalAdService::kSkipName));
  launch_->Tap(LocalAdService::kCloseName);
  EXPECT_EQ(results, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace game
