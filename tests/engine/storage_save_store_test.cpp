// The save store: every value kind through a reload, encryption, damaged files, file names, deletion,
// enumeration and records kept as preference entries.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveCrypto.h"
#include "engine/storage/SaveStore.h"
#include "tests/fixtures/TestFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Location = SaveSettings::Location;

// A record type as the store takes it: Visit hands over each field with its name. The names become
// the JSON keys and the order of the calls their order in the file, so renaming a field's string
// cuts it off from existing saves. The initial values are what a field keeps when a save lacks it.
struct Subject {
  std::string name;
  int hours = 0;
  // The default is not zero, so a test can tell a kept default from a field that was merely
  // cleared.
  float weight = 1.0f;
  bool elective = false;
  template <class V>
  void Visit(V& v) {
    v("name", name);
    v("hours", hours);
    v("weight", weight);
    v("elective", elective);
  }
  bool operator==(const Subject&) const = default;
};

// Covers the nesting a layout can have: plain fields, lists of them, a record inside a record and
// a list of records.
struct Timetable {
  int week = 0;
  std::vector<int> slots;
  std::vector<std::string> notes;
  // std::vector<bool> hands out proxy objects instead of bool references, so code that visits
  // elements by reference does not fit it as it does the other lists.
  std::vector<bool> flags;
  Subject homeroom;
  std::vector<Subject> subjects;
  template <class V>
  void Visit(V& v) {
    v("week", week);
    v("slots", slots);
    v("notes", notes);
    v("flags", flags);
    v("homeroom", homeroom);
    v("subjects", subjects);
  }
  bool operator==(const Timetable&) const = default;
};

// Mixes what JSON has to escape (newline, quotes, tab) with Korean text and an emoji that takes
// four bytes in UTF-8.
const std::string kKorean = "1학기 기말고사\n담임: 김하늘 \"선생님\"\t😊";

Timetable SampleTimetable() {
  Timetable t;
  t.week = 12;
  t.slots = {0, -3, 2147483647};
  t.notes = {kKorean, ""};
  t.flags = {true, false, true};
  t.homeroom = {"학급회의", 1, 0.25f, false};
  t.subjects = {{"국어", 4, 1.5f, false}, {"음악", 2, 0.75f, true}};
  return t;
}

SaveSettings Plain(std::string file = "SaveData") { return {Location::File, std::move(file), false, ""}; }
// The password comes first here and the file second, unlike Plain: Encrypted("right") sets a
// password, while Plain("Other") sets a file name.
SaveSettings Encrypted(std::string password = "configured-password", std::string file = "SaveData") {
  return {Location::File, std::move(file), true, std::move(password)};
}

// Works on a folder that holds preferences.json and a "saves" folder. Tests go through Store() and
// Prefs(), look at or alter the files with the raw helpers, and call Reopen to make the stores
// read the disk again.
class SaveStoreTest : public ::testing::Test {
 protected:
  SaveStoreTest() {
    root = chalkbloom::testing::MakeTestFolder("chalkbloom-saves");
    saves = root / "saves";
    Reopen();
  }
  ~SaveStoreTest() override {
    // Closes both stores before their folder is removed.
    opened.reset();
    fs::remove_all(root);
  }

  // A fresh process's view: new preference and save stores reading what is on disk.
  void Reopen() {
    opened.reset();
    opened = std::make_unique<Opened>(root, saves, reports);
  }
  SaveStore& Store() { return opened->store; }
  Preferences& Prefs() { return opened->prefs; }

  // Takes the name on disk, not the one in the settings. A capital is stored as a caret and the
  // small letter, so "SaveData" becomes "^save^data.cbsave" and "Other" becomes "^other.cbsave".
  fs::path DiskFile(const std::string& diskName) const { return saves / diskName; }
  // A file that cannot be read gives "", the same as an empty one, so a check that some text is
  // absent from it would pass as well.
  std::string Raw(const std::string& diskName) const {
    return ReadWholeFile(DiskFile(diskName)).value_or("");
  }
  // Does not create the saves folder: without it the stream fails to open and nothing is written
  // or reported. Tests first save something or create the folder themselves.
  void WriteRaw(const std::string& diskName, const std::string& content) const {
    std::ofstream(DiskFile(diskName), std::ios::binary) << content;
  }
  // Rewrites a save file's body and gives it a valid checksum, so only the record-level checks remain.
  void WriteBodyWithChecksum(const std::string& diskName, const std::string& body) const {
    WriteRaw(diskName, "chalkbloom-save 1 " + SaveCrypto::Checksum(body) + "\n" + body);
  }
  std::string Body(const std::string& diskName) const {
    // Skips the header line: 18 characters of marker and version, then 64 of checksum and a
    // newline, 83 in all. A shorter or missing file makes substr throw std::out_of_range.
    return Raw(diskName).substr(std::string("chalkbloom-save 1 ").size() + 65);
  }

