// The local saved-game service: sign-in, saved games that survive a new service instance, and names that
// must never reach outside the cloud folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/services/LocalSavedGameService.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using std::chrono::system_clock;

// The service's clock is fixed at this instant. Its last 123 milliseconds matter: a modified time
// rounded to whole seconds would fail the equality check after reopening.
const system_clock::time_point kCommitTime = system_clock::time_point(milliseconds(1'717'000'000'123));

// Both result types start as a failure, so a callback that never ran cannot pass for a successful
// call.
struct Opened {
  SavedGameStatus status = SavedGameStatus::StorageError;
  SavedGameHandle handle;
};
struct ReadBack {
  SavedGameStatus status = SavedGameStatus::StorageError;
  SavedGameBytes bytes;
};

// Each test works in a fresh data folder that is removed afterwards; the service's calls are wrapped so
// a test reads as what it does. Every wrapper also checks that the callback ran exactly once, before the
// call returned, as the service promises.
class SavedGamesTest : public ::testing::Test {
 protected:
  SavedGamesTest() {
    // mkdtemp replaces the X characters in place, so it needs a writable string rather than a
    // literal.
    std::string pattern = (fs::temp_directory_path() / "chalkbloom-cloud-XXXXXX").string();
    dataFolder = mkdtemp(pattern.data());
  }
  ~SavedGamesTest() override { fs::remove_all(dataFolder); }

  // Every service made here shares the data folder, so a later instance sees what an earlier one
  // stored. The report callback holds this fixture, so a service must not outlive the test.
  std::unique_ptr<LocalSavedGameService> NewService() {
    return std::make_unique<LocalSavedGameService>(
        dataFolder, [this](std::string_view line) { reports.emplace_back(line); },
        [] { return kCommitTime; });
  }
  static void SignIn(ISavedGameService& service) {
    int calls = 0;
    // The callback captures a local by reference, which works only because it runs before SignIn
    // returns. The wrappers below depend on the same rule; a service that answered later would
    // write to dead variables.
    service.SignIn([&](bool signedIn) {
      ++calls;
      EXPECT_TRUE(signedIn);
    });
    EXPECT_EQ(calls, 1);
  }
  static Opened Open(ISavedGameService& service, std::string_view name) {
    Opened result;
    int calls = 0;
    service.Open(name, [&](SavedGameStatus status, SavedGameHandle handle) {
      ++calls;
      result = {status, std::move(handle)};
    });
    EXPECT_EQ(calls, 1);
    return result;
  }
  static ReadBack Read(ISavedGameService& service, const SavedGameHandle& handle) {
    ReadBack result;
    int calls = 0;
    service.Read(handle, [&](SavedGameStatus status, SavedGameBytes bytes) {
      ++calls;
      result = {status, std::move(bytes)};
    });
    EXPECT_EQ(calls, 1);
    return result;
  }
  // The default description and played time are valid metadata, so tests about names or sign-in
  // can leave them out and be refused only for the reason under test.
  static SavedGameStatus Commit(ISavedGameService& service, const SavedGameHandle& handle,
                                const SavedGameBytes& bytes, std::string_view description = "",
                                milliseconds playedTime = milliseconds(0)) {
    SavedGameStatus result = SavedGameStatus::StorageError;
    int calls = 0;
    service.Commit(handle, bytes, description, playedTime, [&](SavedGameStatus status) {
      ++calls;
      result = status;
    });
    EXPECT_EQ(calls, 1);
    return result;
  }
  // The walk covers the whole data folder, not just its cloud subfolder, so a file written to the
  // wrong place inside it is found too. Files outside the data folder need a check of their own.
  std::vector<fs::path> FilesInCloud() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(dataFolder)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
  }

  fs::path dataFolder;
  std::vector<std::string> reports;
};

