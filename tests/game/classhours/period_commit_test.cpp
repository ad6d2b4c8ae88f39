// The write at the end of a period: what another start of the app finds on the disk right after it, and
// that a class order that cannot be written keeps the period's values back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "game/classhours/ClassDayFlow.h"
#include "game/classhours/PeriodCommit.h"
#include "game/core/ParameterTable.h"
#include "game/core/StoredKeys.h"
#include "tests/fixtures/StoreOnDisk.h"
#include "tests/game/classhours/ClassHourTestData.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class PeriodCommitTest : public ::testing::Test {
 protected:
  PeriodCommitTest() : disk_("period-commit", classtest::ShippedDefinitions()) {
    Store().StudentParaList = BuildStudentParaList(classtest::ShippedDefinitions());
    Store().CurrentQuestList.resize(kQuestSlotCount);
  }
  DataManager& Store() { return disk_.Store(); }
  fs::path Root() const { return disk_.SaveFolder().parent_path(); }

  // What a second start of the app would read now, through stores of its own (the running ones are
  // neither flushed nor closed, as in a kill).
  struct OnDisk {
    int classOrder = -1;
    std::optional<std::vector<ParaItems>> table;
  };
  OnDisk ReadDisk() {
    engine::Preferences prefs(Root() / "preferences.json");
    engine::SaveStore saves(disk_.SaveFolder(), prefs);
    return {prefs.GetInt(keys::ClassOrder.Name(), -1),
            saves.Load<std::vector<ParaItems>>("StudentList", Store().settingpre)};
  }

  chalkbloom::testing::StoreOnDisk disk_;
};

TEST_F(PeriodCommitTest, TheOrderAndThePeriodsValuesAreOnTheDiskTogether) {
  // The period's start advanced the order in memory; its end put the gain into the table.
  Store().Prefs().SetInt(keys::ClassOrder.Name(), 3);
  Store().StudentParaList[para::SubjectValue(1, 2)].ParaValue = 77;
  Store().CurrentQuestList[2].QuestIndex = 41;
  ASSERT_TRUE(CommitFinishedPeriod(Store()));

  const OnDisk disk = ReadDisk();
  EXPECT_EQ(disk.classOrder, 3);
  ASSERT_TRUE(disk.table.has_value());
  EXPECT_EQ((*disk.table)[para::SubjectValue(1, 2)].ParaValue, 77);
  engine::Preferences prefs(Root() / "preferences.json");
  engine::SaveStore saves(disk_.SaveFolder(), prefs);
  const auto quests = saves.Load<std::vector<QuestSaveData>>("CurrentQuestList", Store().settingpre);
  ASSERT_TRUE(quests.has_value());
  EXPECT_EQ((*quests)[2].QuestIndex, 41);
}

TEST_F(PeriodCommitTest, AnOrderThatCannotBeWrittenKeepsThePeriodsValuesOffTheDisk) {
  Store().Prefs().SetInt(keys::ClassOrder.Name(), 2);
  ASSERT_TRUE(CommitFinishedPeriod(Store()));
  // The preference file's place is taken by a folder, so its replacement fails.
  fs::remove(Root() / "preferences.json");
  fs::create_directories(Root() / "preferences.json" / "blocked");
  Store().Prefs().SetInt(keys::ClassOrder.Name(), 3);
  Store().StudentParaList[para::Stress(0)].ParaValue = 64;
  EXPECT_FALSE(CommitFinishedPeriod(Store()));

  engine::SaveStore saves(disk_.SaveFolder(), Store().Prefs());
  const auto table = saves.Load<std::vector<ParaItems>>("StudentList", Store().settingpre);
  ASSERT_TRUE(table.has_value());
  EXPECT_NE((*table)[para::Stress(0)].ParaValue, 64)
      << "values saved while the disk still names their period";
  fs::remove_all(Root() / "preferences.json");
}

}  // namespace
}  // namespace game
