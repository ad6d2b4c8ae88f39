// The random player against the test host: on the item screen whose button acts twice it finds the
// broken item count, with the seed and a reproducer that shows the same finding when played again; on the
// same screen without the fault it finds nothing. The planted screens are in
// tests/fixtures/PlantedFaultScreens.h.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/fixtures/TestFolder.h"
#include "tools/soak/RandomPlayer.h"

namespace chalkbloom::soak {
namespace {

namespace fs = std::filesystem;

class RandomPlayerOnPlantedScreens : public ::testing::Test {
 protected:
  ~RandomPlayerOnPlantedScreens() override { fs::remove_all(folder); }

  PlayOptions On(const std::string& screen) {
    PlayOptions options;
    options.game = SCENARIO_HOST;
    options.work = folder / "play";
    options.seed = 5;
    options.steps = 40;
    options.relaunchEvery = 0;
    // With a teacher's name the title loads the saved game when the player relaunches it.
    options.prologue = {"set pref string Player 하늘", "load " + screen};
    return options;
  }

  fs::path folder = testing::MakeTestFolder("chalkbloom-random-player");
};

TEST_F(RandomPlayerOnPlantedScreens, FindsAButtonThatActsTwiceAndReproducesIt) {
  const PlayResult found = PlayRandomly(On("ItemUseTwice"));
  ASSERT_FALSE(found.ok) << "nothing found in " << found.steps << " steps";
  EXPECT_NE(found.finding.find("an item count (para 133) is -1"), std::string::npos) << found.finding;

  std::ifstream in(found.reproducer);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("# seed 5\n"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("set pref string Player 하늘\nload ItemUseTwice\npress UseMilk\n"),
            std::string::npos)
      << text.str();

  const PlayResult replayed = Replay(SCENARIO_HOST, found.reproducer, folder / "replay");
  EXPECT_FALSE(replayed.ok);
  EXPECT_EQ(replayed.finding, found.finding);
}

TEST_F(RandomPlayerOnPlantedScreens, FindsNothingWhereTheButtonActsOnce) {
  const PlayResult played = PlayRandomly(On("ItemUseOnce"));
  EXPECT_TRUE(played.ok) << played.finding;
  EXPECT_EQ(played.steps, 42) << "the prologue's two lines and 40 steps";
  EXPECT_GT(played.presses, 0);
  EXPECT_EQ(played.relaunches, 1) << "the check at the end that the data left loads";
}

}  // namespace
}  // namespace chalkbloom::soak
