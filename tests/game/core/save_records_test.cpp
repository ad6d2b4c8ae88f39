// The game-data store's save records through a real save store in a temporary folder: every layout
// comes back as it was saved, each save operation writes its own tag with its own settings, the game
// records are encrypted, the other files stay separate, loading refuses a missing, damaged or
// ill-sized record without touching the store, and the wipe leaves nothing behind.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/SaveFileNames.h"
#include "engine/storage/SaveStore.h"
#include "game/core/DataManager.h"
#include "tests/fixtures/StoreOnDisk.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Saves a deliberately awkward game through real stores on disk, reopens them and checks what
// comes back. FillGame supplies the data, the fixture owns the stores and can replace them as a
// restart would, and ExpectSameGame compares two games field by field. The tests then look at
// single save operations, at the raw bytes of the file and at neighbouring files. A table of
// damages is applied between a full save and a reload to show that a failed load changes nothing,
// and the last test wipes everything.
constexpr const char* kPassword = "records-test-password";
// Text that must never appear in the clear in the save file: it is the tag of a parameter entry.
const std::string kSecretTag = "비밀태그-potential";

// Diverts log lines into a list for as long as it lives, then puts the earlier sink back. Captures
// that overlap must end in reverse order, which local variables do by themselves.
class LogCapture {
 public:
  // SetLogSink returns the sink it replaces, and that is kept for the destructor. The new sink
  // holds a pointer to this object, so the object must not be copied or moved while it is
  // installed.
  LogCapture()
      : previous_(engine::SetLogSink(
            [this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); })) {}
  ~LogCapture() { engine::SetLogSink(previous_); }
  // Looks for the text inside single lines, so a phrase split over two log lines is not found.
  bool Mentions(std::string_view text) const {
    for (const std::string& line : lines)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  // Declared before previous_ so that it already exists when the constructor's initialiser
  // installs a sink that writes to it.
  std::vector<std::string> lines;

 private:
  engine::LogSink previous_;
};