TEST_F(SavedGamesTest, ACommittedSavedGameReadsBackOnANewInstance) {
  // Every byte value, a zero byte included, must come back unchanged.
  SavedGameBytes bytes;
  // The values run from 255 down to 0, which puts the zero byte last, where code that treats the
  // data as text would most easily lose it.
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<uint8_t>(255 - i));
  {
    // The inner scope destroys this service before the next one is made, so what the second one
    // reads must come from disk.
    auto service = NewService();
    SignIn(*service);
    const Opened fresh = Open(*service, "Slot1");
    ASSERT_EQ(fresh.status, SavedGameStatus::Ok);
    EXPECT_FALSE(fresh.handle.exists);
    // Opening an unused name succeeds but creates nothing to read: the handle says it does not
    // exist, and Read answers NotFound rather than Ok with empty bytes.
    EXPECT_EQ(Read(*service, fresh.handle).status, SavedGameStatus::NotFound);
    // The played time is 1 hour 30 minutes and 250 milliseconds, so losing the fraction of a
    // second would show.
    ASSERT_EQ(Commit(*service, fresh.handle, bytes, "3학년 2반 · 2학기", milliseconds(5'400'250)),
              SavedGameStatus::Ok);
  }
  auto service = NewService();
  SignIn(*service);
  const Opened again = Open(*service, "Slot1");
  ASSERT_EQ(again.status, SavedGameStatus::Ok);
  EXPECT_TRUE(again.handle.exists);
  EXPECT_EQ(again.handle.metadata.description, "3학년 2반 · 2학기");
  EXPECT_EQ(again.handle.metadata.playedTime, milliseconds(5'400'250));
  EXPECT_EQ(again.handle.metadata.modified, kCommitTime);
  const ReadBack read = Read(*service, again.handle);
  EXPECT_EQ(read.status, SavedGameStatus::Ok);
  EXPECT_EQ(read.bytes, bytes);

  // A second commit replaces both the bytes and the metadata; names differing in case stay apart.
  ASSERT_EQ(Commit(*service, again.handle, {1, 2, 3}, "", milliseconds(1)), SavedGameStatus::Ok);
  // Commit takes the handle as const and cannot refresh it, so the new state is checked through
  // another Open.
  EXPECT_EQ(Read(*service, Open(*service, "Slot1").handle).bytes, (SavedGameBytes{1, 2, 3}));
  EXPECT_EQ(Open(*service, "Slot1").handle.metadata.description, "");
  EXPECT_FALSE(Open(*service, "slot1").handle.exists);
  EXPECT_TRUE(reports.empty());
  for (const fs::path& file : FilesInCloud()) EXPECT_EQ(file.parent_path(), dataFolder / "cloud");
}

TEST_F(SavedGamesTest, NothingWorksBeforeSignIn) {
  {
    // This leaves a 7 on disk. Without it, the refusals below could not be told apart from a slot
    // that is simply missing.
    auto writer = NewService();
    SignIn(*writer);
    ASSERT_EQ(Commit(*writer, Open(*writer, "Slot1").handle, {7}), SavedGameStatus::Ok);
  }
  auto service = NewService();
  EXPECT_FALSE(service->IsSignedIn());
  EXPECT_EQ(Open(*service, "Slot1").status, SavedGameStatus::NotSignedIn);
  // A handle kept from elsewhere does not get around the sign-in either.
  SavedGameHandle handle{"Slot1", true, {}};
  EXPECT_EQ(Read(*service, handle).status, SavedGameStatus::NotSignedIn);
  EXPECT_EQ(Commit(*service, handle, {9}), SavedGameStatus::NotSignedIn);

  SignIn(*service);
  EXPECT_TRUE(service->IsSignedIn());
  // The same handle works once signed in. Reading 7 and not 9 proves the refusal came before any
  // write.
  EXPECT_EQ(Read(*service, handle).bytes, (SavedGameBytes{7})) << "the refused commit must not have written";
}