  // Keeps the two stores together, so that a reopen replaces both and neither is left with the
  // other's old state.
  struct Opened {
    Opened(const fs::path& root, const fs::path& saves, std::vector<std::string>& reports)
        : prefs(root / "preferences.json", [&reports](std::string_view line) { reports.emplace_back(line); }),
          store(saves, prefs, [&reports](std::string_view line) { reports.emplace_back(line); }) {}
    // The order of these two members matters: the save store is constructed with the preference
    // store, so that one has to be built first and destroyed last.
    Preferences prefs;
    SaveStore store;
  };

  fs::path root;
  fs::path saves;
  // Both stores hold a reference to this vector through their callbacks, so it is declared before
  // opened and destroyed after it.
  std::vector<std::string> reports;
  std::unique_ptr<Opened> opened;
};

struct SettingsCase {
  const char* label;
  SaveSettings settings;
};

void PrintTo(const SettingsCase& row, std::ostream* out) { *out << row.label; }

class SaveStoreRoundTrip : public SaveStoreTest, public ::testing::WithParamInterface<SettingsCase> {};

// Saves everything under one group of settings, reopens and compares with the optional that Load
// returns. An empty list therefore has to come back as an empty list and not as a missing record.
TEST_P(SaveStoreRoundTrip, EveryValueKindSurvivesAReload) {
  const SaveSettings& settings = GetParam().settings;
  const Timetable timetable = SampleTimetable();
  ASSERT_TRUE(Store().Save("int", -42, settings));
  ASSERT_TRUE(Store().Save("ints", std::vector<int>{5, 0, -7}, settings));
  ASSERT_TRUE(Store().Save("noInts", std::vector<int>{}, settings));
  ASSERT_TRUE(Store().Save("text", kKorean, settings));
  ASSERT_TRUE(Store().Save("texts", std::vector<std::string>{kKorean, "", "둘째\r\n줄"}, settings));
  ASSERT_TRUE(Store().Save("noTexts", std::vector<std::string>{}, settings));
  ASSERT_TRUE(Store().Save("layout", timetable, settings));
  ASSERT_TRUE(Store().Save("layouts", std::vector<Timetable>{timetable, Timetable{}}, settings));
  ASSERT_TRUE(Store().Save("noLayouts", std::vector<Subject>{}, settings));
  // In nlohmann's braces a list of pairs that each start with a string becomes an object, while
  // {nullptr, 2.5} becomes an array. Load without a type returns such a value as it is.
  ASSERT_TRUE(Store().Save("json", SaveValue{{"b", 1}, {"a", {nullptr, 2.5}}}, settings));
  Reopen();

  EXPECT_EQ(Store().Load<int>("int", settings), -42);
  EXPECT_EQ(Store().Load<std::vector<int>>("ints", settings), (std::vector<int>{5, 0, -7}));
  EXPECT_EQ(Store().Load<std::vector<int>>("noInts", settings), std::vector<int>{});
  EXPECT_EQ(Store().Load<std::string>("text", settings), kKorean);
  EXPECT_EQ(Store().Load<std::vector<std::string>>("texts", settings),
            (std::vector<std::string>{kKorean, "", "둘째\r\n줄"}));
  EXPECT_EQ(Store().Load<std::vector<std::string>>("noTexts", settings), std::vector<std::string>{});
  EXPECT_EQ(Store().Load<Timetable>("layout", settings), timetable);
  EXPECT_EQ(Store().Load<std::vector<Timetable>>("layouts", settings),
            (std::vector<Timetable>{timetable, {}}));
  EXPECT_EQ(Store().Load<std::vector<Subject>>("noLayouts", settings), std::vector<Subject>{});
  EXPECT_EQ(Store().Load("json", settings), (SaveValue{{"b", 1}, {"a", {nullptr, 2.5}}}));
  // A tag that was never saved is simply missing: unlike a record of the wrong kind, it is not
  // reported.
  EXPECT_FALSE(Store().Load("absent", settings).has_value());
  EXPECT_TRUE(reports.empty()) << reports.front();
}