// A game with an unusual value in every field: Korean text, line breaks, quotes, empty arrays,
// extreme ints and every enumeration value.
void FillGame(GameData& game) {
  // Five kinds taken in turn with i % 5, so each kind occurs many times in the table.
  const ParaType kinds[] = {ParaType::stress, ParaType::hundred, ParaType::noLimit, ParaType::special,
                            ParaType::threestep};
  // Cleared first because the loop appends; the table must end with exactly kParameterCount
  // entries or loading refuses it.
  game.StudentParaList.clear();
  // Values rise by 37 from -2000, so neighbours differ and both signs occur: entry 54 is -2 and
  // entry 55 is 35. Entry 12 carries the tag that the encryption test searches for.
  for (int i = 0; i < kParameterCount; ++i) {
    game.StudentParaList.push_back({i == 12 ? kSecretTag : "태그" + std::to_string(i),
                                    "이름\n둘째 줄 \"" + std::to_string(i) + "\"\t끝", i * 37 - 2000,
                                    kinds[i % 5]});
  }
  // Replaces the first two computed values with the limits of int, which a narrower or unsigned
  // format would not bring back.
  game.StudentParaList[0].ParaValue = INT_MIN;
  game.StudentParaList[1].ParaValue = INT_MAX;
  game.StudentParaList[2].ParaName = "";
  game.Dayinfo = {3, 10, 7, 3, 5, 900};
  // Twenty characters long, the length a timetable needs to load; the damage table below uses 19
  // to have it refused.
  game.CurrentTimeTable = "k1m2e3p1nilbrek0m0g0";

  // Resets all the slots to defaults. Slots 0, 3 and 4 are changed below, and the others check
  // that an untouched quest also survives.
  game.CurrentQuestList.assign(kQuestSlotCount, QuestSaveData{});
  QuestSaveData& teacher = game.CurrentQuestList[0];
  teacher.QuestIndex = 17;
  teacher.questtitle = "수학 성적 올리기\n두 번째 줄";
  teacher.ObjectLevel = 2;
  teacher.QuestShortDesc = {"수학 70점", "", "영어\n80점"};
  teacher.RewardText = "<color=blue>연구포인트 +30</color>";
  teacher.PenaltyText = "신뢰도 -5";
  teacher.Qtype = QuestType::MultyPara;
  teacher.Queststatus = QuestStatus::Fail;
  teacher.QuestDeadLine = 53;
  teacher.QuestGiver = 4;
  teacher.TargetIndex = {3, 19, 35};
  // Empty lists sit next to lists of one, two and three values here, so a list length read wrongly
  // would shift the fields after it.
  teacher.relatedString = {};
  teacher.SubValues = {};
  teacher.MainValues = {70, -1};
  teacher.NowValues = {INT_MAX};
  teacher.RewardItemIndex = {};
  teacher.RewardParaIndex = {130};
  teacher.RewardDeltaValues = {30};
  teacher.PenaltyParaIndex = {14, 30};
  teacher.PenaltyDeltaValues = {-5, -5};
  // Empties each list explicitly, so this slot tests empty lists whatever the defaults of
  // QuestSaveData are.
  QuestSaveData& empty = game.CurrentQuestList[3];
  empty.QuestShortDesc = {};
  empty.TargetIndex = {};
  empty.relatedString = {};
  empty.SubValues = {};
  empty.MainValues = {};
  empty.NowValues = {};
  empty.RewardItemIndex = {};
  empty.RewardParaIndex = {};
  empty.RewardDeltaValues = {};
  empty.PenaltyParaIndex = {};
  empty.PenaltyDeltaValues = {};
  empty.questtitle = "";
  game.CurrentQuestList[4].Qtype = QuestType::ClassGrade;
  game.CurrentQuestList[4].Queststatus = QuestStatus::Inprogress;

  QuestData& quest = game.selectedQuest;
  quest.QuestID = 41;
  // Has a carriage return before the line feed, so a save that converts line endings would change
  // the name.
  quest.QuestName = "탐구 토론\r\n준비";
  quest.RealtedQIndex = {};
  quest.QuestDateType = QuestPublishDay::GeneralOrder;
  quest.EventDays = 3;
  quest.Questgiver = 2;
  quest.timelimit = TimeLimit::noLimit;
  quest.Queststatus = QuestStatus::Complete;
  Objective bare;
  bare.qType = QuestType::Free;
  bare.QuestShortDesc = {};
  bare.RewardItemindex = {};
  bare.Subvalues = {};
  bare.NowValues = {};
  Objective full;
  full.qType = QuestType::ExceptClass;
  full.Questlevel = 3;
  full.QuestShortDesc = {"국어", "수학"};
  full.RewardText = "사탕 1개";
  full.PenaltyText = "";
  full.RewardItemindex = {134, 135};
  full.TargetIndex = {1, 2, 3};
  full.relatedString = {"k1", "m2"};
  full.Mainvalues = {-7};
  // Three objectives of different shape: one with several emptied lists, one richly filled and one
  // with defaults. Their order has to survive as well.
  quest.LevelObjs = {bare, full, Objective{}};

  game.qcount.clear();
  for (int i = 0; i < kQuestCounterCount; ++i) game.qcount.push_back(i - 40);
  game.hiddencount.clear();
  // The two numbers differ in each entry, for example {-1, 0} first and {4, 15} at index 5, so
  // swapped fields or shifted entries show up.
  for (int i = 0; i < kHiddenQuestCount; ++i) game.hiddencount.push_back({i - 1, 3 * i});
}

// Compares one field at a time so that a failure names the record that differs. nowday is included
// although it is not saved, so a caller that saved a non-zero day must adjust its expected copy.
void ExpectSameGame(const GameData& actual, const GameData& expected) {
  EXPECT_EQ(actual.StudentParaList, expected.StudentParaList);
  EXPECT_EQ(actual.Dayinfo, expected.Dayinfo);
  EXPECT_EQ(actual.CurrentTimeTable, expected.CurrentTimeTable);
  EXPECT_EQ(actual.CurrentQuestList, expected.CurrentQuestList);
  EXPECT_EQ(actual.selectedQuest, expected.selectedQuest);
  EXPECT_EQ(actual.qcount, expected.qcount);
  EXPECT_EQ(actual.hiddencount, expected.hiddencount);
  EXPECT_EQ(actual.nowday, expected.nowday);
}

