// Whole-file writes that replace a file in one step, and the clean-up of what a killed writer leaves.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/storage/AtomicFile.h"
#include "tests/fixtures/TestFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Each test works in a fresh folder that is removed afterwards.
class AtomicFileTest : public ::testing::Test {
 protected:
  AtomicFileTest() { folder = chalkbloom::testing::MakeTestFolder("chalkbloom-atomic"); }
  ~AtomicFileTest() override { fs::remove_all(folder); }

  // Counts direct entries only, folders included, so a folder with something in it still counts as
  // one.
  int EntryCount() const { return static_cast<int>(std::distance(fs::directory_iterator(folder), {})); }

  fs::path folder;
};

TEST_F(AtomicFileTest, ReplacesTheWholeContentAndKeepsEveryByte) {
  const fs::path target = folder / "record.cbsave";
  // The length 45 covers the literal's 44 characters and its terminating zero, so two zero bytes
  // must survive the round trip. The 5000 further bytes make this content much longer than the
  // second, so an overwrite that did not shorten the file would leave a visible tail.
  const std::string first =
      std::string("long first content with a zero byte \0 inside", 45) + std::string(5000, 'x');
  const std::string second = "짧은 두 번째 내용\n";

  ASSERT_TRUE(WriteFileAtomically(target, first));
  EXPECT_EQ(ReadWholeFile(target), first);
  ASSERT_TRUE(WriteFileAtomically(target, second));
  EXPECT_EQ(ReadWholeFile(target), second);
  EXPECT_EQ(EntryCount(), 1) << "no temporary file may stay behind";
}

TEST_F(AtomicFileTest, AnUnreadableNameGivesNothingAndNeverThrows) {
  // A folder where the file should be opens but fails the first read (EISDIR), as a failing device does
  // with EIO; neither may escape as an exception.
  fs::create_directory(folder / "folder");
  EXPECT_EQ(ReadWholeFile(folder / "folder"), std::nullopt);
  EXPECT_EQ(ReadWholeFile(folder / "absent"), std::nullopt);
  EXPECT_EQ(ReadWholeFile(folder / std::string(300, 'n')), std::nullopt) << "a name too long to open";
  std::ofstream(folder / "empty");
  EXPECT_EQ(ReadWholeFile(folder / "empty"), std::string());
}

TEST_F(AtomicFileTest, AFailedWriteLeavesTheTargetAndNoTemporary) {
  // A folder standing where the file should be makes the final rename fail after everything was written.
  const fs::path target = folder / "occupied";
  fs::create_directory(target);
  // The inner folder lets the test see that the failed write left the target's content alone.
  fs::create_directory(target / "inside");

  std::string error;
  EXPECT_FALSE(WriteFileAtomically(target, "content", &error));
  EXPECT_NE(error.find("rename"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_directory(target / "inside"));
  // Only the occupied folder remains, so the temporary was deleted after the rename failed.
  EXPECT_EQ(EntryCount(), 1);

  // A missing parent folder is not created; the write fails, and reading there gives no value
  // rather than an empty string.
  EXPECT_FALSE(WriteFileAtomically(folder / "missing-folder" / "file", "content", &error));
  EXPECT_FALSE(ReadWholeFile(folder / "missing-folder" / "file").has_value());
}

TEST_F(AtomicFileTest, LeftoverTemporariesAreRemovedAndNothingElse) {
  // A leftover is recognised by the marker within its name, here between the target's name and a
  // six-character ending.
  std::ofstream(folder / ("savedata.cbsave" + std::string(kTemporaryMarker) + "a1B2c3")) << "half";
  std::ofstream(folder / ("prefs.json" + std::string(kTemporaryMarker) + "zzzzzz")) << "half";
  std::ofstream(folder / "savedata.cbsave") << "kept";
  // This name looks temporary but lacks the marker, so it must stay.
  std::ofstream(folder / "notes.tmp") << "kept";

  EXPECT_EQ(RemoveLeftoverTemporaries(folder), 2);
  EXPECT_EQ(EntryCount(), 2);
  EXPECT_EQ(ReadWholeFile(folder / "savedata.cbsave"), "kept");
  // A folder that does not exist counts as nothing removed, not as an error.
  EXPECT_EQ(RemoveLeftoverTemporaries(folder / "no-such-folder"), 0);
}

TEST_F(AtomicFileTest, MovingAsideNeverOverwritesAnEarlierDamagedCopy) {
  const fs::path file = folder / "savedata.cbsave";
  std::ofstream(file) << "first damage";
  EXPECT_EQ(MoveAside(file), folder / "savedata.cbsave.damaged");
  // The first move took the file away, so it is created again to be damaged a second time.
  std::ofstream(file) << "second damage";
  EXPECT_EQ(MoveAside(file), folder / "savedata.cbsave.damaged-2");

  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(ReadWholeFile(folder / "savedata.cbsave.damaged"), "first damage");
  EXPECT_EQ(ReadWholeFile(folder / "savedata.cbsave.damaged-2"), "second damage");
  EXPECT_FALSE(MoveAside(file).has_value()) << "there is nothing left to move";
}

}  // namespace
}  // namespace engine
