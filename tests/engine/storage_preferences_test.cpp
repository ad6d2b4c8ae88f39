// The preference store: kinds, deletion, flushing and damaged files, always checked through a reload.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/Preferences.h"
#include "tests/fixtures/FileDamage.h"
#include "tests/fixtures/TestFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Holds a test folder, the path of one preference file in it and the store open on that file.
// Tests change and read through prefs; Reopen swaps it for a new store on the same path, so what
// is read after that came from the disk. Reports of successive stores gather in one vector, since
// Reopen does not clear it.
class PreferencesTest : public ::testing::Test {
 protected:
  PreferencesTest() {
    folder = chalkbloom::testing::MakeTestFolder("chalkbloom-prefs");
    file = folder / "player" / "preferences.json";
    Reopen();
  }
  // The body runs before the members are destroyed, so the store is still alive when its folder
  // goes. That works because dropping a store writes nothing; a flush on destruction could bring
  // the folder back.
  ~PreferencesTest() override { fs::remove_all(folder); }

  // Drops the store without flushing, as a crash would, and reads the file again.
  void Reopen() {
    // Assigning alone would build the new store while the old one still existed; the reset makes
    // sure the two never share the file.
    prefs.reset();
    prefs =
        std::make_unique<Preferences>(file, [this](std::string_view line) { reports.emplace_back(line); });
  }
  // Goes around the store, which is not told of the new content, so a Reopen has to follow before
  // prefs can show it.
  void WriteRaw(const std::string& content) {
    fs::create_directories(file.parent_path());
    // The unnamed stream is closed at the end of this statement, so the bytes are in the file when
    // the helper returns. Binary mode keeps them exactly as given.
    std::ofstream(file, std::ios::binary) << content;
  }

  fs::path folder;
  fs::path file;
  // Declared before prefs and so destroyed after it: the store's callback appends here, and the
  // vector has to outlive the store.
  std::vector<std::string> reports;
  std::unique_ptr<Preferences> prefs;
};

