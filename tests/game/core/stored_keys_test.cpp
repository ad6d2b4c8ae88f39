// The registry of preference keys and save tags: names are looked up with their index ranges, each name
// is declared once and spelt nowhere else in the game's code, a read clamps into the declared range, and
// the test fixtures' preference stores fail on any key the registry does not declare.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/StoredKeys.h"
#include "tests/fixtures/StoreOnDisk.h"

namespace game {
namespace {

// ---- looking names up ----

struct LookupCase {
  const char* name;
  // The key as the game would pass it, with its index already written in, so "Stress3" and not the
  // pattern "Stress{0}".
  const char* key;
  bool declared;
  // Counts only when declared is true. A row for an undeclared key can hold either value here,
  // because both expectations that use it are then skipped or already false.
  keys::Kept kept;
};

class KeyLookupTest : public ::testing::TestWithParam<LookupCase> {};

// The declared flag is asserted first, so a lookup that wrongly finds or misses a key stops the
// test before the kind is compared. Rows that expect no declaration get a null pointer and skip
// the comparison.
TEST_P(KeyLookupTest, FindsPlainNamesAndIndexesWithinTheirRange) {
  const keys::Declaration* declaration = keys::FindDeclaration(GetParam().key);
  ASSERT_EQ(declaration != nullptr, GetParam().declared);
  if (declaration != nullptr) {
    EXPECT_EQ(declaration->kept, GetParam().kept);
  }
  // Preferences are the Plain and Entry kinds, while a Record lives in a save file. "ResetTime"
  // gives true && Entry != Record, so true; "GradeReport4" is declared but gives false; "Stress4"
  // is false for being undeclared.
  EXPECT_EQ(keys::IsPreferenceKey(GetParam().key),
            GetParam().declared && GetParam().kept != keys::Kept::Record);
}

// Stress has the indexes 0 to 3, so "Stress3" is found and "Stress4" is not. "Stress01" must fail
// although it would parse as 1: each index has one spelling, or two texts could stand for one
// value. "LD" and "LD2" show that a plain key and a pattern may share a stem.
INSTANTIATE_TEST_SUITE_P(
    Names, KeyLookupTest,
    ::testing::Values(LookupCase{"PlainKey", "PlusOneDay", true, keys::Kept::Plain},
                      LookupCase{"FirstIndex", "Stress0", true, keys::Kept::Plain},
                      LookupCase{"LastIndex", "Stress3", true, keys::Kept::Plain},
                      LookupCase{"IndexPastTheRange", "Stress4", false, keys::Kept::Plain},
                      LookupCase{"LeadingZero", "Stress01", false, keys::Kept::Plain},
                      LookupCase{"PatternWithoutIndex", "Stress", false, keys::Kept::Plain},
                      LookupCase{"ThePatternItself", "Stress{0}", false, keys::Kept::Plain},
                      LookupCase{"NegativeIndex", "Stress-1", false, keys::Kept::Plain},
                      LookupCase{"ShortKeyBesideItsPattern", "LD", true, keys::Kept::Plain},
                      LookupCase{"IndexOfTheShortKeysPattern", "LD2", true, keys::Kept::Plain},
                      LookupCase{"EncryptedEntry", "ResetTime", true, keys::Kept::Entry},
                      LookupCase{"IndexedEntry", "Remember3", true, keys::Kept::Entry},
                      LookupCase{"FileRecord", "GradeReport4", true, keys::Kept::Record},
                      LookupCase{"FileRecordPastItsRange", "GradeReport5", false, keys::Kept::Record},
                      LookupCase{"Misspelt", "PlusOneDays", false, keys::Kept::Plain},
                      LookupCase{"OtherLetterCase", "plusoneday", false, keys::Kept::Plain}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoredKeysRegistry, DeclaresEveryNameOnce) {
  std::set<std::string_view> names;
  for (const keys::Declaration& declaration : keys::Declarations()) {
    // The set compares the text of the names, and insert reports false in second when the text is
    // already there. A short key and the pattern built on it are different texts and pass as two
    // names.
    EXPECT_TRUE(names.insert(declaration.name).second) << declaration.name << " is declared twice";
    EXPECT_FALSE(declaration.domain.empty()) << declaration.name << " has no owning domain";
    // Comparing the two conditions for equality checks both directions at once: a pattern with an
    // index count of 0 fails, and so does a plain name with a count above 0.
    EXPECT_EQ(declaration.name.find("{0}") != std::string_view::npos, declaration.indexCount > 0)
        << declaration.name << ": a pattern, and only a pattern, has an index range";
    // Again an equivalence: a Record must name its file, and a Plain or Entry declaration must
    // leave the file empty.
    EXPECT_EQ(declaration.file.empty(), declaration.kept != keys::Kept::Record) << declaration.name;
  }
}

// The string literals of one line of code, up to a line comment.
std::vector<std::string> StringLiterals(const std::string& line) {
  std::vector<std::string> found;
  for (size_t i = 0; i < line.size(); ++i) {
    // Two slashes inside a string, as in a path, never reach this test, because the loop below
    // consumes a whole literal before the scan goes on.
    if (line[i] == '/' && i + 1 < line.size() && line[i + 1] == '/') break;
    // The search for the closing quote starts past the character itself: at i + 2 for a plain one,
    // at i + 3 after a backslash. For '\'' the offsets are 0 quote, 1 backslash, 2 escaped quote,
    // 3 closing quote, so starting at 2 would stop too early.
    if (line[i] == '\'') {
      // A character literal such as '"' is no string.
      i = line.find('\'', i + (i + 1 < line.size() && line[i + 1] == '\\' ? 3 : 2));
      // Without this break the loop's ++i would wrap npos round to 0 and scan the same line again
      // without end.
      if (i == std::string::npos) break;
      continue;
    }
    if (line[i] != '"') continue;
    std::string text;
    // Shares i with the outer loop and leaves it on the closing quote, which the outer ++i then
    // steps over. A literal still open at the end of the line yields the text up to there.
    for (++i; i < line.size() && line[i] != '"'; ++i) {
      // An escaped character is copied together with its backslash, so an escaped quote does not
      // end the literal. The result is the source spelling, not the value: a\"b comes back as four
      // characters.
      if (line[i] == '\\' && i + 1 < line.size()) text += line[i++];
      text += line[i];
    }
    found.push_back(std::move(text));
  }
  return found;
}

// Every key and tag is spelt in the registry only: a string literal of a declared name anywhere else in
// the game's code (a second constant, a literal in a call) is reported with its file and line. The
// content loaders are left out: the authored data's own words (a quest type "ClassOrder") are no keys.
TEST(StoredKeysRegistry, NoKeyIsSpeltOutsideTheRegistry) {
  namespace fs = std::filesystem;
  // Literals are compared whole with these names. A longer message that merely contains a key is
  // not reported, and a pattern is found under its spelling with "{0}".
  std::set<std::string> literals;
  for (const keys::Declaration& declaration : keys::Declarations())
    literals.insert(std::string(declaration.name));
  // The sources are read when the test runs, so the directory compiled in here must still exist
  // then. The iterator below throws on a missing folder, so a renamed folder cannot pass as one
  // without findings.
  const fs::path root = CHALKBLOOM_SOURCE_DIR;
  for (const char* folder : {"game", "app"}) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
      const fs::path& path = entry.path();
      if (path.extension() != ".h" && path.extension() != ".cpp") continue;
      // generic_string writes forward slashes on every platform, which the prefixes on the next
      // line rely on.
      const std::string relative = fs::relative(path, root).generic_string();
      // The dot after StoredKeys limits the exemption to the registry's own header and source;
      // another file whose name only begins the same way is still scanned.
      if (relative.starts_with("game/core/StoredKeys.") || relative.starts_with("game/content/")) continue;
      std::ifstream in(path);
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        for (const std::string& text : StringLiterals(line)) {
          if (literals.contains(text))
            ADD_FAILURE() << relative << ":" << number << " spells \"" << text << "\"";
        }
      }
    }
  }
}