// The rows pair both places a record can live in with both forms, plain and sealed. The last one
// also uses a password outside ASCII.
INSTANTIATE_TEST_SUITE_P(
    Settings, SaveStoreRoundTrip,
    ::testing::Values(SettingsCase{"PlainFile", Plain()}, SettingsCase{"EncryptedFile", Encrypted()},
                      SettingsCase{"PlainPreference", {Location::Preferences, "SaveData", false, ""}},
                      SettingsCase{"EncryptedPreference",
                                   {Location::Preferences, "SaveData", true, "비밀번호"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SaveStoreTest, ALayoutIsWrittenInVisitOrder) {
  ASSERT_TRUE(Store().Save("subject", Subject{"체육", 3, 2.0f, true}));
  // name, hours, weight, elective is not alphabetical, so the JSON type behind the store has to
  // keep insertion order; nlohmann's default object would sort the keys. The weight stays 2.0 and
  // does not become 2.
  EXPECT_EQ(Body("^save^data.cbsave"),
            R"({"subject":{"value":{"name":"체육","hours":3,"weight":2.0,"elective":true}}})");
}

// The value 2 is left out, so Winter is 3 although it stands third. A store that wrote positions
// instead of values would show 2.
enum class Season { Spring = 0, Summer = 1, Winter = 3 };

struct Outfit {
  Season season = Season::Spring;
  std::vector<Season> worn;
  template <class V>
  void Visit(V& v) {
    v("season", season);
    v("worn", worn);
  }
  bool operator==(const Outfit&) const = default;
};

TEST_F(SaveStoreTest, EnumerationsAreWrittenAsTheirIntegerValues) {
  const Outfit outfit{Season::Winter, {Season::Summer, Season::Spring}};
  ASSERT_TRUE(Store().Save("outfit", outfit));
  EXPECT_EQ(Body("^save^data.cbsave"), R"({"outfit":{"value":{"season":3,"worn":[1,0]}}})");
  Reopen();
  EXPECT_EQ(Store().Load<Outfit>("outfit"), outfit);
}

TEST_F(SaveStoreTest, MissingAndMistypedLayoutFieldsKeepTheirDefaults) {
  // An older save without "weight" and "subjects", and a "hours" of the wrong kind in one nested record.
  ASSERT_TRUE(Store().Save(
      "timetable",
      nlohmann::json{{"week", 3}, {"homeroom", {{"name", "조회"}, {"hours", "many"}}}, {"unknown", 1}}));
  // Load still returns a record when some fields do not fit. The text in "hours" leaves it at 0,
  // the absent "weight" stays at 1.0, and "unknown" is passed over.
  const std::optional<Timetable> loaded = Store().Load<Timetable>("timetable");
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->week, 3);
  EXPECT_EQ(loaded->homeroom.name, "조회");
  EXPECT_EQ(loaded->homeroom.hours, 0);
  EXPECT_EQ(loaded->homeroom.weight, 1.0f);
  EXPECT_TRUE(loaded->subjects.empty());
  // Only the field of the wrong kind is reported, by its path; absent and unknown fields are
  // silent.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("homeroom.hours"), std::string::npos) << reports[0];
}

TEST_F(SaveStoreTest, ARecordOfAnotherKindIsMissingAndReported) {
  ASSERT_TRUE(Store().Save("day", 2.5f));
  ASSERT_TRUE(Store().Save("names", std::vector<std::string>{"a"}));
  // 4294967296 is 2^32, one more than 32 bits can hold. Cut to an int it would read as 0, so the
  // load has to check the range.
  ASSERT_TRUE(Store().Save("big", 4294967296LL));
  EXPECT_FALSE(Store().Load<int>("day").has_value());
  EXPECT_FALSE(Store().Load<std::vector<int>>("names").has_value());
  EXPECT_FALSE(Store().Load<int>("big").has_value());
  EXPECT_FALSE(Store().Load<Subject>("names").has_value());
  // One report for each of the four loads: a fraction is not cut to an int, a text element does
  // not fit a list of ints, a too large number is refused, and a list is not a record.
  EXPECT_EQ(reports.size(), 4u);
}

TEST_F(SaveStoreTest, EncryptedAndPlainRecordsShareAFileAndOnlyPlainTextIsReadable) {
  const std::string secret = "비밀 점수표 - 아무도 못 봄";
  ASSERT_TRUE(Store().Save("secret", secret, Encrypted()));
  ASSERT_TRUE(Store().Save("open", std::string("공개 메모"), Plain()));
  const std::string raw = Raw("^save^data.cbsave");
  EXPECT_EQ(raw.find(secret), std::string::npos);
  EXPECT_EQ(raw.find("비밀"), std::string::npos);
  EXPECT_NE(raw.find("공개 메모"), std::string::npos);
  EXPECT_EQ(raw.find("configured-password"), std::string::npos);

  // A fresh nonce per seal: the same value under the same tag and password never seals to the same text
  // twice (saved again into the same record it is not sealed again at all, see SavingAgain).
  ASSERT_TRUE(Store().Save("secret", secret, Encrypted("configured-password", "Other")));
  // Reads the sealed text of "secret" straight from the file's JSON, without opening it.
  const auto sealedText = [&](const std::string& diskName) {
    return SaveValue::parse(Body(diskName))["secret"]["sealed"].get<std::string>();
  };
  EXPECT_NE(sealedText("^other.cbsave"), sealedText("^save^data.cbsave"));

  Reopen();
  EXPECT_EQ(Store().Load<std::string>("secret", Encrypted()), secret);
  EXPECT_EQ(Store().Load<std::string>("open", Plain()), "공개 메모");
  EXPECT_TRUE(reports.empty());
}

TEST_F(SaveStoreTest, SettingsReadOnlyTheKindOfRecordTheyWrite) {
  ASSERT_TRUE(Store().Save("secret", 1, Encrypted()));
  ASSERT_TRUE(Store().Save("open", 2, Plain()));
  // A record has to match the settings in both directions: plain settings do not read a sealed
  // record, and encrypted settings do not accept a plain one.
  EXPECT_FALSE(Store().Load("secret", Plain()).has_value());
  EXPECT_FALSE(Store().Load("open", Encrypted()).has_value());
  EXPECT_EQ(reports.size(), 2u);
  // KeyExists asks only whether the tag is there, so it finds the sealed record even under plain
  // settings.
  EXPECT_TRUE(Store().KeyExists("secret", Plain()));
}

TEST_F(SaveStoreTest, AWrongPasswordMakesTheRecordMissingAndIsReported) {
  ASSERT_TRUE(Store().Save("secret", 77, Encrypted("right")));
  EXPECT_FALSE(Store().Load("secret", Encrypted("wrong")).has_value());
  ASSERT_EQ(reports.size(), 1u);
  // The search text ends in a quotation mark, so a message that merely uses the word "wrong" does
  // not count as showing the password.
  EXPECT_EQ(reports[0].find("wrong\""), std::string::npos) << "a password never reaches a report";
  EXPECT_EQ(reports[0].find("right"), std::string::npos);
  // The failed load left the record alone: the right password still opens it.
  EXPECT_EQ(Store().Load<int>("secret", Encrypted("right")), 77);
}

TEST_F(SaveStoreTest, EncryptionWithoutAPasswordIsRefused) {
  EXPECT_FALSE(Store().Save("secret", 1, Encrypted("")));
  EXPECT_EQ(reports.size(), 1u);
  // The refusal comes before anything is written, so not even an empty file appears.
  EXPECT_FALSE(Store().FileExists("SaveData"));
}

TEST_F(SaveStoreTest, AlteredCiphertextOrASwappedTagDoesNotOpen) {
  ASSERT_TRUE(Store().Save("gold", 100, Encrypted()));
  ASSERT_TRUE(Store().Save("level", 5, Encrypted()));
  const SaveValue body = SaveValue::parse(Body("^save^data.cbsave"));

  // The change is made on a copy, and the record moved to "level" below is taken from the
  // original. Its ciphertext is whole, so only the tag it now stands under can make it fail.
  SaveValue altered = body;
  std::string sealed = altered["gold"]["sealed"];
  // Makes sure the character really changes: an 'A' becomes 'B' and anything else becomes 'A'.
  sealed[sealed.size() / 2] = sealed[sealed.size() / 2] == 'A' ? 'B' : 'A';
  altered["gold"]["sealed"] = sealed;
  // Moving "gold"'s ciphertext under "level" must not pass it off as the level.
  altered["level"] = body["gold"];
  // The new checksum lets the file pass as a whole, so the refusals below come from opening the
  // single records.
  WriteBodyWithChecksum("^save^data.cbsave", altered.dump());
  Reopen();

  EXPECT_FALSE(Store().Load("gold", Encrypted()).has_value());
  EXPECT_FALSE(Store().Load("level", Encrypted()).has_value());
  EXPECT_EQ(reports.size(), 2u);
  EXPECT_TRUE(Store().FileExists("SaveData")) << "a bad record does not make the file damaged";
}

// Each row is a function from the sound file's bytes to the damaged ones. Lambdas without captures
// convert to this plain function pointer.
struct DamageCase {
  const char* label;
  std::string (*damage)(std::string);
};

void PrintTo(const DamageCase& row, std::ostream* out) { *out << row.label; }

class DamagedSaveFile : public SaveStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedSaveFile, IsReportedMovedAsideAndTreatedAsMissing) {
  ASSERT_TRUE(Store().Save("day", 31));
  ASSERT_TRUE(Store().Save("name", std::string("박선생")));
  const std::string damaged = GetParam().damage(Raw("^save^data.cbsave"));
  WriteRaw("^save^data.cbsave", damaged);
  Reopen();

  EXPECT_FALSE(Store().Load("day").has_value());
  EXPECT_FALSE(Store().FileExists("SaveData"));
  // Load and FileExists both asked for the file, yet there is one report: the damage is found once
  // and the file counts as missing from then on.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("damaged"), std::string::npos) << reports[0];
  EXPECT_EQ(Raw("^save^data.cbsave.damaged"), damaged);

  ASSERT_TRUE(Store().Save("day", 1));
  Reopen();
  EXPECT_EQ(Store().Load<int>("day"), 1);
  // The save above began a new file. Nothing of the old one was merged in, so "name" is gone from
  // it.
  EXPECT_FALSE(Store().KeyExists("name"));
  EXPECT_EQ(Raw("^save^data.cbsave.damaged"), damaged) << "the damaged copy is kept";
  EXPECT_EQ(reports.size(), 1u);
}

// The sound file is 132 bytes long: an 83-byte header line and 49 of JSON. "Truncated" keeps 88,
// the header and five bytes of body, while 40 ends inside the checksum. "PlainJson" has a good
// body but no header, which is not accepted either.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedSaveFile,
    ::testing::Values(DamageCase{"FlippedBodyByte",
                                 [](std::string s) {
                                   // This byte lies inside the last Korean letter: 0x83 becomes
                                   // 0x82, which is still valid UTF-8 in well-formed JSON. Only
                                   // the checksum can show the change.
                                   s[s.size() - 5] ^= 0x01;
                                   return s;
                                 }},
                      DamageCase{"FlippedChecksumByte",
                                 [](std::string s) {
                                   // The checksum starts at index 18, so this is its third
                                   // character. Whatever stood there, the new one differs.
                                   s[20] = s[20] == '0' ? '1' : '0';
                                   return s;
                                 }},
                      DamageCase{"Truncated", [](std::string s) { return s.substr(0, s.size() * 2 / 3); }},
                      DamageCase{"TruncatedToTheHeader", [](std::string s) { return s.substr(0, 40); }},
                      DamageCase{"Empty", [](std::string) { return std::string(); }},
                      DamageCase{"OtherMarker",
                                 [](std::string s) {
                                   s[0] = 'C';
                                   return s;
                                 }},
                      DamageCase{"PlainJson",
                                 [](std::string) { return std::string(R"({"day":{"value":31}})"); }}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SaveStoreTest, AFolderInPlaceOfASaveFileIsReportedAndTreatedAsMissing) {
  fs::create_directories(DiskFile("^save^data.cbsave") / "inner");
  Reopen();

  EXPECT_FALSE(Store().Load("day").has_value());
  EXPECT_FALSE(Store().FileExists("SaveData"));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("damaged"), std::string::npos) << reports[0];
  EXPECT_TRUE(fs::is_directory(DiskFile("^save^data.cbsave.damaged") / "inner")) << "kept aside, untouched";
  // Works only because the folder was moved away and the path is free again.
  ASSERT_TRUE(Store().Save("day", 2));
  Reopen();
  EXPECT_EQ(Store().Load<int>("day"), 2);
}