class SaveRecordsTest : public ::testing::Test {
 protected:
  // The next start of the app: new stores reading what the last one left on disk.
  void Reopen() { disk_.Reopen(); }
  fs::path SaveFolder() const { return disk_.SaveFolder(); }
  // Returns the file's bytes as they lie on disk, without decrypting. A file that cannot be opened
  // gives an empty string, so callers that search for absent text must first check that something
  // was read.
  std::string RawFile(const std::string& gameName) const {
    // The disk name is obtained from the game's name rather than assumed to equal it. Binary mode
    // keeps the platform from translating line endings.
    std::ifstream in(SaveFolder() / *engine::SaveFileDiskName(gameName), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Fetch the store again after Reopen instead of keeping a reference from before, because Reopen
  // puts new stores in place.
  DataManager& Store() { return disk_.Store(); }
  engine::SaveStore& Saves() { return disk_.Saves(); }
  engine::Preferences& Prefs() { return disk_.Prefs(); }

  chalkbloom::testing::StoreOnDisk disk_{"chalkbloom-records", ParameterList{}, kPassword};
};

TEST_F(SaveRecordsTest, TheThreeSettingsUseTheConfiguredPassword) {
  using Location = engine::SaveSettings::Location;
  // Both file settings name the same save file and differ in encryption, which is how the readable
  // timetable can share a file with the encrypted records.
  const DataManager& store = Store();
  EXPECT_EQ(store.settingpre.location, Location::File);
  EXPECT_EQ(store.settingpre.file, "SaveData");
  EXPECT_TRUE(store.settingpre.encrypt);
  EXPECT_EQ(store.settingpre.password, kPassword);
  EXPECT_EQ(store.litesettings.location, Location::File);
  EXPECT_EQ(store.litesettings.file, "SaveData");
  EXPECT_FALSE(store.litesettings.encrypt);
  EXPECT_EQ(store.prefsSetting.location, Location::Preferences);
  EXPECT_TRUE(store.prefsSetting.encrypt);
  EXPECT_EQ(store.prefsSetting.password, kPassword);
  // Compares addresses: the store must refer to the fixture's definitions themselves, not to an
  // equal copy.
  EXPECT_EQ(store.StudentsParaAsset, &disk_.Definitions());
  // Savedata differs from the main file SaveData only in one letter's case, yet must be kept as a
  // name of its own.
  for (const std::string file : {"Temp_File", "Savedata"}) {
    const engine::SaveSettings settings = store.SettingsForFile(file);
    EXPECT_EQ(settings.file, file);
    EXPECT_EQ(settings.location, Location::File);
    EXPECT_TRUE(settings.encrypt);
    EXPECT_EQ(settings.password, kPassword);
  }
}

TEST_F(SaveRecordsTest, EveryRecordComesBackAsItWasSaved) {
  FillGame(Store());
  Store().nowday = 77;
  ASSERT_TRUE(Store().SaveDataAllInOne());
  // Copies the game part of the store before Reopen, because afterwards this data exists nowhere
  // but on disk.
  GameData expected = Store();
  expected.nowday = 0;  // the day number is not saved: the calendar computes it again

  Reopen();
  ASSERT_TRUE(Store().LoadAll());

  ExpectSameGame(Store(), expected);
}

TEST_F(SaveRecordsTest, EachSaveOperationWritesItsOwnTagWithItsOwnSettings) {
  struct Case {
    std::string operation;
    std::function<bool(DataManager&)> save;
    std::string tag;
    bool encrypted;
  };
  // Each row holds the operation, the tag it must write and whether that record is encrypted; the
  // timetable is the one that is not.
  const std::vector<Case> cases = {
      {"SaveStudentList", &DataManager::SaveStudentList, "StudentList", true},
      {"SaveDayInfo", &DataManager::SaveDayInfo, "Dayinfo", true},
      {"SaveTimeTable", &DataManager::SaveTimeTable, "CurrentTable", false},
      {"SaveCurrentQuestList", &DataManager::SaveCurrentQuestList, "CurrentQuestList", true},
      {"SaveSelectedQuest", &DataManager::SaveSelectedQuest, "SelectedQuest", true},
      {"SaveQCount", &DataManager::SaveQCount, "QCount", true},
      {"SaveHiddenQuestCount", &DataManager::SaveHiddenQuestCount, "HQCount", true},
  };
  FillGame(Store());
  for (const Case& c : cases) {
    // Starts each operation from an empty folder, so the file and tag lists below contain nothing
    // but what this operation wrote.
    ASSERT_TRUE(Saves().DeleteDirectory());
    ASSERT_TRUE(c.save(Store())) << c.operation;
    EXPECT_EQ(Saves().Files(), std::vector<std::string>{"SaveData"}) << c.operation;
    EXPECT_EQ(Saves().Tags("SaveData"), std::vector<std::string>{c.tag}) << c.operation;
    // Settings load only the kind of record they write, so this tells which settings were used.
    const engine::SaveSettings& right = c.encrypted ? Store().settingpre : Store().litesettings;
    // The opposite settings for the same file. Loading with them has to fail, otherwise the
    // successful load would not prove which kind of record was written.
    const engine::SaveSettings& wrong = c.encrypted ? Store().litesettings : Store().settingpre;
    LogCapture log;  // the refused load below is reported; that report is expected here
    EXPECT_TRUE(Saves().Load(c.tag, right).has_value()) << c.operation;
    EXPECT_FALSE(Saves().Load(c.tag, wrong).has_value()) << c.operation;
  }
}

TEST_F(SaveRecordsTest, GameRecordsAreEncryptedAndTheTimetableIsNot) {
  FillGame(Store());
  ASSERT_TRUE(Store().SaveDataAllInOne());

  const std::string raw = RawFile("SaveData");
  // Needed before the searches below: in an empty string nothing is found, so the checks for
  // absent text would pass without a file.
  ASSERT_FALSE(raw.empty());
  EXPECT_EQ(raw.find(kSecretTag), std::string::npos);
  EXPECT_EQ(raw.find("수학 성적 올리기"), std::string::npos);  // the teacher quest's title
  EXPECT_EQ(raw.find("탐구 토론"), std::string::npos);         // the selected quest's name
  // The counterpart of the searches above: the timetable must be found word for word, which also
  // shows that the raw bytes really are searchable.
  EXPECT_NE(raw.find(Store().CurrentTimeTable), std::string::npos);
  // The wrong password opens nothing.
  engine::SaveSettings wrongPassword = Store().settingpre;
  wrongPassword.password = "another-password";
  LogCapture log;
  EXPECT_FALSE(Saves().Load("StudentList", wrongPassword).has_value());
}

TEST_F(SaveRecordsTest, OtherFilesAndPreferenceEntriesStaySeparate) {
  FillGame(Store());
  ASSERT_TRUE(Store().SaveDataAllInOne());
  // A snapshot of the main file's bytes, to show that the three saves below do not rewrite it in
  // any way.
  const std::string before = RawFile("SaveData");

  ASSERT_TRUE(Saves().Save("booklist", std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8},
                           Store().SettingsForFile("Savedata")));
  ASSERT_TRUE(
      Saves().Save("TempValue", std::vector<int>{4, 9, 12, 60}, Store().SettingsForFile("Temp_File")));
  ASSERT_TRUE(Saves().Save("random", 48213, Store().prefsSetting));

  EXPECT_EQ(RawFile("SaveData"), before);
  // The expected order is part of the check: a capital D sorts before a small d, so SaveData comes
  // ahead of Savedata.
  EXPECT_EQ(Saves().Files(), (std::vector<std::string>{"SaveData", "Savedata", "Temp_File"}));
  // Asks the main file for a tag written to Savedata, which would be found if the two names led to
  // the same file.
  EXPECT_FALSE(Saves().KeyExists("booklist", Store().settingpre));
  EXPECT_EQ(Saves().Load<std::vector<int>>("booklist", Store().SettingsForFile("Savedata")),
            (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  // The consistency token is a preference entry under its own name, sealed.
  ASSERT_TRUE(Prefs().HasKey("random"));
  // The stored text must not contain the number's digits, while loading it with the right settings
  // still returns the number.
  EXPECT_EQ(Prefs().GetString("random").find("48213"), std::string::npos);
  EXPECT_EQ(Saves().Load<int>("random", Store().prefsSetting), 48213);

  Reopen();
  EXPECT_TRUE(Store().LoadAll());
  EXPECT_EQ(Saves().Load<int>("random", Store().prefsSetting), 48213);
}

// Each way a saved game can be unusable. The store must refuse it whole and keep what it held.
struct DamageCase {
  std::string name;
  // The tag the log must name, or "" when the damage is to the whole file.
  std::string tag;
  // Runs after a complete save and before the stores are reopened, so it can damage the game
  // through the open stores or directly through the file's path.
  std::function<void(DataManager&, engine::SaveStore&, const fs::path& file)> damage;
};

// GoogleTest finds this overload by the type's namespace and uses it to print a failing row by
// name instead of as raw bytes.
void PrintTo(const DamageCase& row, std::ostream* out) { *out << row.name; }

class LoadAllFailureTest : public SaveRecordsTest, public ::testing::WithParamInterface<DamageCase> {};

// Saves a full game, damages one thing, reopens and gives the new store recognisable values.
// LoadAll must then return false, report the failure and leave those values alone, even if other
// records in the file could be read.
TEST_P(LoadAllFailureTest, RefusesTheGameAndKeepsTheStoreAsItWas) {
  FillGame(Store());
  ASSERT_TRUE(Store().SaveDataAllInOne());
  GetParam().damage(Store(), Saves(), SaveFolder() / *engine::SaveFileDiskName("SaveData"));
  Reopen();
  Store().nowday = 12;
  // Unlike the saved {3, 10, 7, 3, 5, 900}, so both a partly applied load and a reset of the store
  // would be noticed.
  Store().Dayinfo = {1, 0, 0, 0, 0, 250};
  const GameData before = Store();

  LogCapture log;
  EXPECT_FALSE(Store().LoadAll());

  ExpectSameGame(Store(), before);
  EXPECT_TRUE(log.Mentions("could not be loaded"));
  if (!GetParam().tag.empty()) {
    // The quotes are part of the search: without them QCount would also be found in a message
    // about HQCount.
    EXPECT_TRUE(log.Mentions("\"" + GetParam().tag + "\"")) << ::testing::PrintToString(log.lines);
  }
}

// Rewrites one record of the store's save file with another value (through the store, so the file
// itself stays sound and only the record is wrong).
template <class T>
std::function<void(DataManager&, engine::SaveStore&, const fs::path&)> Rewrite(std::string tag, T value,
                                                                               bool encrypted = true) {
  // Captures copies, because the function runs long after the arguments of Rewrite are gone. It
  // writes under the same tag, replacing the good record while the others stay as saved.
  return [tag, value, encrypted](DataManager& store, engine::SaveStore& saves, const fs::path&) {
    // A failed ASSERT leaves this function but not the test that called it, so the test continues
    // and reports its own failures too.
    ASSERT_TRUE(saves.Save(tag, value, encrypted ? store.settingpre : store.litesettings));
  };
}

std::function<void(DataManager&, engine::SaveStore&, const fs::path&)> Delete(std::string tag,
                                                                              bool encrypted = true) {
  // The flag has to match how the record was written: false for the timetable, which is saved with
  // the unencrypted settings.
  return [tag, encrypted](DataManager& store, engine::SaveStore& saves, const fs::path&) {
    ASSERT_TRUE(saves.DeleteKey(tag, encrypted ? store.settingpre : store.litesettings));
  };
}

// The entries are all defaults, so the number of entries is what makes the 149, 151 and 0 tables
// unacceptable.
std::vector<ParaItems> TableOfLength(int length) {
  return std::vector<ParaItems>(static_cast<size_t>(length));
}

// Several rows miss the right size by one: 149 or 151 table entries around 150, 5 day values
// instead of 6, 19 timetable characters instead of 20. TableWrittenInTheClear has the correct
// length and is refused for being unencrypted. The two rows that damage the whole file or folder
// expect StudentList to be named in the log.
INSTANTIATE_TEST_SUITE_P(
    Damage, LoadAllFailureTest,
    ::testing::Values(DamageCase{"MissingStudentList", "StudentList", Delete("StudentList")},
                      DamageCase{"MissingDayinfo", "Dayinfo", Delete("Dayinfo")},
                      DamageCase{"MissingCurrentTable", "CurrentTable", Delete("CurrentTable", false)},
                      DamageCase{"MissingCurrentQuestList", "CurrentQuestList", Delete("CurrentQuestList")},
                      DamageCase{"MissingSelectedQuest", "SelectedQuest", Delete("SelectedQuest")},
                      DamageCase{"MissingQCount", "QCount", Delete("QCount")},
                      DamageCase{"MissingHQCount", "HQCount", Delete("HQCount")},
                      DamageCase{"ShortTable", "StudentList", Rewrite("StudentList", TableOfLength(149))},
                      DamageCase{"LongTable", "StudentList", Rewrite("StudentList", TableOfLength(151))},
                      DamageCase{"EmptyTable", "StudentList", Rewrite("StudentList", TableOfLength(0))},
                      DamageCase{"TableOfAnotherKind", "StudentList", Rewrite("StudentList", 150)},
                      DamageCase{"TableWrittenInTheClear", "StudentList",
                                 Rewrite("StudentList", TableOfLength(150), false)},
                      DamageCase{"ShortDayinfo", "Dayinfo",
                                 Rewrite("Dayinfo", std::vector<int>{1, 0, 0, 0, 0})},
                      DamageCase{"ShortTimetable", "CurrentTable",
                                 Rewrite("CurrentTable", std::string(19, '0'), false)},
                      DamageCase{"FourQuestSlots", "CurrentQuestList",
                                 Rewrite("CurrentQuestList", std::vector<QuestSaveData>(4))},
                      DamageCase{"SelectedQuestOfAnotherKind", "SelectedQuest",
                                 Rewrite("SelectedQuest", std::string("quest"))},
                      DamageCase{"ShortQCount", "QCount", Rewrite("QCount", std::vector<int>(79, -1))},
                      DamageCase{"ShortHQCount", "HQCount", Rewrite("HQCount", std::vector<HiddenCount>(71))},
                      DamageCase{"DamagedFile", "StudentList",
                                 [](DataManager&, engine::SaveStore&, const fs::path& file) {
                                   // Append mode keeps all the saved bytes and adds text after
                                   // them, so the records themselves are intact and the file must
                                   // still be refused.
                                   std::ofstream(file, std::ios::binary | std::ios::app) << "garbage";
                                 }},
                      DamageCase{"NoSaveFolder", "StudentList",
                                 [](DataManager&, engine::SaveStore&, const fs::path& file) {
                                   // Removes the folder along with the file, so the reopened
                                   // stores start without either.
                                   fs::remove_all(file.parent_path());
                                 }}),
    [](const auto& info) { return info.param.name; });

TEST_F(SaveRecordsTest, WipeRemovesEveryKeyAndEverySaveFile) {
  FillGame(Store());
  // Plain preference entries of three types come first, then sealed ones and three save files, so
  // the wipe has to reach all the places where the stores keep data.
  Prefs().SetString("Player", "김하늘");
  Prefs().SetInt("PlayCount", 2);
  Prefs().SetFloat("BGMVolume", 0.3f);
  Prefs().SetString("visit0", "가정 방문");
  ASSERT_TRUE(Saves().Save("random", 99, Store().prefsSetting));
  ASSERT_TRUE(Saves().Save("Remember0", std::string("YNNYN"), Store().prefsSetting));
  ASSERT_TRUE(Store().SaveDataAllInOne());
  ASSERT_TRUE(Saves().Save("booklist", std::vector<int>(8, 1), Store().SettingsForFile("Savedata")));
  ASSERT_TRUE(
      Saves().Save("TempInfo", std::vector<std::string>(4, "졸업"), Store().SettingsForFile("Temp_File")));
  // Puts the preferences on disk before the wipe. Without this the check after Reopen could pass
  // merely because they had never been written.
  Prefs().Flush();

  Store().WipeAllData();

  EXPECT_TRUE(Prefs().Entries().empty());
  EXPECT_TRUE(Saves().Files().empty());
  // Lists the real folder, which also catches leftovers that the store itself does not count as
  // save files. The folder must still exist after the wipe, since iterating a missing one throws.
  for (const auto& entry : fs::directory_iterator(SaveFolder()))
    ADD_FAILURE() << "left in the save folder: " << entry.path().filename();

  // Repeats the checks with new stores, because a wipe that cleared just the memory would bring
  // the old entries back at the next start.
  Reopen();
  EXPECT_FALSE(Prefs().HasKey("PlayCount"));
  EXPECT_FALSE(Prefs().HasKey("random"));
  EXPECT_TRUE(Saves().Files().empty());
  LogCapture log;
  EXPECT_FALSE(Store().LoadAll());
}

}  // namespace
}  // namespace game