TEST_F(SavedGamesTest, UnsafeNamesAreRefusedAndWriteNothing) {
  auto service = NewService();
  SignIn(*service);
  // The list covers empty and dot names, both kinds of slash, an absolute path, control characters
  // and excessive length. The explicit length 8 keeps the zero byte inside its name; without it
  // the string would end after "nul" and be an ordinary name.
  const std::vector<std::string> unsafe = {"",
                                           ".",
                                           "..",
                                           "../escape",
                                           "a/b",
                                           "/etc/passwd",
                                           "a\\b",
                                           std::string("nul\0byte", 8),
                                           "line\nbreak",
                                           std::string(300, 'x')};
  for (const std::string& name : unsafe) {
    SCOPED_TRACE("name \"" + name + "\"");
    EXPECT_EQ(Open(*service, name).status, SavedGameStatus::InvalidName);
    // A handle is a plain value, so a changed one must be refused as well.
    const SavedGameHandle forged{name, true, {}};
    EXPECT_EQ(Commit(*service, forged, {1}), SavedGameStatus::InvalidName);
    EXPECT_EQ(Read(*service, forged).status, SavedGameStatus::InvalidName);
  }
  EXPECT_TRUE(FilesInCloud().empty());
  // "../escape" joined to the cloud folder would land in the data folder and be caught by the
  // check above. Joined to the data folder itself it would land one level higher, which only this
  // check sees.
  EXPECT_FALSE(fs::exists(dataFolder.parent_path() / "escape.cbsave"));

  // Names that only look odd are escaped into the folder, not refused.
  for (const std::string name : {"..hidden", "세이브 파일", "a:b*c?"}) {
    SCOPED_TRACE(name);
    const Opened opened = Open(*service, name);
    ASSERT_EQ(opened.status, SavedGameStatus::Ok);
    ASSERT_EQ(Commit(*service, opened.handle, {4, 2}), SavedGameStatus::Ok);
    // Opening by name again shows that escaping is repeatable: the same odd name must lead to the
    // same file.
    EXPECT_EQ(Read(*service, Open(*service, name).handle).bytes, (SavedGameBytes{4, 2}));
  }
  for (const fs::path& file : FilesInCloud()) EXPECT_EQ(file.parent_path(), dataFolder / "cloud");
}

TEST_F(SavedGamesTest, BadMetadataIsRefusedAndDamagedMetadataReadsAsEmpty) {
  auto service = NewService();
  SignIn(*service);
  const SavedGameHandle handle = Open(*service, "Slot1").handle;
  // The byte 0xff never occurs in valid UTF-8, so this description cannot be stored as text.
  EXPECT_EQ(Commit(*service, handle, {1}, "broken \xff utf-8"), SavedGameStatus::InvalidMetadata);
  EXPECT_EQ(Commit(*service, handle, {1}, "", milliseconds(-1)), SavedGameStatus::InvalidMetadata);
  // Metadata is checked before anything is written, so the refused commits have not created the
  // slot.
  EXPECT_FALSE(Open(*service, "Slot1").handle.exists);

  ASSERT_EQ(Commit(*service, handle, {5}, "기록", milliseconds(10)), SavedGameStatus::Ok);
  // Metadata lives in its own file beside the bytes. The capital S of "Slot1" becomes "^s" in the
  // file name, which keeps it apart from "slot1" even where the file system ignores case.
  const fs::path metadataFile = dataFolder / "cloud" / "^slot1.cbsave.meta.json";
  // The first text is not JSON at all; the second parses but still does not count as valid
  // metadata. Both must end the same way.
  for (const std::string damage : {"{ not json", R"({"format":7,"version":"1"})"}) {
    SCOPED_TRACE(damage);
    // Clearing here lets the count below stand for this round alone.
    reports.clear();
    ASSERT_TRUE(WriteFileAtomically(metadataFile, damage));
    const Opened opened = Open(*service, "Slot1");
    EXPECT_EQ(opened.status, SavedGameStatus::Ok);
    EXPECT_TRUE(opened.handle.exists);
    EXPECT_EQ(opened.handle.metadata.description, "");
    EXPECT_EQ(opened.handle.metadata.playedTime, milliseconds(0));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("damaged"), std::string::npos) << reports[0];
    EXPECT_EQ(Read(*service, opened.handle).bytes, (SavedGameBytes{5})) << "the bytes are not affected";
  }
  // The first round already took the plain ".damaged" name, so the second damaged file gets "-2"
  // instead of overwriting it.
  EXPECT_TRUE(fs::exists(dataFolder / "cloud" / "^slot1.cbsave.meta.json.damaged-2"));
}

TEST_F(SavedGamesTest, AFailedWriteIsReportedAsAStorageError) {
  // A file standing where the cloud folder should be makes every commit fail.
  std::ofstream(dataFolder / "cloud") << "in the way";
  // The stream above is a temporary that closes at the end of its statement, so the blocking file
  // is in place before the service starts.
  auto service = NewService();
  SignIn(*service);
  EXPECT_EQ(Commit(*service, Open(*service, "Slot1").handle, {1}), SavedGameStatus::StorageError);
  // One failure gives exactly one report, so opening the slot must stay silent, and the line must
  // name the saved game it concerns.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("Slot1"), std::string::npos) << reports[0];
}

}  // namespace
}  // namespace engine