TEST_F(SaveStoreTest, AWellFormedBodyOfTheWrongShapeIsDamaged) {
  // With a valid checksum and valid JSON, only the shape is left to refuse: a body that is not an
  // object, a record that is not one, a sealed text that is a number, and a record with an extra
  // member.
  for (const char* body :
       {R"([1,2])", R"({"day":31})", R"({"day":{"sealed":5}})", R"({"day":{"value":1,"x":2}})"}) {
    reports.clear();
    // Also clears what the previous row left set aside, so each row starts from an empty folder.
    // The folder is created again because WriteRaw does not do it.
    fs::remove_all(saves);
    fs::create_directories(saves);
    WriteBodyWithChecksum("^save^data.cbsave", body);
    Reopen();
    EXPECT_FALSE(Store().FileExists("SaveData")) << body;
    EXPECT_EQ(reports.size(), 1u) << body;
  }
}

// On a file system that ignores case, "SaveData" and "Savedata" would be one file if used as they
// are. The carets for capitals keep the names on disk apart, and Files() turns them back into the
// names from the settings.
TEST_F(SaveStoreTest, NamesDifferingOnlyInCaseAreSeparateFiles) {
  ASSERT_TRUE(Store().Save("owner", std::string("upper"), Plain("SaveData")));
  ASSERT_TRUE(Store().Save("owner", std::string("lower"), Plain("Savedata")));
  ASSERT_TRUE(Store().Save("owner", std::string("temp"), Plain("Temp_File")));
  Reopen();
  EXPECT_EQ(Store().Load<std::string>("owner", Plain("SaveData")), "upper");
  EXPECT_EQ(Store().Load<std::string>("owner", Plain("Savedata")), "lower");
  EXPECT_EQ(Store().Load<std::string>("owner", Plain("Temp_File")), "temp");
  EXPECT_EQ(Store().Files(), (std::vector<std::string>{"SaveData", "Savedata", "Temp_File"}));
}