// ---- typed reads and writes ----

class StoredKeysOnDisk : public ::testing::Test {
 protected:
  chalkbloom::testing::StoreOnDisk disk{"stored-keys"};
  // Declared after disk because it is bound to the preferences disk holds, and members are
  // initialized in the order of their declaration.
  engine::Preferences& prefs = disk.Prefs();
};

TEST_F(StoredKeysOnDisk, AMissingKeyReadsAsItsDeclaredFallback) {
  EXPECT_EQ(keys::DDay.Get(prefs), -1);
  EXPECT_EQ(keys::BusCount.Get(prefs), 9);
  EXPECT_EQ(keys::NowSkin.Get(prefs), -1);
  EXPECT_FLOAT_EQ(keys::BGMVolume.Get(prefs), 0.6f);
  EXPECT_EQ(keys::Player.Get(prefs), "");
  // Find tells a missing value from a stored one, where Get would answer with the fallback.
  EXPECT_EQ(keys::Stress.At(2).Find(prefs), std::nullopt);
  EXPECT_FALSE(prefs.HasKey("DDay")) << "reading writes nothing";
}

// Values go in through the typed keys and come out through literal names, so renaming a key in the
// registry or changing its type fails here instead of losing players' stored values. The raw reads
// pass -1 as their default, which differs from the values written: the 0 under "Stress3" must
// really have been stored.
TEST_F(StoredKeysOnDisk, WritesUnderTheNamesAndKindsTheFileHasAlwaysHeld) {
  keys::PlusOneDay.Set(prefs, 1);
  keys::Stress.At(3).Set(prefs, 0);
  keys::BGMVolume.Set(prefs, 0.25f);
  keys::Visit.At(1).Set(prefs, "가정 방문");
  EXPECT_EQ(prefs.GetInt("PlusOneDay", -1), 1);
  EXPECT_EQ(prefs.GetInt("Stress3", -1), 0);
  EXPECT_FLOAT_EQ(prefs.GetFloat("BGMVolume", -1), 0.25f);
  EXPECT_EQ(prefs.GetString("visit1"), "가정 방문");
  keys::Visit.At(1).Delete(prefs);
  EXPECT_FALSE(prefs.HasKey("visit1"));
}

