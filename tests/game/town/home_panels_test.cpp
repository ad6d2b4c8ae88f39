// The home screen's present panel and go-to-school button: the offer forgets an earlier present, a
// choice writes "Birthday" (replacing one made before), and going to school marks the day as played out.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/content/TownContentLoader.h"
#include "game/core/StoredKeys.h"
#include "game/town/Presents.h"
#include "game/town/Workshop.h"
#include "tests/fixtures/TestFolder.h"

namespace game::town {
namespace {

// Runs the present panel and the go-to-school button against a real preferences file in a folder
// of its own, named after the running test and removed afterwards. Each test puts a stored value
// in place, calls the town functions with the same preferences object, and reads the key back to
// see what was written, kept or deleted. The shipped town content is loaded from the source tree
// and supplies the presents.
class HomePanels : public ::testing::Test {
 protected:
  HomePanels()
      : root_(chalkbloom::testing::MakeTestFolder(
            "chalkbloom-town-home-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))),
        prefs_(root_ / "preferences.json") {}
  ~HomePanels() override { std::filesystem::remove_all(root_); }

  // The static local loads the content on the first call and shares it with later tests in the
  // process, so it is handed out as const.
  static const TownContent& Town() {
    static const TownContentLoadResult loaded = LoadTownContent(std::filesystem::path(CHALKBLOOM_SOURCE_DIR));
    return loaded.town;
  }

  // Must stay declared before prefs_, whose path is built from it during construction.
  std::filesystem::path root_;
  engine::Preferences prefs_;
};

TEST_F(HomePanels, TheOfferForgetsAnEarlierPresentAndNamesTheStudent) {
  const struct {
    int student;
    const char* text;
  } rows[] = {{0, "다음주 수요일은 다온의 생일입니다.\n생일 선물을 준비할까요?(연구포인트1)"},
              {3, "다음주 수요일은 태리의 생일입니다.\n생일 선물을 준비할까요?(연구포인트1)"}};
  for (const auto& row : rows) {
    // Stored again for each row, because the call before it deleted the key.
    prefs_.SetInt(keys::Birthday.Name(), 2);
    EXPECT_EQ(InitilizePresentPanel(prefs_, row.student), row.text);
    EXPECT_FALSE(prefs_.HasKey(keys::Birthday.Name()));
  }
  prefs_.SetInt(keys::Birthday.Name(), 2);
  // Index 4 gets no text, and the stored 2 survives: a refused student must not clear the present.
  EXPECT_FALSE(InitilizePresentPanel(prefs_, 4).has_value());
  EXPECT_EQ(prefs_.GetInt(keys::Birthday.Name()), 2);
}

TEST_F(HomePanels, AChoiceWritesBirthdayAndReplacesTheOneBefore) {
  ASSERT_EQ(Town().presents[1].name, "고소한 빵");
  InitilizePresentPanel(prefs_, 1);
  EXPECT_EQ(PresentSelect(prefs_, Town(), 0), "선물 곰인형을 준비하였습니다!");
  // The fallback of -1 tells a missing key from present 0.
  EXPECT_EQ(prefs_.GetInt(keys::Birthday.Name(), -1), 0);
  EXPECT_EQ(PresentSelect(prefs_, Town(), 3), "선물 작은 수첩을 준비하였습니다!");
  EXPECT_EQ(prefs_.GetInt(keys::Birthday.Name(), -1), 3);
  // These are the indexes just outside 0 to 3; a refused choice leaves the earlier 3 in place.
  for (int wrong : {-1, 4}) {
    EXPECT_FALSE(PresentSelect(prefs_, Town(), wrong).has_value());
    EXPECT_EQ(prefs_.GetInt(keys::Birthday.Name(), -1), 3);
  }
}

TEST_F(HomePanels, GoingToSchoolMarksTheDayAsPlayedOut) {
  prefs_.SetInt(keys::PlusOneDay.Name(), 0);
  EXPECT_EQ(WorkshopUpdate(), "학교출근");
  EXPECT_EQ(GoSchoolOnClick(prefs_), "1TimeTable");
  EXPECT_EQ(prefs_.GetInt(keys::PlusOneDay.Name()), 1);
}

}  // namespace
}  // namespace game::town