TEST_F(SaveStoreTest, RefusedNamesWriteNothingAnywhere) {
  // Covers both kinds of slash, the empty name, the two dot names and an embedded zero byte. That
  // one gives its length of 3, since the literal would otherwise end after the "a".
  const std::vector<std::string> names = {"../evil",  "/",       "", ".", "..", std::string("a\0b", 3),
                                          "sub/file", "..\\evil"};
  for (const std::string& name : names) {
    EXPECT_FALSE(Store().Save("tag", 1, Plain(name)));
    EXPECT_FALSE(Store().Load("tag", Plain(name)).has_value());
    EXPECT_FALSE(Store().FileExists(name));
    EXPECT_FALSE(Store().DeleteFile(name));
  }
  EXPECT_FALSE(Store().Save("", 1));
  EXPECT_FALSE(Store().Save("\xff", 1));
  // Eight names through four calls each, and two refused tags, make 34 reports: every refusal is
  // reported, reads and deletions included.
  EXPECT_EQ(reports.size(), names.size() * 4 + 2);
  EXPECT_FALSE(fs::exists(saves));
  // Only the preference file of the fixture may exist beside the (never created) save folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(root), {}), 0);
}

TEST_F(SaveStoreTest, AFailedWriteLeavesMemoryAsTheDiskIs) {
  ASSERT_TRUE(Store().Save("day", 1));
  // A folder standing where the file should be makes the write fail.
  fs::remove(DiskFile("^save^data.cbsave"));
  // The folder has something in it, so the finished temporary file cannot be renamed over it.
  fs::create_directories(DiskFile("^save^data.cbsave") / "in-the-way");
  EXPECT_FALSE(Store().Save("day", 2));
  EXPECT_FALSE(Store().Save("night", 3));
  EXPECT_EQ(reports.size(), 2u);
  EXPECT_EQ(Store().Load<int>("day"), 1) << "the failed write is undone in memory";
  // A record that was new in the failed write is taken out of memory again, just as "day" went
  // back to its earlier value.
  EXPECT_FALSE(Store().KeyExists("night"));
}