// A raw value in the file and what the typed key must make of it.
struct ClampCase {
  const char* name;
  int stored;
  int read;
};

class PlayCountClampTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(PlayCountClampTest, AReadClampsIntoTheDeclaredRange) {
  chalkbloom::testing::StoreOnDisk disk{"stored-keys-clamp"};
  // Written by its raw name so that a number outside the range really reaches the file.
  disk.Prefs().SetInt("PlayCount", GetParam().stored);
  EXPECT_EQ(keys::PlayCount.Get(disk.Prefs()), GetParam().read);
  EXPECT_EQ(disk.Prefs().GetInt("PlayCount"), GetParam().stored) << "the file keeps what it held";
}

// The range runs from 1 to kLastRunNumber: 7 stays 7, 0 and the lowest int become 1, and the
// highest int becomes kLastRunNumber.
INSTANTIATE_TEST_SUITE_P(RunNumbers, PlayCountClampTest,
                         ::testing::Values(ClampCase{"Within", 7, 7}, ClampCase{"Zero", 0, 1},
                                           ClampCase{"LowestInt", std::numeric_limits<int>::min(), 1},
                                           ClampCase{"HighestInt", std::numeric_limits<int>::max(),
                                                     kLastRunNumber}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoredKeysOnDisk, AFloatOutsideItsRangeOrNotANumberIsClamped) {
  prefs.SetFloat("BGMVolume", 4.0f);
  EXPECT_FLOAT_EQ(keys::BGMVolume.Get(prefs), 1.0f);
  // Every ordered comparison with NaN is false, so a bare pair of bounds checks would let it
  // through. It has to read as the lower bound, 0, and not as the fallback of 0.6.
  prefs.SetFloat("BGMVolume", std::nanf(""));
  EXPECT_FLOAT_EQ(keys::BGMVolume.Get(prefs), 0.0f);
}

// One record in a named file, one in the main save and one entry among the preferences, each saved
// through its key and loaded by its literal tag and settings.
TEST_F(StoredKeysOnDisk, RecordsGoThroughTheirOwnSettingsAndFile) {
  ASSERT_TRUE(keys::BookList.Save(disk.Store(), std::vector<int>(8, 3)));
  ASSERT_TRUE(keys::GradeReport.At(2).Save(disk.Store(), std::vector<int>(kGradeReportLength, 9)));
  ASSERT_TRUE(keys::ResetTime.Save(disk.Store(), 2));
  // Reopened so that the loads below read what was written to disk and not values still held in
  // memory.
  disk.Reopen();
  EXPECT_EQ(disk.Saves().Load<std::vector<int>>("booklist", disk.Store().SettingsForFile("Savedata")),
            std::vector<int>(8, 3));
  // "Savedata" and "SaveData" differ only in the case of one letter, so the book list is checked
  // for absence from the other settings too.
  EXPECT_FALSE(disk.Saves().KeyExists("booklist", disk.Store().settingpre)) << "not in \"SaveData\"";
  EXPECT_EQ(disk.Saves().Load<std::vector<int>>("GradeReport2", disk.Store().settingpre),
            std::vector<int>(kGradeReportLength, 9));
  EXPECT_EQ(disk.Saves().Load<int>("ResetTime", disk.Store().prefsSetting), 2);
}

// ---- the fixtures' check ----

TEST_F(StoredKeysOnDisk, AnUndeclaredKeyFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(prefs.SetInt("PlusOneDays", 1), "\"PlusOneDays\" is not declared");
  EXPECT_NONFATAL_FAILURE(prefs.GetInt("Stress4"), "\"Stress4\" is not declared");
  EXPECT_NONFATAL_FAILURE(prefs.HasKey("ClassOder"), "\"ClassOder\" is not declared");
  EXPECT_NONFATAL_FAILURE(prefs.DeleteKey("dday"), "\"dday\" is not declared");
  EXPECT_NONFATAL_FAILURE(disk.Saves().Save("Remember4", std::string("YNNYN"), disk.Store().prefsSetting),
                          "\"Remember4\" is not declared");
}

// The counterpart of the test above: a plain key, the first index of one pattern and the last of
// another raise no failure. A check that rejected too much would show here.
TEST_F(StoredKeysOnDisk, DeclaredKeysAndEntriesPass) {
  keys::ClassOrder.Set(prefs, 3);
  keys::TalkFlag.At(0).Set(prefs, 1);
  EXPECT_TRUE(keys::Remember.At(3).Save(disk.Store(), "YNNYN"));
  EXPECT_EQ(keys::Remember.At(3).Load(disk.Store()), "YNNYN");
}

}  // namespace
}  // namespace game