TEST_F(PreferencesTest, EveryKindSurvivesAFlushAndReload) {
  // The smallest positive float, about 1.4e-45. Written with a fixed number of decimals it would
  // come back as 0.
  const float tiny = std::numeric_limits<float>::denorm_min();
  prefs->SetInt("min", std::numeric_limits<int>::min());
  prefs->SetInt("max", std::numeric_limits<int>::max());
  prefs->SetFloat("tenth", 0.1f);
  prefs->SetFloat("tiny", tiny);
  // -0.0f compares equal to 0.0f, so an equality check would miss a lost sign. The check below
  // uses signbit, with a positive default so that a lost key fails too.
  prefs->SetFloat("negativeZero", -0.0f);
  // JSON has no number for NaN or the infinities, so these entries need a form of their own in the
  // file. NaN is also unequal to itself, hence isnan below.
  prefs->SetFloat("nan", std::nanf(""));
  prefs->SetFloat("-inf", -std::numeric_limits<float>::infinity());
  prefs->SetString("greeting", "안녕하세요,\n선생님! \"따옴표\"");
  prefs->SetString("empty", "");
  ASSERT_TRUE(prefs->Flush());
  Reopen();

  EXPECT_EQ(prefs->GetInt("min", 7), std::numeric_limits<int>::min());
  EXPECT_EQ(prefs->GetInt("max"), std::numeric_limits<int>::max());
  EXPECT_EQ(prefs->GetFloat("tenth"), 0.1f);
  EXPECT_EQ(prefs->GetFloat("tiny"), tiny);
  EXPECT_TRUE(std::signbit(prefs->GetFloat("negativeZero", 1)));
  EXPECT_TRUE(std::isnan(prefs->GetFloat("nan")));
  EXPECT_EQ(prefs->GetFloat("-inf"), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(prefs->GetString("greeting"), "안녕하세요,\n선생님! \"따옴표\"");
  // An empty string is an entry like any other: were it dropped on writing, HasKey would be false
  // and the next read would give "default".
  EXPECT_TRUE(prefs->HasKey("empty"));
  EXPECT_EQ(prefs->GetString("empty", "default"), "");
  EXPECT_TRUE(reports.empty());
}

TEST_F(PreferencesTest, ReadingAnotherKindGivesTheDefault) {
  prefs->SetInt("count", 3);
  prefs->SetFloat("volume", 0.5f);
  prefs->SetString("name", "12");

  // Nothing is converted between kinds: the int 3 is not read as 3.0, 0.5 is not cut to 0, and the
  // text "12" is not parsed as a number.
  EXPECT_EQ(prefs->GetFloat("count", -1), -1);
  EXPECT_EQ(prefs->GetString("count", "none"), "none");
  EXPECT_EQ(prefs->GetInt("volume", -1), -1);
  EXPECT_EQ(prefs->GetInt("name", -1), -1);
  EXPECT_EQ(prefs->GetInt("absent", 9), 9);
  // Setting another kind replaces the entry and its kind.
  prefs->SetString("count", "three");
  EXPECT_EQ(prefs->GetInt("count", -1), -1);
  EXPECT_EQ(prefs->GetString("count"), "three");
}

TEST_F(PreferencesTest, EntriesListEveryKeyWithItsKind) {
  prefs->SetString("b", "text");
  prefs->SetInt("a", 1);
  prefs->SetFloat("c", 2.5f);
  std::vector<std::string> listed;
  // The keys were set in the order b, a, c and are listed as a, b, c, so the walk goes by key and
  // not by time of setting or by kind.
  for (const auto& [key, value] : prefs->Entries())
    listed.push_back(key + ":" + std::string(KindName(KindOf(value))));
  EXPECT_EQ(listed, (std::vector<std::string>{"a:int", "b:string", "c:float"}));
}

TEST_F(PreferencesTest, DeletionsArePersisted) {
  prefs->SetInt("keep", 1);
  prefs->SetInt("drop", 2);
  ASSERT_TRUE(prefs->Flush());
  prefs->DeleteKey("drop");
  // Deleting a name that was never set is harmless, and the flush after it still succeeds.
  prefs->DeleteKey("never-set");
  ASSERT_TRUE(prefs->Flush());
  Reopen();
  EXPECT_TRUE(prefs->HasKey("keep"));
  EXPECT_FALSE(prefs->HasKey("drop"));

  prefs->DeleteAll();
  // An emptied store still counts as changed: if this flush skipped the write, the reload would
  // bring "keep" back.
  ASSERT_TRUE(prefs->Flush());
  Reopen();
  EXPECT_TRUE(prefs->Entries().empty());
}

TEST_F(PreferencesTest, OnlyFlushedChangesReachTheDisk) {
  prefs->SetInt("flushed", 1);
  ASSERT_TRUE(prefs->Flush());
  prefs->SetInt("pending", 2);
  Reopen();
  EXPECT_TRUE(prefs->HasKey("flushed"));
  EXPECT_FALSE(prefs->HasKey("pending"));
}

TEST_F(PreferencesTest, FlushWritesOnlyWhenSomethingChanged) {
  prefs->SetInt("level", 4);
  ASSERT_TRUE(prefs->Flush());
  // With the file gone, a flush that writes would bring it back.
  fs::remove(file);
  // Flush returns true when there is nothing to write, so its result cannot show whether it wrote.
  // The file's absence, checked after the next flush, covers both this call and the rewrite of the
  // same value.
  ASSERT_TRUE(prefs->Flush());
  prefs->SetInt("level", 4);
  ASSERT_TRUE(prefs->Flush());
  EXPECT_FALSE(fs::exists(file)) << "rewriting an unchanged value is not a change";

  prefs->SetInt("level", 5);
  ASSERT_TRUE(prefs->Flush());
  EXPECT_TRUE(fs::exists(file));
}

TEST_F(PreferencesTest, AFailedFlushKeepsTheChangesPendingAndReportsOnce) {
  // A plain file where the folder should be makes every write fail.
  fs::remove_all(file.parent_path());
  std::ofstream(file.parent_path()) << "in the way";
  prefs->SetString("name", "김선생");
  EXPECT_FALSE(prefs->Flush());
  EXPECT_FALSE(prefs->Flush());
  // Two failed flushes give one report, so a caller that keeps retrying does not fill the log.
  EXPECT_EQ(reports.size(), 1u);

  fs::remove(file.parent_path());
  // "name" is not set again here; the flush succeeds with the change left over from the failed
  // ones, and it has to create the missing folder itself.
  EXPECT_TRUE(prefs->Flush());
  Reopen();
  EXPECT_EQ(prefs->GetString("name"), "김선생");
}

TEST_F(PreferencesTest, ALeftoverTemporaryIsIgnoredAndRemoved) {
  prefs->SetInt("score", 10);
  ASSERT_TRUE(prefs->Flush());
  const fs::path leftover = file.string() + std::string(kTemporaryMarker) + "x1y2z3";
  std::ofstream(leftover) << "{\"format\":";  // what a killed writer leaves
  // Opening the store is enough to sweep the leftover: no flush follows. The half-written JSON in
  // it is not taken for damage, so nothing is reported.
  Reopen();
  EXPECT_EQ(prefs->GetInt("score"), 10);
  EXPECT_FALSE(fs::exists(leftover));
  EXPECT_TRUE(reports.empty());
}

TEST_F(PreferencesTest, TextThatIsNotUtf8IsRefused) {
  // The bytes 0xFF and 0xFE never occur in UTF-8, and 0xC3 on the next line opens a two-byte
  // sequence whose second byte is missing. The first call tests the value and the second the key,
  // which makes two reports.
  prefs->SetString("broken", "\xff\xfe");
  prefs->SetInt("\xc3", 1);
  EXPECT_FALSE(prefs->HasKey("broken"));
  EXPECT_TRUE(prefs->Entries().empty());
  EXPECT_EQ(reports.size(), 2u);
  EXPECT_TRUE(prefs->Flush());
}

TEST_F(PreferencesTest, AFolderInPlaceOfTheFileIsReportedAndTheStoreStartsEmpty) {
  // The folder at the file's own path is not empty, so a plain remove would fail on it. It has to
  // be out of the way before the flush below can put a file there.
  fs::create_directories(file / "inner");
  Reopen();

  EXPECT_TRUE(prefs->Entries().empty());
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("damaged"), std::string::npos) << reports[0];
  prefs->SetInt("fresh", 1);
  ASSERT_TRUE(prefs->Flush());
  Reopen();
  EXPECT_EQ(prefs->GetInt("fresh"), 1);
}