struct RewriteCase {
  const char* label;
  SaveSettings first;   // how the record was written
  SaveSettings second;  // how the same value is saved again
  // Whether the second save has to replace the file.
  bool rewritten;
};

void PrintTo(const RewriteCase& row, std::ostream* out) { *out << row.label; }

class SavingAgain : public SaveStoreTest, public ::testing::WithParamInterface<RewriteCase> {
 protected:
  // The file a record of `settings` lives in, as its inode: an atomic write replaces the file, so a new
  // inode means the file was written again.
  ino_t WrittenFile(const SaveSettings& settings) const {
    // The file name is fixed, so rows that use save files have to keep the default name
    // "SaveData".
    const fs::path file = settings.location == Location::Preferences ? root / "preferences.json"
                                                                     : DiskFile("^save^data.cbsave");
    // The word struct is needed because the function stat hides the type of the same name. The
    // braces zero it, so a failed call yields inode 0 and not a random number.
    struct stat info {};
    EXPECT_EQ(stat(file.c_str(), &info), 0) << file;
    return info.st_ino;
  }
};

// The title writes the game's records at every start, nearly always with the values they already hold,
// and every write costs its fsyncs: a record that already holds the value is not written again (in this
// run or the next), while a changed value, or the same value under other settings, is.
TEST_P(SavingAgain, WritesARecordOnlyWhenWhatItHoldsChanges) {
  const RewriteCase& row = GetParam();
  const SaveValue value{{"week", 3}, {"weight", 0.25}, {"note", kKorean}};
  ASSERT_TRUE(Store().Save("day", value, row.first));
  // Both settings of a row share one location, so this is also the file the first save wrote.
  // Inodes are compared across a single save each time: a freed number can be used again, and a
  // check over several writes could miss one.
  const ino_t written = WrittenFile(row.second);
  ASSERT_TRUE(Store().Save("day", value, row.second));
  EXPECT_EQ(WrittenFile(row.second) != written, row.rewritten);
  Reopen();
  // By now the record is held under the second settings in every row, so saving it again must not
  // write, not even where the earlier save did. For sealed records the store has to compare the
  // opened value, as a new seal would never match the old text.
  const ino_t reopened = WrittenFile(row.second);
  ASSERT_TRUE(Store().Save("day", value, row.second));
  EXPECT_EQ(WrittenFile(row.second), reopened) << "saved again after a restart";
  EXPECT_EQ(Store().Load("day", row.second), value);

  SaveValue changed = value;
  changed["week"] = 4;
  ASSERT_TRUE(Store().Save("day", changed, row.second));
  EXPECT_NE(WrittenFile(row.second), reopened) << "a changed value is written";
  Reopen();
  EXPECT_EQ(Store().Load("day", row.second), changed);
  EXPECT_TRUE(reports.empty()) << reports.front();
}

