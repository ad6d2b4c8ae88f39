// One face per colleague: the screens where the player meets 윤하경 (the tutorial's chat box, the
// staff-room chat, the snack offer over the timetable) and 강철호 (the hub's icon and his guidance talk)
// show the same portrait, played with the shipped content and art.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Session.h"
#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/core/screens/CastPortraits.h"
#include "game/endings/screens/MessageInfo.h"
#include "game/planning/screens/EnterRoomManager.h"
#include "game/planning/screens/TimeTableScreen.h"
#include "game/planning/screens/TutorialScreen.h"
#include "game/quests/screens/TeacherRoomScreen.h"
#include "tests/fixtures/HeadlessLaunch.h"
#include "tests/fixtures/TestFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class CastPortraitsTest : public ::testing::Test {
 protected:
  CastPortraitsTest() {
    config_.savePassword = "cast-portraits-test";
    launch_ = std::make_unique<chalkbloom::testing::HeadlessLaunch>(
        dir_ / "data", config_, [](chalkbloom::Session& session) {
          RegisterTimeTableScreen(session.Engine());
          RegisterTutorialScreen(session.Engine());
          RegisterTeacherRoomScreen(session.Engine());
        });
  }
  ~CastPortraitsTest() override {
    launch_.reset();
    fs::remove_all(dir_);
  }

  // The sprite of the picture widget `name` on the current screen; empty when there is none.
  std::string SpriteOf(const std::string& name) const {
    const engine::Node* node = launch_->Find(name);
    const engine::Image* image = node != nullptr ? node->GetComponent<engine::Image>() : nullptr;
    return image != nullptr ? image->sprite : std::string();
  }
  bool ArtExists(const std::string& sprite) const {
    return fs::exists(fs::path(CHALKBLOOM_SOURCE_DIR) / "assets/art" / sprite);
  }

  fs::path dir_ = chalkbloom::testing::MakeTestFolder("chalkbloom-cast-portraits");
  chalkbloom::Config config_;
  std::unique_ptr<chalkbloom::testing::HeadlessLaunch> launch_;
};

TEST_F(CastPortraitsTest, TheColleagueHasOneFaceInTheTutorialTheStaffRoomAndHerSnackOffer) {
  ASSERT_TRUE(ArtExists(cast::kColleaguePortrait));
  launch_->Run("press MovingScene:0Tutorial\nwait 3\n");
  EXPECT_EQ(SpriteOf("SpeakerImage"), cast::kColleaguePortrait);

  // The staff room clones every bubble of hers from this template.
  launch_->Run("set pref string Player 김하늘\nset dayinfo 1 0 0 1 0 100\nrng 4\nload 1TeacherRoom\n");
  EXPECT_EQ(SpriteOf("FriendMessage/" + std::string(MessageInfo::kNameProfileObj)), cast::kColleaguePortrait);

  // The rewarded-ad week's Tuesday: her snack offer over the timetable.
  launch_->Run(
      "set dayinfo 1 0 2 2 1 100\nset pref int TeacherMinis 1\nload 1TimeTable\nrng 1\n"
      "press TeacherMiniIconOnClick\n");
  EXPECT_EQ(SpriteOf("ColleagueImage"), cast::kColleaguePortrait);
}

TEST_F(CastPortraitsTest, TheHeadOfStudentAffairsTalksWithTheFaceOfHisIcon) {
  ASSERT_TRUE(ArtExists(cast::kStudentAffairsPortrait));
  // A Tuesday of week 0 with every student's trust and interests high: nobody needs guidance, so he
  // comes to praise the class.
  std::string script = "set dayinfo 1 0 0 0 1 100\nset pref int TeacherMinis 1\n";
  for (int s = 0; s < kStudentCount; ++s) {
    script += "set para " + std::to_string(para::Trust(s)) + " 80\n";
    for (int k = 0; k < kSubjectCount; ++k)
      script += "set para " + std::to_string(para::Interest(s, k)) + " 80\n";
  }
  launch_->Run(script + "load 1TimeTable\n");
  EXPECT_EQ(SpriteOf(EnterRoomManager::kTeacherPortrait), cast::kStudentAffairsPortrait);
  launch_->Run("press TeacherMiniIconOnClick\nwait 1\n");
  EXPECT_EQ(SpriteOf("StudentChatitem/CharImage"), cast::kStudentAffairsPortrait);
}

}  // namespace
}  // namespace game