struct DamageCase {
  const char* label;
  std::string content;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DamageCase. A failing row then shows its label instead of its content.
void PrintTo(const DamageCase& row, std::ostream* out) { *out << row.label; }

class DamagedPreferences : public PreferencesTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedPreferences, AreReportedMovedAsideAndStartEmpty) {
  const std::string& damaged = GetParam().content;
  // No flush has run in this folder, so there is no backup to fall back on, and a damaged file
  // means an empty store.
  WriteRaw(damaged);
  Reopen();

  EXPECT_TRUE(prefs->Entries().empty());
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("damaged"), std::string::npos) << reports[0];
  const fs::path aside = file.string() + ".damaged";
  EXPECT_EQ(ReadWholeFile(aside), damaged);

  // The player's damaged data survives the next write.
  prefs->SetInt("fresh", 1);
  ASSERT_TRUE(prefs->Flush());
  Reopen();
  EXPECT_EQ(prefs->GetInt("fresh"), 1);
  EXPECT_EQ(ReadWholeFile(aside), damaged);
}

// The rows fail at different depths: the JSON itself, the format name, the type of the version,
// the kind of an entry and its value. 4294967296 is 2^32, which cut to 32 bits would pass as 0.
// "Binary" gives its length of 3 because the text starts with a zero byte and would otherwise end
// there.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedPreferences,
    ::testing::Values(
        DamageCase{"Truncated", R"({"format":"chalkbloom-preferences","version":1,"entries":{"a":{"int")"},
        DamageCase{"Empty", ""}, DamageCase{"Binary", std::string("\0\x01\x02", 3)},
        DamageCase{"OtherFormat", R"({"format":"something-else","version":1,"entries":{}})"},
        DamageCase{"VersionAsText", R"({"format":"chalkbloom-preferences","version":"1","entries":{}})"},
        DamageCase{"UnknownKind",
                   R"({"format":"chalkbloom-preferences","version":1,"entries":{"a":{"long":1}}})"},
        DamageCase{"IntTooLarge",
                   R"({"format":"chalkbloom-preferences","version":1,"entries":{"a":{"int":4294967296}}})"},
        DamageCase{"FractionAsInt",
                   R"({"format":"chalkbloom-preferences","version":1,"entries":{"a":{"int":1.5}}})"}),
    [](const auto& info) { return std::string(info.param.label); });