const SaveSettings kInPrefs{Location::Preferences, "SaveData", false, ""};
const SaveSettings kSealedInPrefs{Location::Preferences, "SaveData", true, "configured-password"};

// In the last three rows the value is the same but the settings differ. Skipping the write there
// would leave a record that the new settings cannot read.
INSTANTIATE_TEST_SUITE_P(
    Records, SavingAgain,
    ::testing::Values(RewriteCase{"PlainFile", Plain(), Plain(), false},
                      RewriteCase{"EncryptedFile", Encrypted(), Encrypted(), false},
                      RewriteCase{"PlainPreference", kInPrefs, kInPrefs, false},
                      RewriteCase{"EncryptedPreference", kSealedInPrefs, kSealedInPrefs, false},
                      RewriteCase{"NowEncrypted", Plain(), Encrypted(), true},
                      RewriteCase{"NowPlain", Encrypted(), Plain(), true},
                      RewriteCase{"OtherPassword", Encrypted(), Encrypted("another-password"), true}),
    [](const ::testing::TestParamInfo<RewriteCase>& info) { return info.param.label; });

TEST_F(SaveStoreTest, LoadsComeFromMemoryAfterTheFirstRead) {
  ASSERT_TRUE(Store().Save("day", 9));
  Reopen();
  EXPECT_EQ(Store().Load<int>("day"), 9);
  // The text has no valid header, so a second read would find the file damaged, report it and lose
  // the record. The 9 below shows that no such read takes place.
  WriteRaw("^save^data.cbsave", "overwritten behind the store's back");
  EXPECT_EQ(Store().Load<int>("day"), 9);
  EXPECT_TRUE(reports.empty());
}

TEST_F(SaveStoreTest, LeftoverTemporariesAreIgnoredAndRemoved) {
  ASSERT_TRUE(Store().Save("day", 9));
  const std::string leftover = "^save^data.cbsave" + std::string(kTemporaryMarker) + "q1w2e3";
  WriteRaw(leftover, "chalkbloom-save 1 half");
  // The leftover is swept as the store opens: nothing is loaded or saved before the check that it
  // is gone.
  Reopen();
  EXPECT_FALSE(fs::exists(DiskFile(leftover)));
  EXPECT_EQ(Store().Files(), std::vector<std::string>{"SaveData"});
  EXPECT_EQ(Store().Load<int>("day"), 9);
}

TEST_F(SaveStoreTest, DeletingRecordsFilesAndTheFolder) {
  const SaveSettings inPrefs{Location::Preferences, "SaveData", false, ""};
  ASSERT_TRUE(Store().Save("a", 1));
  ASSERT_TRUE(Store().Save("b", 2));
  ASSERT_TRUE(Store().Save("c", 3, Plain("Other")));
  ASSERT_TRUE(Store().Save("kept", 4, inPrefs));

  ASSERT_TRUE(Store().DeleteKey("a"));
  // Deleting a tag that was never saved counts as success.
  ASSERT_TRUE(Store().DeleteKey("never-saved"));
  Reopen();
  EXPECT_FALSE(Store().KeyExists("a"));
  EXPECT_TRUE(Store().KeyExists("b"));

  ASSERT_TRUE(Store().DeleteFile("Other"));
  EXPECT_FALSE(Store().FileExists("Other"));
  EXPECT_FALSE(Store().KeyExists("c", Plain("Other")));
  EXPECT_TRUE(Store().FileExists("SaveData"));

  // The two extra files mark the limits of DeleteDirectory: a copy set aside as damaged belongs to
  // the store and goes, while a file it does not know stays, and with it the folder.
  WriteRaw("^save^data.cbsave" + std::string(".damaged"), "old damage");
  WriteRaw("unrelated.txt", "not ours");
  ASSERT_TRUE(Store().DeleteDirectory());
  EXPECT_FALSE(Store().FileExists("SaveData"));
  EXPECT_TRUE(Store().Files().empty());
  EXPECT_TRUE(fs::exists(DiskFile("unrelated.txt")));
  EXPECT_FALSE(fs::exists(DiskFile("^save^data.cbsave.damaged")));
  Reopen();
  EXPECT_FALSE(Store().KeyExists("b"));
  EXPECT_EQ(Store().Load<int>("kept", inPrefs), 4) << "preference-kind records are not part of the folder";
}

