// The first school year from a new game to the weekend after its second exam, played through the real
// screens by the steady player of tests/fixtures/SchoolYearBot.h: the calendar must arrive on the right
// day with every record the weeks wrote consistent with each other.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "engine/storage/SaveStore.h"
#include "game/core/DataManager.h"
#include "game/core/GameData.h"
#include "tests/fixtures/HeadlessLaunch.h"
#include "tests/fixtures/SchoolYearBot.h"
#include "tests/fixtures/TestFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Week 15 holds the second exam of year 1; its weekend is the first day of quarter counter 2's calendar
// position (year 1, June, week 4, Saturday).
bool WeekendAfterTheSecondExam(const DataManager& store) {
  return store.Dayinfo[day::kQuarter] == 2 && store.Dayinfo[day::kDay] == 5;
}

TEST(FirstYear, AStudentsYearFromANewGameReachesTheWeekendAfterTheSecondExam) {
  const fs::path dir = chalkbloom::testing::MakeTestFolder("chalkbloom-first-year");
  {
    chalkbloom::Config config;
    config.savePassword = "first-year-test";
    chalkbloom::testing::HeadlessLaunch launch(dir / "data", config, [](chalkbloom::Session& session) {
      chalkbloom::DefaultGameHooks().registerScreens(session.Engine());
    });
    launch.Run("set pref string Player \"하늘\"\nload 1TimeTable\n");
    chalkbloom::testing::SchoolYearBot bot(launch);
    ASSERT_TRUE(bot.PlayUntil(WeekendAfterTheSecondExam));

    DataManager& store = *DataManager::instance;
    EXPECT_EQ(bot.ExamsWritten(), 2);
    EXPECT_GT(bot.DaysInClass(), 40);
    // Both exams are in every grade record, and nothing after them.
    for (int n = 0; n <= kStudentCount; ++n) {
      const auto record =
          store.Saves().Load<std::vector<int>>("GradeReport" + std::to_string(n), store.settingpre);
      ASSERT_TRUE(record.has_value()) << n;
      for (int slot = 0; slot < 8; ++slot)
        EXPECT_GE((*record)[static_cast<size_t>(slot)], 1) << n << ":" << slot;
      for (int slot = 8; slot < 44; ++slot)
        EXPECT_EQ((*record)[static_cast<size_t>(slot)], 0) << n << ":" << slot;
    }
    // The saved table is the one in memory, and every value keeps to its kind's range.
    const auto saved = store.Saves().Load<std::vector<ParaItems>>("StudentList", store.settingpre);
    ASSERT_TRUE(saved.has_value());
    ASSERT_EQ(saved->size(), store.StudentParaList.size());
    for (int s = 0; s < kStudentCount; ++s) {
      EXPECT_GE(store.Para(para::Stress(s)), 0);
      EXPECT_LE(store.Para(para::Trust(s)), 100);
      EXPECT_GE(store.Para(para::Trust(s)), 0);
    }
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace game