// ---- the two copies ----

using chalkbloom::testing::FileDamage;

// Which copy is damaged (true: the backup), and how.
class OneDamagedCopy : public PreferencesTest,
                       public ::testing::WithParamInterface<std::tuple<bool, FileDamage>> {
 protected:
  // The first flush holds PlayCount 2 and no BGMVolume, the second PlayCount 3 and 0.25, so a read
  // of the older state shows. ASSERT_TRUE leaves only this helper: after a failed flush the
  // calling test still runs on.
  void WriteTwoGenerations() {
    prefs->SetString("Player", "김하늘");
    prefs->SetInt("PlayCount", 2);
    ASSERT_TRUE(prefs->Flush());
    prefs->SetInt("PlayCount", 3);
    prefs->SetFloat("BGMVolume", 0.25f);
    ASSERT_TRUE(prefs->Flush());
  }
};

TEST_P(OneDamagedCopy, LosesNothingAndBothCopiesAreSoundAfterTheNextFlush) {
  const auto& [damageTheBackup, damage] = GetParam();
  WriteTwoGenerations();
  damage.damage(damageTheBackup ? prefs->BackupFile() : file);
  Reopen();

  EXPECT_EQ(prefs->GetString("Player"), "김하늘");
  EXPECT_EQ(prefs->GetInt("PlayCount"), 3) << "the newest generation, not the one before";
  EXPECT_EQ(prefs->GetFloat("BGMVolume"), 0.25f);
  ASSERT_EQ(reports.size(), 1u) << "what was damaged or missing is reported";
  // The space at the end of "preferences.json " keeps a longer file name with the same beginning
  // from matching.
  EXPECT_NE(reports[0].find(damageTheBackup ? "backup copy" : "preferences.json "), std::string::npos)
      << reports[0];

  // The next flush writes both copies again although nothing changed, so a second damage of the same
  // copy is survived too.
  ASSERT_TRUE(prefs->Flush());
  reports.clear();
  Reopen();
  // The streamed reports.front() is evaluated only when the check fails, and then the vector has
  // an element.
  EXPECT_TRUE(reports.empty()) << reports.front();
  // This hits the copy that was left whole in the first round. The value 3 can then come only from
  // the copy that the flush above wrote anew.
  damage.damage(damageTheBackup ? file : prefs->BackupFile());
  Reopen();
  EXPECT_EQ(prefs->GetInt("PlayCount"), 3);
}

INSTANTIATE_TEST_SUITE_P(Copies, OneDamagedCopy,
                         ::testing::Combine(::testing::Bool(),
                                            ::testing::ValuesIn(chalkbloom::testing::kFileDamages)),
                         [](const auto& info) {
                           // GoogleTest needs a unique name for each row; the prefix keeps the two
                           // rows of one damage apart.
                           return std::string(std::get<0>(info.param) ? "Backup" : "File") +
                                  std::get<1>(info.param).label;
                         });