TEST_F(SaveStoreTest, RecordsOfPreferenceSettingsArePreferenceEntries) {
  const SaveSettings inPrefs{Location::Preferences, "SaveData", false, ""};
  const SaveSettings sealedInPrefs{Location::Preferences, "SaveData", true, "configured-password"};
  ASSERT_TRUE(Store().Save("bgm", 0.5f, inPrefs));
  ASSERT_TRUE(Store().Save("diary", std::string("오늘의 일기"), sealedInPrefs));
  EXPECT_FALSE(fs::exists(saves)) << "no save file is written";
  EXPECT_TRUE(Prefs().HasKey("bgm")) << "the entry is named by the record's own name";
  EXPECT_TRUE(Prefs().HasKey("diary"));

  // This reference points into the present store, so it must not be used after the Reopen below.
  const auto& entries = Prefs().Entries();
  ASSERT_EQ(entries.size(), 2u);
  for (const auto& [key, value] : entries) {
    // Every record becomes a text entry, even the float 0.5, so reading "bgm" as a float has to go
    // through the save store and not through the preferences.
    ASSERT_EQ(KindOf(value), PreferenceKind::String) << key;
    EXPECT_EQ(std::get<std::string>(value).find("일기"), std::string::npos)
        << "the sealed entry hides its text";
  }
  // Nothing here calls Flush on the preferences, so Save has to have flushed them itself for the
  // records to survive this.
  Reopen();
  EXPECT_TRUE(Store().KeyExists("bgm", inPrefs));
  // The two places are separate: a tag kept in the preferences is not found under settings that
  // name a file.
  EXPECT_FALSE(Store().KeyExists("bgm", Plain()));
  EXPECT_EQ(Store().Load<float>("bgm", inPrefs), 0.5f);
  EXPECT_EQ(Store().Load<std::string>("diary", sealedInPrefs), "오늘의 일기");
  EXPECT_FALSE(Store().Load("diary", {Location::Preferences, "SaveData", true, "wrong"}).has_value());

  // As with Save, the deletion has to reach the disk without a flush from the caller, or the
  // reload would bring "bgm" back.
  ASSERT_TRUE(Store().DeleteKey("bgm", inPrefs));
  Reopen();
  EXPECT_FALSE(Store().KeyExists("bgm", inPrefs));
  EXPECT_TRUE(Store().KeyExists("diary", sealedInPrefs));
}

TEST_F(SaveStoreTest, DumpListsEveryFileAndOpensSealedRecordsWithAPassword) {
  ASSERT_TRUE(Store().Save("day", 3));
  ASSERT_TRUE(Store().Save("gold", 120, Encrypted()));
  ASSERT_TRUE(Store().Save("note", std::string("메모"), Plain("Temp_File")));
  Reopen();
  // Listing the tags needs no password: only a record's value is sealed, not its name.
  EXPECT_EQ(Store().Tags("SaveData"), (std::vector<std::string>{"day", "gold"}));
  // Without a password a sealed record shows a marker in place of its value, so a dump still tells
  // that "gold" exists.
  EXPECT_EQ(Store().Dump(), (SaveValue{{"SaveData", {{"day", 3}, {"gold", {{"encrypted", true}}}}},
                                       {"Temp_File", {{"note", "메모"}}}}));
  EXPECT_EQ(Store().Dump("configured-password")["SaveData"]["gold"], 120);
  // A wrong password gives the same marker as none at all, and the rest of the dump is still made.
  EXPECT_EQ(Store().Dump("wrong")["SaveData"]["gold"], (SaveValue{{"encrypted", true}}));
}

}  // namespace
}  // namespace engine