TEST_F(PreferencesTest, WithBothCopiesDamagedTheStoreStartsEmptyAndKeepsBothAside) {
  prefs->SetInt("PlayCount", 3);
  ASSERT_TRUE(prefs->Flush());
  const std::string written = ReadWholeFile(file).value();
  // Both copies are cut to their first 10 bytes, leaving neither readable. Each gives its own
  // report and its own file set aside.
  for (const fs::path& copy : {file, prefs->BackupFile()}) fs::resize_file(copy, 10);
  Reopen();

  EXPECT_TRUE(prefs->Entries().empty());
  EXPECT_EQ(reports.size(), 2u);
  EXPECT_EQ(ReadWholeFile(file.string() + ".damaged"), written.substr(0, 10));
  EXPECT_EQ(ReadWholeFile(prefs->BackupFile().string() + ".damaged"), written.substr(0, 10));
}

TEST_F(PreferencesTest, AWriterKilledBetweenTheTwoCopiesLeavesTheNewerOneInTheBackup) {
  prefs->SetInt("PlayCount", 1);
  ASSERT_TRUE(prefs->Flush());
  const std::string older = ReadWholeFile(file).value();
  prefs->SetInt("PlayCount", 2);
  ASSERT_TRUE(prefs->Flush());
  // What a kill after the backup was replaced and before the file was leaves behind.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << older;
  Reopen();

  // The file holds PlayCount 1 and the backup 2, and both are readable. The store therefore has to
  // compare how new they are and cannot simply take the file whenever it is sound.
  EXPECT_EQ(prefs->GetInt("PlayCount"), 2);
  EXPECT_TRUE(reports.empty()) << "both copies are sound: nothing is damaged";
}

// A folder's first flush writes the file before the backup: a kill between the two leaves the file
// alone, which is whole and reads without a report; from the second flush on, the backup comes first.
TEST_F(PreferencesTest, AWriterKilledInTheFirstFlushLeavesTheFileWhole) {
  prefs->SetInt("PlayCount", 1);
  ASSERT_TRUE(prefs->Flush());
  // What a kill after the first flush's first write leaves behind.
  fs::remove(prefs->BackupFile());
  Reopen();
  EXPECT_EQ(prefs->GetInt("PlayCount"), 1);
  EXPECT_TRUE(reports.empty()) << reports.front();

  prefs->SetInt("PlayCount", 2);
  ASSERT_TRUE(prefs->Flush());
  // The same loss as above, but after a second flush. The file still gives 2, yet this time the
  // missing backup is reported, so the store tells a first generation from a later one.
  fs::remove(prefs->BackupFile());
  Reopen();
  EXPECT_EQ(prefs->GetInt("PlayCount"), 2);
  ASSERT_EQ(reports.size(), 1u) << "a later generation always has its backup";
  EXPECT_NE(reports[0].find("backup copy"), std::string::npos) << reports[0];
}

// Before a flush has written anything, the file is written first: the folder is never left with only a
// backup.
TEST_F(PreferencesTest, TheFirstFlushWritesTheFileBeforeTheBackup) {
  fs::create_directories(file.parent_path());
  // A folder in place of the backup stops the flush after its first write.
  fs::create_directories(prefs->BackupFile());
  prefs->SetInt("PlayCount", 1);
  EXPECT_FALSE(prefs->Flush());
  // Had the backup been tried first, the flush would have stopped at the folder and no file would
  // exist.
  EXPECT_TRUE(fs::is_regular_file(file));
}

TEST_F(PreferencesTest, AFileWrittenBeforeTheBackupExistedIsReadAndGetsItsBackup) {
  WriteRaw(R"({"format":"chalkbloom-preferences","version":1,"entries":{"PlayCount":{"int":4}}})");
  Reopen();
  EXPECT_EQ(prefs->GetInt("PlayCount"), 4);
  EXPECT_TRUE(reports.empty());
  // The test has changed nothing since loading, but the missing backup is reason enough to write.
  // With the file then removed, the 4 can come only from that backup.
  ASSERT_TRUE(prefs->Flush());
  fs::remove(file);
  Reopen();
  EXPECT_EQ(prefs->GetInt("PlayCount"), 4);
}

}  // namespace
}  // namespace engine
