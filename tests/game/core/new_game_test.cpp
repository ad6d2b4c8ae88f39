// The title screen's rules and the store's wake-up: the new game's records and keys, the consistency
// token, the state the title opens in, the three restarts and the give-up (what they reset and what they
// keep), the give-up offer and continue; then the real title screen in a headless session, for what only
// the screen shows: a save that cannot be loaded at start, the second opening, and one press, one effect.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "app/Session.h"
#include "engine/core/Format.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "game/core/DataManager.h"
#include "game/core/NewGame.h"
#include "game/core/screens/BaseSceneManager.h"
#include "game/core/screens/DataStoreObject.h"
#include "game/core/screens/TitleScreen.h"
#include "tests/fixtures/FileDamage.h"
#include "tests/fixtures/HeadlessLaunch.h"
#include "tests/fixtures/StoreOnDisk.h"
#include "tests/fixtures/TestFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Checks the rules at two depths. The tests on `NewGameTest` hold the stores on a scratch folder,
// begin mostly from `NewGame` or `PlayedGame`, call one rule function directly and compare the
// memory, often also a second `DataManager` loaded from the same disk. The tests on
// `TitleScreenTest` launch whole headless sessions on a data folder, so what one launch leaves
// reaches the next through the files, and short scripts press buttons and check what is visible.
// The parameterized suites derive from one of these two fixtures and take rows whose names become
// test names. The expected numbers come from `MakeDefinitions` and the formulas below.
constexpr int kSubjectStart = 120;
constexpr int kCapacity = 7;
// Reference value of a quarter: quarter 0 gives 100, quarter 3 gives 220, quarter 4 gives 260 and
// quarter 8 gives 420. No two quarters share a value, so a test can tell from the number alone
// which quarter a restart used.
int ReferenceOf(int quarter) { return 100 + 40 * quarter; }
// `pair` is 4 * student + subject, 0 to 15. Pair 14 in quarter 0 gives 20 + 0 + 14 = 34; pair 0 in
// quarter 4 gives 40. Within one quarter no two pairs share a value, so a swapped student or
// subject shows up.
int AcquisitionOf(int pair, int quarter) { return 20 + 5 * quarter + pair; }

// A table whose every value says where it came from: subjects start at 120, every other entry at its
// own index + 1000, acquisitions and the reference value of definition 64 by quarter.
ParameterList MakeDefinitions() {
  ParameterList list = chalkbloom::testing::PlainDefinitions();
  // Runs first because it overwrites each entry. The steps below then replace the entries that
  // need a chosen value, and moving this loop after them would wipe those out.
  for (int index = 0; index < kParameterCount; ++index) list.Parameterlist[index].FixedValue = {1000 + index};
  for (int s = 0; s < kStudentCount; ++s) {
    for (int k = 0; k < kSubjectCount; ++k)
      list.Parameterlist[para::SubjectValue(s, k)].FixedValue = {kSubjectStart};
    // Type 0 is what a restart turns into `ParaType::hundred`; the year one restart test relies on
    // this after `PlayedGame` has changed the kind of one trust entry.
    list.Parameterlist[para::Trust(s)].maxValueType = 0;
    list.Parameterlist[para::Trust(s)].FixedValue = {50};
    list.Parameterlist[para::Stress(s)].maxValueType = 1;
    list.Parameterlist[para::Stress(s)].FixedValue = {10};
  }
  for (int pair = 0; pair < 16; ++pair) {
    Parameter& acquisition = list.Parameterlist[GameData::queatervalueindex[pair]];
    acquisition.maxValueType = 0;
    // Drops the single 1000 + index value set above. Without this the quarter values would start
    // at position 1 and each lookup by quarter would be off by one.
    acquisition.FixedValue.clear();
    // Eleven values, quarters 0 to 10, which covers the highest quarter a test places the calendar
    // in, quarter 8 of the third year.
    for (int quarter = 0; quarter <= 10; ++quarter)
      acquisition.FixedValue.push_back(AcquisitionOf(pair, quarter));
  }
  list.Parameterlist[para::kReferenceTable].FixedValue.clear();
  for (int quarter = 0; quarter <= 10; ++quarter) {
    list.Parameterlist[para::kReferenceTable].FixedValue.push_back(ReferenceOf(quarter));
  }
  // Differs from the 2 that the opening test puts in the store beforehand, so finding 7 afterwards
  // proves that the title wrote the capacity from the definitions.
  list.Parameterlist[para::kItemCapacity].FixedValue = {kCapacity};
  list.Parameterlist[para::kEndingFlag].FixedValue = {0};
  return list;
}

// Builds the folder name from the running test's suite and name, so tests do not share files. It
// needs a current test: gtest has set one by the time a fixture's members are initialized, but
// there is none at static initialization. `kind` separates two folders of the same test, such as
// "rules" and "kills".
fs::path TestFolder(const std::string& kind) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return chalkbloom::testing::MakeTestFolder("chalkbloom-" + kind + "-" + info->test_suite_name() + "-" +
                                             info->name());
}

// Stores wired together as in a running game but without an engine or screen. The rule functions
// take `store` and reach the save files and preferences through it, while the tests look at
// `saves` and `prefs` directly to see what was written.
class NewGameTest : public ::testing::Test {
 protected:
  ~NewGameTest() override { fs::remove_all(dir); }

  // Reads an entry through `prefsSetting`, which keeps it encrypted among the preferences rather
  // than in a save file; deleting the preference key "random" is how a later case removes the
  // token. An absent entry comes back as an empty optional, which differs from a stored 0.
  std::optional<int> Secure(const char* name) { return saves.Load<int>(name, store.prefsSetting); }
  // A missing record comes back as an empty vector, so a comparison with the expected 44, 66 or 16
  // values fails instead of the test dereferencing an empty optional.
  std::vector<int> Ints(const std::string& tag, const std::string& file = "SaveData") {
    return saves.Load<std::vector<int>>(tag, store.SettingsForFile(file)).value_or(std::vector<int>{});
  }
  void NewGame(int token = 4242) {
    // The script has to be set before the call, since `InitializeListSetting` draws the token
    // during it.
    random.Script(token);
    InitializeListSetting(store, random);
  }
  // A game that has been played for a while: the teacher has grown, the items are stocked, quests have
  // been met, a year 1 autumn date, an ending pending.
  void PlayedGame() {
    // Gives the whole store a known base first, with token 4242. The lines below then move values
    // away from their initial ones, so a restart that forgets to reset one of them is caught.
    NewGame();
    // Without a teacher name `OpenTitle` reports `NoGame` and builds a new game, whatever else is
    // stored.
    prefs.SetString("Player", "김하늘");
    for (int i = 98; i <= 121; ++i) store.StudentParaList[i].ParaValue = 5000 + i;
    store.StudentParaList[para::kResearchPoints].ParaValue = 777;
    for (int i = 133; i <= 142; ++i) store.StudentParaList[i].ParaValue = 3;
    for (int a = 0; a < 8; ++a) store.StudentParaList[para::ActivityCount(a)].ParaValue = 4;
    store.StudentParaList[para::kLastPointGrantDay].ParaValue = 56;
    store.StudentParaList[para::kEndingFlag].ParaValue = 1;
    store.StudentParaList[para::SubjectValue(2, 1)].ParaValue = 999;
    // Changes the kind and not the value, so the restart test can tell a full copy of the authored
    // entry from a reset of the number alone.
    store.StudentParaList[para::Trust(1)].paratype = ParaType::noLimit;
    store.Dayinfo = {1, 3, 5, 2, 3, ReferenceOf(3)};
    // One quest slot, one quest counter and one hidden counter are touched and their neighbours
    // stay at the initial values. That lets the restart test check both the entries that were met
    // and those that were not.
    store.CurrentQuestList[2].QuestIndex = 17;
    store.qcount[4] = 3;
    store.hiddencount[9] = {2, 5};
    store.CurrentTimeTable = "11223344556677889900";
    // Writes what has been changed in the store's memory so far. The weekly records and the grade
    // report below are separate records saved directly, and the preference entries stay in memory
    // until a flush.
    store.SaveDataAllInOne();
    saves.Save("WeeklyStrings", std::vector<std::string>(16, "주간"), store.litesettings);
    saves.Save("WeeklyDelta", std::vector<int>(16, 2), store.litesettings);
    saves.Save("GradeReport1", std::vector<int>(44, 3), store.settingpre);
    for (int v = 0; v < 4; ++v) prefs.SetString(engine::Format("visit{0}", v), "가정 방문");
    // Run number 3, so one restart must give 4, a second give-up 5 and a rebuilt game 1.
    prefs.SetInt("PlayCount", 3);
    prefs.SetInt("DDay", 4);
    prefs.SetInt("ClassOrder", 5);
    prefs.SetInt("Stress2", 0);
    prefs.SetString("Series", "010203");
  }

  // The members are initialized in this order and each needs the ones before it: `prefs` and
  // `saves` need `dir`, `saves` needs `prefs`, and `store` needs `saves`, `prefs` and
  // `definitions`. Reordering them would hand a constructor an object that does not exist yet.
  fs::path dir = TestFolder("rules");
  ParameterList definitions = MakeDefinitions();
  engine::Preferences prefs{dir / "preferences.json"};
  engine::SaveStore saves{dir / "saves", prefs};
  DataManager store{saves, prefs, definitions, "test-password"};
  engine::Random random{7};
};

TEST_F(NewGameTest, ANewGameWritesTheInitialValueOfEveryRecordAndKey) {
  NewGame(4242);

  // Fatal on purpose: the loops below index deep into the table and must not run on a shorter one.
  ASSERT_EQ(store.StudentParaList.size(), static_cast<size_t>(kParameterCount));
  for (int s = 0; s < kStudentCount; ++s) {
    for (int k = 0; k < kSubjectCount; ++k) {
      EXPECT_EQ(store.Para(para::SubjectValue(s, k)), kSubjectStart);
      EXPECT_EQ(store.Para(para::LastWeekValue(s, k)), kSubjectStart) << "entries 82-97 copy the subjects";
      const int pair = 4 * s + k;
      EXPECT_EQ(store.Para(para::Acquisition(s, k)), AcquisitionOf(pair, 0));
      // The class level follows from the acquisition value, with the step at 31. In quarter 0,
      // pair 10 has 20 + 10 = 30 and gets level 1, while pair 11 has 31 and gets level 2, so the
      // sixteen pairs cover both sides of the limit.
      EXPECT_EQ(store.Para(para::ClassLevel(s, k)), AcquisitionOf(pair, 0) < 31 ? 1 : 2);
    }
  }
  EXPECT_EQ(store.Dayinfo, (std::vector<int>{1, 0, 0, 0, 0, ReferenceOf(0)}));
  EXPECT_EQ(store.CurrentQuestList, std::vector<QuestSaveData>(5));
  EXPECT_EQ(store.qcount, std::vector<int>(80, -1));
  EXPECT_EQ(store.hiddencount, std::vector<HiddenCount>(72, HiddenCount{-1, 0}));
  EXPECT_EQ(store.CurrentTimeTable, "00000000000000000000");
  EXPECT_EQ(store.selectedQuest, QuestData{});

  const std::pair<const char*, int> keys[] = {
      {"PlusOneDay", 0}, {"DDay", -1},   {"ClassOrder", 0}, {"BusCount", 9}, {"PeroidCheck", -1},
      {"Stress0", 1},    {"Stress1", 1}, {"Stress2", 1},    {"Stress3", 1},  {"PlayCount", 1}};
  for (const auto& [key, value] : keys) {
    EXPECT_TRUE(prefs.HasKey(key)) << key;
    // The default 12345 is none of the expected values, so a missing key cannot pass for a stored
    // one, not even where 0 or -1 is expected.
    EXPECT_EQ(prefs.GetInt(key, 12345), value) << key;
  }
  // The token is kept twice, in the parameter table and as an encrypted preference entry. The
  // title later compares the two, so a new game has to write the same number to both places.
  EXPECT_EQ(store.Para(para::kConsistencyToken), 4242);
  EXPECT_EQ(Secure("random"), 4242);

  // Everything in memory is on disk: a fresh store loads the same game.
  DataManager reloaded(saves, prefs, definitions, "test-password");
  ASSERT_TRUE(reloaded.LoadAll());
  EXPECT_EQ(static_cast<GameData&>(reloaded).StudentParaList, store.StudentParaList);
  EXPECT_EQ(reloaded.Dayinfo, store.Dayinfo);
  for (int r = 0; r < 5; ++r)
    EXPECT_EQ(Ints(engine::Format("GradeReport{0}", r)), std::vector<int>(44, 0)) << r;
  // These records are read straight from the save file, because comparing the members of the
  // reloaded store would not show them.
  EXPECT_EQ(Ints("EDList"), std::vector<int>(66, -1));
  EXPECT_EQ(saves.Load<std::vector<std::string>>("GRInfo", store.settingpre),
            std::vector<std::string>(60, "None"));
}

// A game killed in the middle of building a new game must not leave a device that claims a game whose
// records are not there (the next start would fail to load it): the mark that a game exists, "PlayCount",
// reaches the disk only after the records. A save folder that cannot be written leaves the disk as a kill
// before the records would; the preferences the new game flushes early (the consistency token) must not
// carry the mark along.
TEST(NewGameOrder, TheGameIsMarkedAsCreatedOnlyAfterItsRecordsAreWritten) {
  const fs::path dir = TestFolder("order");
  // A regular file now has the name of the save folder, so no record can be written below it. The
  // preference file lies next to it and stays writable, which separates the two kinds of writes.
  std::ofstream(dir / "saves") << "a file where the save folder would go";
  // Swallows the storage errors that this setup provokes deliberately.
  const engine::StorageReporter quiet = [](std::string_view) {};
  ParameterList definitions = MakeDefinitions();
  {
    engine::Preferences prefs{dir / "preferences.json", quiet};
    engine::SaveStore saves{dir / "saves", prefs, quiet};
    DataManager store{saves, prefs, definitions, "test-password"};
    engine::Random random{7};
    InitializeListSetting(store, random);
    // A second `Preferences` on the same file sees what has been flushed and not what `prefs`
    // still holds in memory. Asking `prefs` itself would not answer the question, since it may
    // already have the key.
    const engine::Preferences onDisk{dir / "preferences.json", quiet};
    EXPECT_TRUE(onDisk.HasKey("random")) << "the token is flushed at once, as the test needs";
    EXPECT_FALSE(onDisk.HasKey("PlayCount"));
  }
  // This is a plain `TEST` without the fixture, whose `saves` would sit on a usable folder, so it
  // has to clean up itself. The inner block has ended by now, so the stores are gone before their
  // folder is.
  fs::remove_all(dir);
}

TEST_F(NewGameTest, TheConsistencyTokenIsDrawnFromItsWholeRange) {
  // Scripted draws are clamped into the asked range, so the ends show which range was asked for.
  const std::pair<int, int> draws[] = {{-5000000, -99999}, {5000000, 999999}, {-99999, -99999}, {0, 0}};
  for (const auto& [scripted, token] : draws) {
    NewGame(scripted);
    EXPECT_EQ(store.Para(para::kConsistencyToken), token);
    EXPECT_EQ(Secure("random"), token);
  }
}

// ---- every way into a new run forgets the previous run's pending ending ----

struct RunStartCase {
  const char* name;
  // The generator is passed to each start although only the new game draws from it. This gives the
  // new game and the restarts one signature, so a single test body can run them all.
  std::function<void(DataManager&, engine::Random&)> start;
  // gtest finds this by argument-dependent lookup and prints the row's name in failure messages
  // instead of the raw bytes of the struct.
  friend void PrintTo(const RunStartCase& row, std::ostream* os) { *os << row.name; }
};

class RunStartTest : public NewGameTest, public ::testing::WithParamInterface<RunStartCase> {};

TEST_P(RunStartTest, ForgetsThePendingEndingOfThePreviousRun) {
  PlayedGame();
  prefs.SetInt("FinalExam", 2);
  // A record in the separate file "Temp_File", which stands next to "FinalExam" as the second
  // trace of a pending ending. The assertion below proves that the file was there, since its
  // absence after the start would otherwise mean nothing.
  saves.Save("TempValue", std::vector<int>{1, 2, 3, 4}, store.SettingsForFile("Temp_File"));
  ASSERT_TRUE(saves.FileExists("Temp_File"));

  GetParam().start(store, random);

  EXPECT_FALSE(prefs.HasKey("FinalExam"));
  EXPECT_FALSE(saves.FileExists("Temp_File"));
  // Follows from the missing "FinalExam": with 1 or 2 still stored, continue would lead into the
  // old run's ending.
  EXPECT_EQ(ContinueTarget(prefs), "1TimeTable");
}

// The title's restart choices and the give-up.
const RunStartCase kRestarts[] = {
    {"YearOne", [](DataManager& s, engine::Random&) { ReStartSetting(s); }},
    {"YearTwo", [](DataManager& s, engine::Random&) { SecondYearReStart(s); }},
    {"YearThree", [](DataManager& s, engine::Random&) { ThirdYearRestart(s); }},
    {"GiveUp", [](DataManager& s, engine::Random&) { ForgiveRestart(s); }},
};

// The new game is listed apart from `kRestarts` because that table also feeds the kill test, which
// expects the run count to go from 3 to 4. A new game sets it to 1 and would not fit there.
INSTANTIATE_TEST_SUITE_P(EveryStart, RunStartTest,
                         ::testing::Values(RunStartCase{
                             "NewGame",
                             [](DataManager& s, engine::Random& r) { InitializeListSetting(s, r); }}),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(EveryRestart, RunStartTest, ::testing::ValuesIn(kRestarts),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- restarts ----

TEST_F(NewGameTest, ARestartInYearOneStartsTheStudentsAndQuestsAgainAndKeepsTheTeacher) {
  PlayedGame();
  // A full copy taken before the restart, so the entries that must stay are compared with their
  // kinds and not just with their numbers.
  const std::vector<ParaItems> before = store.StudentParaList;
  // A new game fills this list with -1. Filling it with 2 makes a collection that was wrongly
  // started again visible at the end of the test.
  saves.Save("EDList", std::vector<int>(66, 2), store.settingpre);

  ReStartSetting(store);

  // The students: every entry 0-97 as authored (kinds too), the levels of quarter 0, last week's copy.
  EXPECT_EQ(store.Para(para::SubjectValue(2, 1)), kSubjectStart);
  // `PlayedGame` had set this entry to `noLimit`; the kind comes back from the definitions, where
  // the trust entries have type 0.
  EXPECT_EQ(store.StudentParaList[para::Trust(1)].paratype, ParaType::hundred);
  EXPECT_EQ(store.Para(para::Trust(1)), 50);
  // Student 3 and subject 2 make pair 4 * 3 + 2 = 14, so 20 + 0 + 14 = 34 is expected, the value
  // of quarter 0 and not that of the quarter the old run stood in.
  EXPECT_EQ(store.Para(para::Acquisition(3, 2)), AcquisitionOf(14, 0));
  EXPECT_EQ(store.Para(para::LastWeekValue(2, 1)), kSubjectStart);
  for (int a = 0; a < 8; ++a) EXPECT_EQ(store.Para(para::ActivityCount(a)), 0);
  EXPECT_EQ(store.Para(para::kLastPointGrantDay), -1);
  EXPECT_EQ(store.Para(para::kEndingFlag), 0);
  EXPECT_EQ(store.Dayinfo, (std::vector<int>{1, 0, 0, 0, 0, ReferenceOf(0)}));
  // The teacher's growth, the research points, the items and the token stay.
  for (int i :
       {98, 110, 121, para::kResearchPoints, 133, 142, para::kItemCapacity, para::kConsistencyToken}) {
    // Entries 98, 110 and 121 still hold 5098, 5110 and 5121 from `PlayedGame`. The token has to
    // stay because its second copy in the preferences is compared with it at the next opening.
    EXPECT_EQ(store.StudentParaList[i], before[i]) << "entry " << i;
  }

  // The quests: empty slots given by their own slot, met counters back to 0, never-met ones stay -1.
  for (int i = 0; i < 5; ++i) {
    QuestSaveData empty;
    // This differs from a new game, which leaves default slots: after a restart slot i names i as
    // its giver. Slot 2 also shows that the old `QuestIndex` 17 is gone.
    empty.QuestGiver = i;
    EXPECT_EQ(store.CurrentQuestList[i], empty) << "slot " << i;
  }
  EXPECT_EQ(store.qcount[4], 0);
  EXPECT_EQ(store.qcount[5], -1);
  // Only the first number of the pair is reset, from 2 to 0; the 5 survives. A pair that was never
  // met keeps its -1, so 0 and -1 must not be treated as the same state.
  EXPECT_EQ(store.hiddencount[9], (HiddenCount{0, 5}));
  EXPECT_EQ(store.hiddencount[10], (HiddenCount{-1, 0}));

  // The run's keys start again; "PlayCount" counts the new run; the visits and weekly records go.
  EXPECT_EQ(prefs.GetInt("PlayCount"), 4);
  EXPECT_EQ(prefs.GetInt("DDay"), -1);
  EXPECT_EQ(prefs.GetInt("ClassOrder"), 0);
  EXPECT_EQ(prefs.GetInt("Stress2"), 1);
  for (int v = 0; v < 4; ++v) EXPECT_FALSE(prefs.HasKey(engine::Format("visit{0}", v)));
  EXPECT_FALSE(saves.KeyExists("WeeklyStrings", store.litesettings));
  EXPECT_FALSE(saves.KeyExists("WeeklyDelta", store.litesettings));
  // March wears the spring outfit of the series.
  EXPECT_EQ(prefs.GetInt("antmsdht", -1), 1);
  // The collection stays.
  EXPECT_EQ(Ints("EDList"), std::vector<int>(66, 2));

  // All of it is on disk.
  DataManager reloaded(saves, prefs, definitions, "test-password");
  ASSERT_TRUE(reloaded.LoadAll());
  EXPECT_EQ(reloaded.StudentParaList, store.StudentParaList);
  EXPECT_EQ(reloaded.Dayinfo, store.Dayinfo);
  EXPECT_EQ(reloaded.CurrentQuestList, store.CurrentQuestList);
  EXPECT_EQ(reloaded.qcount, store.qcount);
  EXPECT_EQ(reloaded.hiddencount, store.hiddencount);
  EXPECT_EQ(reloaded.CurrentTimeTable, "00000000000000000000");
  // `PlayedGame` had filled this report with 3s on disk, so zeros here show that the restart
  // rewrote it.
  EXPECT_EQ(Ints("GradeReport1"), std::vector<int>(44, 0));
}

struct LaterYearCase {
  const char* name;
  void (*restart)(DataManager&);
  int year;
  int quarter;
  int subjectValue;
  // How many leading values of each 44-value grade report are filled with 9, the rest being 0. The
  // second year has 16 of them and 28 zeros, the third year 32 and 12 zeros.
  int gradedElements;
  friend void PrintTo(const LaterYearCase& row, std::ostream* os) { *os << row.name; }
};

class LaterYearRestartTest : public NewGameTest, public ::testing::WithParamInterface<LaterYearCase> {};

TEST_P(LaterYearRestartTest, PlacesTheNextStudentsAtTheStartOfTheYear) {
  const LaterYearCase& row = GetParam();
  PlayedGame();

  row.restart(store);

  // The second year gives {2, 4, 0, 0, 0, 260} and the third {3, 8, 0, 0, 0, 420}. The reference
  // value has to move with the quarter; a restart that kept the old run's 220 would fail here.
  EXPECT_EQ(store.Dayinfo, (std::vector<int>{row.year, row.quarter, 0, 0, 0, ReferenceOf(row.quarter)}));
  std::vector<int> expectedLast(16, row.subjectValue);
  std::vector<int> last;
  for (int s = 0; s < kStudentCount; ++s) {
    for (int k = 0; k < kSubjectCount; ++k) {
      EXPECT_EQ(store.Para(para::SubjectValue(s, k)), row.subjectValue);
      last.push_back(store.Para(para::LastWeekValue(s, k)));
      // Pair 0 is expected at 20 + 20 + 0 = 40 in the second year, and pair 15 at 20 + 40 + 15 =
      // 75 in the third.
      EXPECT_EQ(store.Para(para::Acquisition(s, k)), AcquisitionOf(4 * s + k, row.quarter))
          << "the year's quarter";
    }
  }
  EXPECT_EQ(last, expectedLast);
  // Last week's values exist both as table entries and as a record of their own, and the two must
  // agree after the restart.
  EXPECT_EQ(Ints("LastValues"), expectedLast);
  std::vector<int> report(44, 0);
  for (int i = 0; i < row.gradedElements; ++i) report[i] = 9;
  for (int r = 0; r < 5; ++r) EXPECT_EQ(Ints(engine::Format("GradeReport{0}", r)), report) << r;
  EXPECT_EQ(prefs.GetInt("PlayCount"), 4);

  DataManager reloaded(saves, prefs, definitions, "test-password");
  ASSERT_TRUE(reloaded.LoadAll());
  EXPECT_EQ(reloaded.StudentParaList, store.StudentParaList);
  EXPECT_EQ(reloaded.Dayinfo, store.Dayinfo);
}

INSTANTIATE_TEST_SUITE_P(Years, LaterYearRestartTest,
                         ::testing::Values(LaterYearCase{"YearTwo", SecondYearReStart, 2, 4, 320, 16},
                                           LaterYearCase{"YearThree", ThirdYearRestart, 3, 8, 570, 32}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewGameTest, GivingUpCountsEachGiveUpAndRestartsInYearOne) {
  PlayedGame();
  ForgiveRestart(store);
  EXPECT_EQ(Secure("ResetTime"), 1);
  EXPECT_EQ(prefs.GetInt("PlayCount"), 4);
  EXPECT_EQ(store.Dayinfo[day::kYear], 1);
  // The second give-up starts from the run the first one created, so the counter has to survive a
  // restart that resets much of the rest.
  ForgiveRestart(store);
  EXPECT_EQ(Secure("ResetTime"), 2);
  EXPECT_EQ(prefs.GetInt("PlayCount"), 5);
}

// ---- a restart killed at any instant ----

// What a relaunch shows of a data folder: the title's state, every record of the save files and every
// preference entry, the encrypted ones opened (their ciphertext differs with every write of the same value).
struct RelaunchView {
  TitleState state;
  engine::SaveValue disk;
  // Two views are equal when the title's state and the stored contents both match, so a disk that
  // opens in the right state with mixed records still counts as different.
  friend bool operator==(const RelaunchView&, const RelaunchView&) = default;
};

class KilledRestartTest : public NewGameTest, public ::testing::WithParamInterface<RunStartCase> {
 protected:
  ~KilledRestartTest() override { fs::remove_all(kills); }

  // The disk as a kill right after the stores' latest write leaves it: the data folder copied whole.
  void TakeDisk() {
    // Copies are numbered by their position in `disks`, with 0 for the state before the restart.
    // They go below `kills`, outside `dir`, so the recursive copy cannot run into its own output.
    const fs::path copy = kills / std::to_string(disks.size());
    fs::copy(dir, copy, fs::copy_options::recursive);
    disks.push_back(copy);
  }

  // The next start of the game on `folder`: new stores load it and the title opens.
  RelaunchView Relaunch(const fs::path& folder) {
    const engine::StorageReporter quiet = [](std::string_view) {};
    engine::Preferences relaunchedPrefs{folder / "preferences.json", quiet};
    engine::SaveStore relaunchedSaves{folder / "saves", relaunchedPrefs, quiet};
    DataManager relaunched{relaunchedSaves, relaunchedPrefs, definitions, "test-password"};
    EXPECT_TRUE(relaunched.LoadAll()) << folder;
    // The same seed for each relaunch, so that if the title draws a number, two relaunches of
    // equal disks still give equal views.
    engine::Random drawn{11};
    // A braced initializer is evaluated from left to right, so the title opens before the records
    // are dumped. The view therefore includes what the opening itself repaired or completed.
    RelaunchView view{OpenTitle(relaunched, drawn), relaunchedSaves.Dump("test-password")};
    for (const auto& [key, value] : relaunchedPrefs.Entries()) {
      const std::optional<engine::SaveValue> record = relaunchedSaves.PreferenceRecord(key, "test-password");
      // An encrypted entry is replaced by its opened value and a plain one is taken from the
      // variant as it is. Comparing the ciphertext would make equal runs look different.
      view.disk["preferences"][key] =
          record ? *record : std::visit([](const auto& plain) { return engine::SaveValue(plain); }, value);
    }
    return view;
  }

  fs::path kills = TestFolder("kills");
  std::vector<fs::path> disks;
};

// A restart rewrites a dozen records one by one. Killed after any of those writes, the next start must
// show the whole finished run (the kill came before the restart took hold) or the whole new run, never the
// new students on the old calendar, a run counted twice or a give-up without its restart.
TEST_P(KilledRestartTest, LeavesTheWholeOldRunOrTheWholeNewOne) {
  PlayedGame();
  // Preference changes wait in memory for a flush. Without this one the first copy would lack the
  // finished run's settings and could not serve as the old run in the comparison.
  ASSERT_TRUE(prefs.Flush()) << "the played game is on disk, as after its last frame";
  TakeDisk();
  // The observers are attached after the first copy, so from here on each copy stands for one
  // further write made by the restart.
  prefs.SetWriteObserver([this] { TakeDisk(); });
  saves.SetWriteObserver([this] { TakeDisk(); });

  GetParam().start(store, random);
  // The end of the frame the title pressed its button in.
  ASSERT_TRUE(prefs.Flush());
  // The callbacks add to `disks`, which belongs to the derived fixture and is destroyed before the
  // stores of the base. A write during teardown must not reach them.
  prefs.SetWriteObserver({});
  saves.SetWriteObserver({});

  // Guards against an empty proof: with too few copies the loop below would have little or nothing
  // between the old and the new run to check.
  ASSERT_GT(disks.size(), 5u) << "the restart writes its records one by one";
  const RelaunchView oldRun = Relaunch(disks.front());
  const RelaunchView newRun = Relaunch(disks.back());
  // The two ends are pinned down first. `PlayedGame` leaves the ending flag at 1, hence a finished
  // run, and the count goes from 3 to 4. If both ends looked alike, the comparisons in the loop
  // would prove nothing.
  EXPECT_EQ(oldRun.state, TitleState::RunFinished);
  EXPECT_EQ(newRun.state, TitleState::InProgress);
  EXPECT_EQ(newRun.disk["preferences"]["PlayCount"], 4);
  // Skips both ends, which are the references themselves. With 8 copies it checks numbers 1 to 6.
  for (size_t k = 1; k + 1 < disks.size(); ++k) {
    const RelaunchView shown = Relaunch(disks[k]);
    if (shown == oldRun || shown == newRun) continue;
    // Not fatal, so one run of the test lists each write after which a kill leaves a mixture,
    // along with the records that differ from the new run. The total is one less than the number
    // of copies because copy 0 comes before the first write.
    ADD_FAILURE() << "killed after write " << k << " of " << disks.size() - 1
                  << ", the relaunch shows neither run; against the new one:\n"
                  << engine::SaveValue::diff(newRun.disk, shown.disk).dump(1);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryRestart, KilledRestartTest, ::testing::ValuesIn(kRestarts),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the give-up offer and continue ----

struct OfferCase {
  const char* name;
  TitleState state;
  // Empty means that the entry was never written, which must count the same as no give-ups so far.
  // In `text` below, empty means that no offer is made.
  std::optional<int> resetTime;
  bool endingPending;
  std::optional<std::string> text;
  friend void PrintTo(const OfferCase& row, std::ostream* os) { *os << row.name; }
};

class ForgiveOfferTest : public NewGameTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(ForgiveOfferTest, IsMadeOnlyForARunInProgressWithGiveUpsLeft) {
  const OfferCase& row = GetParam();
  NewGame();
  prefs.SetInt("PlayCount", 4);
  if (row.resetTime) saves.Save("ResetTime", *row.resetTime, store.prefsSetting);
  if (row.endingPending) prefs.SetInt("FinalExam", 1);
  // The state is handed in and not worked out from the store, so rows such as `RunFinished` need
  // no matching data. Three give-ups are allowed: a stored 1 leaves 2 in the text and a stored 3
  // ends the offer. Run 4 is the one abandoned and run 5 the one offered.
  EXPECT_EQ(ForgiveOfferText(store, row.state), row.text);
}

INSTANTIATE_TEST_SUITE_P(
    Offers, ForgiveOfferTest,
    ::testing::Values(OfferCase{"NeverGivenUp", TitleState::InProgress, std::nullopt, false,
                                "4기 제자육성을 포기하고\n5기 제자육성으로 재시작합니까?\n(3회 가능)"},
                      OfferCase{"GivenUpOnce", TitleState::InProgress, 1, false,
                                "4기 제자육성을 포기하고\n5기 제자육성으로 재시작합니까?\n(2회 가능)"},
                      OfferCase{"GivenUpTwice", TitleState::InProgress, 2, false,
                                "4기 제자육성을 포기하고\n5기 제자육성으로 재시작합니까?\n(1회 가능)"},
                      OfferCase{"GivenUpThrice", TitleState::InProgress, 3, false, std::nullopt},
                      OfferCase{"EndingPending", TitleState::InProgress, std::nullopt, true, std::nullopt},
                      OfferCase{"RunFinished", TitleState::RunFinished, std::nullopt, false, std::nullopt},
                      OfferCase{"NoGame", TitleState::NoGame, std::nullopt, false, std::nullopt},
                      OfferCase{"Inconsistent", TitleState::Inconsistent, std::nullopt, false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewGameTest, ContinueOpensTheTimetableOrThePendingEnding) {
  // A missing "FinalExam" means a run without a pending ending, while a stored 0 or -1 is no valid
  // target and gives an empty result. Absent and 0 must therefore not be merged by reading the key
  // with a default.
  const std::pair<std::optional<int>, std::optional<std::string>> cases[] = {
      {std::nullopt, "1TimeTable"}, {1, "3Ending"}, {2, "3Ending"}, {0, std::nullopt}, {-1, std::nullopt}};
  for (const auto& [finalExam, target] : cases) {
    if (finalExam) {
      prefs.SetInt("FinalExam", *finalExam);
    } else {
      // The rows share one set of preferences, so the key is removed explicitly and the row does
      // not depend on its place in the list.
      prefs.DeleteKey("FinalExam");
    }
    // 99 appears in a failure message only, where it marks the row without the key.
    EXPECT_EQ(ContinueTarget(prefs), target) << (finalExam ? *finalExam : 99);
  }
}

// ---- opening the title ----

struct OpenCase {
  const char* name;
  std::function<void(DataManager&, engine::Preferences&)> setUp;
  TitleState state;
  friend void PrintTo(const OpenCase& row, std::ostream* os) { *os << row.name; }
};

class OpenTitleTest : public NewGameTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenTitleTest, DecidesTheStateAndBuildsANewGameWhereNeeded) {
  const OpenCase& row = GetParam();
  PlayedGame();
  // `PlayedGame` leaves an ending pending, which would make the title report a finished run.
  // Clearing it makes a run in progress the common start, from which each row departs by one
  // change.
  store.StudentParaList[para::kEndingFlag].ParaValue = 0;
  prefs.SetInt("AllEndings", 40);
  prefs.SetInt("HiddenOpen", 1);
  prefs.SetInt("CoverIndex", 3);
  row.setUp(store, prefs);
  // Two of the rows empty the table or cut it to 145 entries, where the token can no longer be
  // read. The 0 used then is never compared, as those rows expect a rebuilt game.
  const int tokenBefore = store.StudentParaList.size() > 145 ? store.Para(para::kConsistencyToken) : 0;

  // Differs from the 4242 of the played game, so the token tells whether the title built a new
  // game or kept the old one.
  random.Script(31337);
  EXPECT_EQ(OpenTitle(store, random), row.state);

  const bool rebuilt = row.state == TitleState::NoGame || row.state == TitleState::Inconsistent;
  EXPECT_EQ(store.Para(para::kConsistencyToken), rebuilt ? 31337 : tokenBefore);
  EXPECT_EQ(prefs.GetInt("PlayCount"), rebuilt ? 1 : 3);
  EXPECT_TRUE(ConsistencyCheckPasses(store)) << "whatever was found, the store now holds a sound game";
  // A missing teacher name and an inconsistent save both lead to a new game, but only the second
  // one also drops the album keys. After it the cover reads 0, where the other states keep the
  // stored 3.
  const bool forgetsAlbum = row.state == TitleState::Inconsistent;
  EXPECT_EQ(prefs.HasKey("AllEndings"), !forgetsAlbum);
  EXPECT_EQ(prefs.HasKey("HiddenOpen"), !forgetsAlbum);
  EXPECT_EQ(prefs.GetInt("CoverIndex"), forgetsAlbum ? 0 : 3);
}

INSTANTIATE_TEST_SUITE_P(
    States, OpenTitleTest,
    ::testing::Values(
        OpenCase{"NoTeacherName", [](DataManager&, engine::Preferences& p) { p.DeleteKey("Player"); },
                 TitleState::NoGame},
        OpenCase{"InProgress", [](DataManager&, engine::Preferences&) {}, TitleState::InProgress},
        OpenCase{
            "RunFinished",
            [](DataManager& s, engine::Preferences&) { s.StudentParaList[para::kEndingFlag].ParaValue = 1; },
            TitleState::RunFinished},
        OpenCase{"TokenMismatch",
                 [](DataManager& s, engine::Preferences&) { s.Saves().Save("random", 99, s.prefsSetting); },
                 TitleState::Inconsistent},
        OpenCase{"NoTokenEntry", [](DataManager&, engine::Preferences& p) { p.DeleteKey("random"); },
                 TitleState::Inconsistent},
        OpenCase{"NothingLoaded", [](DataManager& s, engine::Preferences&) { s.StudentParaList.clear(); },
                 TitleState::Inconsistent},
        OpenCase{"ShortTable", [](DataManager& s, engine::Preferences&) { s.StudentParaList.resize(145); },
                 TitleState::Inconsistent}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewGameTest, OpeningRepairsTheFirstQuartersReferenceAndSetsTheItemCapacity) {
  PlayedGame();
  store.StudentParaList[para::kEndingFlag].ParaValue = 0;
  // A value other than the 7 in the definitions, so the check after the loop can tell whether the
  // opening set it.
  store.StudentParaList[para::kItemCapacity].ParaValue = 2;
  // The last number of each row is the stored reference, 55, which matches no quarter. In quarter
  // 0 the opening turns it into 100; in quarter 1 it stays 55 although the formula would give 140.
  const std::pair<std::vector<int>, int> cases[] = {
      {{1, 0, 2, 1, 0, 55}, ReferenceOf(0)},  // quarter 0 with a stale reference: repaired
      {{1, 1, 2, 1, 0, 55}, 55},              // a later quarter is left alone
  };
  for (const auto& [dayinfo, reference] : cases) {
    store.Dayinfo = dayinfo;
    ASSERT_EQ(OpenTitle(store, random), TitleState::InProgress);
    EXPECT_EQ(store.Dayinfo[day::kReference], reference);
  }
  EXPECT_EQ(store.Para(para::kItemCapacity), kCapacity);

  EXPECT_EQ(Secure("Showday"), 0) << "written when absent";
  // 37 stands for a value written by earlier play; an opening that wrote its 0 unconditionally
  // would overwrite it.
  saves.Save("Showday", 37, store.prefsSetting);
  OpenTitle(store, random);
  EXPECT_EQ(Secure("Showday"), 37) << "kept when present";
}

// ---- the real title screen in a headless session ----

// One launch of the app on a data folder with the game's title; destroying it and making another on the
// same folder is a relaunch.
class Launch : public chalkbloom::testing::HeadlessLaunch {
 public:
  explicit Launch(const fs::path& data, const std::function<void(chalkbloom::Session&)>& prepare = {})
      : HeadlessLaunch(data, TestConfig(), prepare) {}

  // Looks the component up in the current scene on each call. Call it again after a scene has been
  // loaded instead of keeping the reference, and only while the title is the open screen.
  BaseSceneManager& Title() { return *GetSession().Engine().SceneRoot().GetComponent<BaseSceneManager>(); }
  // Returns the first button of that name. When there is none, `at` throws and the test fails at
  // this point instead of using a bad reference.
  engine::Button& FindButton(const std::string& name) { return *GetSession().Ui().FindButtons(name).at(0); }
  chalkbloom::Session& Session() { return GetSession(); }

 private:
  // Static because it is called while the base class is being constructed, before this object's
  // own part exists. `WriteShortTable` must use the same password, and the rows of the maintenance
  // code test repeat the two codes.
  static chalkbloom::Config TestConfig() {
    chalkbloom::Config config;
    config.savePassword = "test-password";
    config.wipeCode = "WIPE-0001";
    config.rebuildCode = "rebuild-me";
    return config;
  }
};

class TitleScreenTest : public ::testing::Test {
 protected:
  ~TitleScreenTest() override { fs::remove_all(dir); }
  // A game that exists on this device: built by a first launch, named by the (coming) tutorial.
  void CreateGame() {
    Launch first(data());
    // The name is what makes the next launch accept the game; without it the title would see no
    // game and build another one. `first` ends with this function, so later launches start from
    // what is on disk.
    first.Run("set pref string Player \"김하늘\"\n");
  }
  fs::path data() const { return dir / "data"; }
  // Edits the preference file between launches. Call it while no `Launch` is alive on the folder,
  // because a running session holds its own copy of the entries and would not see the change.
  void SetPrefs(const std::function<void(engine::Preferences&)>& set) {
    engine::Preferences prefs(data() / "preferences.json");
    set(prefs);
    prefs.Flush();
  }

  fs::path dir = TestFolder("title");
};

struct DamageCase {
  const char* name;
  std::function<void(const fs::path& data)> damage;
  friend void PrintTo(const DamageCase& row, std::ostream* os) { *os << row.name; }
};

class UnloadableSaveTest : public TitleScreenTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(UnloadableSaveTest, OpensOnANewGameAndTheDataWipePanel) {
  CreateGame();
  // The damage happens between two launches, so the second one meets it at start, as a device
  // would.
  GetParam().damage(data());

  Launch again(data());
  EXPECT_EQ(again.Title().State(), TitleState::Inconsistent);
  // Buttons 0 and 3 show and button 2 stays hidden, as there is no run to continue. The wait goes
  // past the roughly ten seconds after which a running game shows the give-up button, so "hidden"
  // here means that it is withheld and not just late.
  again.Run(
      "expect visible SceneMoveButton:0\n"
      "expect visible SceneMoveButton:3\n"
      "expect hidden SceneMoveButton:2\n"
      "expect visible UserInitilizingProcessOnClick\n"
      "wait 11\n"
      "expect hidden forgiveButton\n");
  // Fatal, because the next lines dereference the pointer.
  ASSERT_NE(DataManager::instance, nullptr);
  EXPECT_TRUE(ConsistencyCheckPasses(*DataManager::instance));
  EXPECT_EQ(DataManager::instance->StudentParaList.size(), static_cast<size_t>(kParameterCount));
}

void WriteShortTable(const fs::path& data) {
  engine::Preferences prefs(data / "preferences.json");
  engine::SaveStore saves(data / "saves", prefs);
  engine::SaveSettings settings;
  settings.encrypt = true;
  // Same password as in `TestConfig`, so the record can be opened and what is wrong with it is its
  // 149 default entries, not its encryption.
  settings.password = "test-password";
  saves.Save("StudentList", std::vector<ParaItems>(149), settings);
}

// The preferences stay intact in these rows. The teacher name and the token are therefore still
// there while the records are not, which is why the state is `Inconsistent` and not `NoGame`.
INSTANTIATE_TEST_SUITE_P(
    Saves, UnloadableSaveTest,
    ::testing::Values(DamageCase{"FolderLost", [](const fs::path& data) { fs::remove_all(data / "saves"); }},
                      DamageCase{"FileDamaged",
                                 [](const fs::path& data) {
                                   // Overwrites whatever lies in the folder, so no intact copy is
                                   // left to load from.
                                   for (const auto& file : fs::directory_iterator(data / "saves")) {
                                     std::ofstream(file.path(), std::ios::binary | std::ios::trunc)
                                         << "{broken";
                                   }
                                 }},
                      DamageCase{"ShortTable", WriteShortTable}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- a damaged preference file ----

using chalkbloom::testing::FileDamage;

// Damage of the preference file alone (false) or of both its copies (true), each way a file gets damaged.
class DamagedSettingsTest : public TitleScreenTest,
                            public ::testing::WithParamInterface<std::tuple<bool, FileDamage>> {
 protected:
  // A named game with research points that only this save holds.
  void CreatePlayedGame() {
    CreateGame();
    Launch launch(data());
    // Entry 130 holds the research points. The value 4321 marks this save, and the visible button
    // 2 confirms that the relaunch accepted the game as one in progress.
    launch.Run("set para 130 4321\nexpect visible SceneMoveButton:2\n");
  }
  void Damage() {
    const auto& [bothCopies, damage] = GetParam();
    const fs::path file = data() / "preferences.json";
    damage.damage(file);
    // The backup lies next to the file under the same name plus a suffix. Damaging it too leaves
    // the preferences no copy to recover from.
    if (bothCopies) damage.damage(fs::path(file.string() + std::string(engine::Preferences::kBackupSuffix)));
  }
  std::string SaveFileBytes() const {
    // A missing file gives "(none)" and not an error, so a save that was deleted also differs from
    // the bytes taken earlier.
    return engine::ReadWholeFile(data() / "saves" / "^save^data.cbsave").value_or("(none)");
  }
};

TEST_P(DamagedSettingsTest, NeverWritesOverTheSavedGameJustByOpening) {
  const bool bothCopies = std::get<0>(GetParam());
  CreatePlayedGame();
  // Taken after the launch has closed and before the damage, so a later difference can come only
  // from the launch under test.
  const std::string saved = SaveFileBytes();
  Damage();

  // The timetable stands in empty: what matters is that continue goes there.
  Launch again(data(), [](chalkbloom::Session& session) {
    session.Engine().RegisterScene("1TimeTable", [](engine::Node&) {});
  });
  if (!bothCopies) {
    // The backup copy holds the whole of the settings: the game goes on where it was.
    EXPECT_EQ(again.Title().State(), TitleState::InProgress);
    EXPECT_EQ(DataManager::instance->Para(para::kResearchPoints), 4321);
    again.Run("press ContinuosSetting\nexpect screen 1TimeTable\n");
    return;
  }
  // With both copies gone the password-protected records may be fine, but the token and name are
  // lost. This gets its own state: unlike an inconsistent save, the new game button 0 stays hidden
  // and `CloseErrorPanel` is offered, and nothing is rebuilt yet.
  EXPECT_EQ(again.Title().State(), TitleState::SettingsLost);
  again.Run(
      "expect visible SceneMoveButton:3\n"
      "expect hidden SceneMoveButton:0\n"
      "expect hidden SceneMoveButton:2\n"
      "expect visible UserInitilizingProcessOnClick\n"
      "expect visible CloseErrorPanel\n"
      "wait 11\n"
      "expect hidden forgiveButton\n");
  // Compared inside `EXPECT_TRUE` so that a failure prints the message and not the contents of two
  // save files.
  EXPECT_TRUE(SaveFileBytes() == saved) << "opening the title wrote over the saved game";

  // Choosing a new game is what writes one.
  again.Run("press CloseErrorPanel\nexpect hidden SceneMoveButton:3\nexpect visible MovingScene:0Tutorial\n");
  EXPECT_FALSE(SaveFileBytes() == saved);
  EXPECT_TRUE(ConsistencyCheckPasses(*DataManager::instance));
  EXPECT_EQ(again.Session().Preferences().GetInt("PlayCount"), 1);
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedSettingsTest,
                         ::testing::Combine(::testing::Bool(),
                                            ::testing::ValuesIn(chalkbloom::testing::kFileDamages)),
                         [](const auto& info) {
                           // gtest needs unique names made of letters, digits and underscores, and
                           // a tuple has none of its own, so the name is put together from the two
                           // parts.
                           return std::string(std::get<0>(info.param) ? "BothCopies" : "FileOnly") +
                                  std::get<1>(info.param).label;
                         });

TEST_F(TitleScreenTest, ASecondOpeningKeepsTheFirstStoreAndItsData) {
  CreateGame();
  Launch launch(data());
  DataManager* first = DataManager::instance;
  ASSERT_NE(first, nullptr);
  launch.Run(
      "set para 130 4321\n"
      "load 0Main\n"
      "expect screen 0Main\n"
      "expect visible SceneMoveButton:2\n");
  EXPECT_EQ(DataManager::instance, first);
  // The 4321 was set in memory before the title was loaded again. A second store loaded over the
  // first, or a rebuilt game, would not hold it, and the count of tagged objects shows that no
  // duplicate was left in the scene either.
  EXPECT_EQ(first->Para(para::kResearchPoints), 4321);
  EXPECT_EQ(launch.Session().Engine().FindAllWithTag("Data").size(), 1u);
}

TEST_F(TitleScreenTest, EachRestartButtonActsOnceEvenWhenPressedTwiceInOneFrame) {
  const char* restarts[] = {"ReStartSetting", "SecondYearReStartOnClick", "ThirdYearRestartOnClick"};
  for (const char* name : restarts) {
    // Each button starts on a freshly created game, because the press before it has changed the
    // run. The previous `Launch` ended with its loop pass, so no session is alive on the folder
    // being removed.
    fs::remove_all(data());
    CreateGame();
    Launch launch(data());
    // The title decides its state when it opens, so after entry 144 is changed the scene has to be
    // loaded again before button 1 appears.
    launch.Run("set para 144 1\nload 0Main\nexpect visible SceneMoveButton:1\n");
    const int runBefore = launch.Session().Preferences().GetInt("PlayCount");
    engine::Button& button = launch.FindButton(name);
    EXPECT_TRUE(button.Click());
    // No script runs between the two clicks, so no frame passes. A true result would mean that the
    // restart ran twice and the run count below rose by 2.
    EXPECT_FALSE(button.Click()) << name << " is untouchable in the same frame";
    EXPECT_EQ(launch.Session().Preferences().GetInt("PlayCount"), runBefore + 1) << name;
    for (engine::Button* other : launch.Title().buttons) EXPECT_FALSE(other->IsInteractable()) << name;
  }
}

TEST_F(TitleScreenTest, TheGiveUpActsOnce) {
  CreateGame();
  Launch launch(data());
  // The button comes in after about ten seconds, which is why other tests wait 11 before they
  // conclude that it stays away.
  launch.Run("wait 10.1\nexpect visible forgiveButton\n");
  engine::Button& giveUp = launch.FindButton("ForgiveRestartOnClick");
  EXPECT_TRUE(giveUp.Click());
  EXPECT_FALSE(giveUp.Click());
  // One give-up is counted even though two clicks were made, and the run goes from the new game's
  // 1 to 2.
  EXPECT_EQ(launch.Session().SaveStore().Load<int>("ResetTime", DataManager::instance->prefsSetting), 1);
  EXPECT_EQ(launch.Session().Preferences().GetInt("PlayCount"), 2);
}

struct CodeCase {
  const char* name;
  const char* typed;
  // The rows never set both flags; a row with neither is a code that must leave the data alone.
  bool wipes;
  bool rebuilds;
  friend void PrintTo(const CodeCase& row, std::ostream* os) { *os << row.name; }
};

class MaintenanceCodeTest : public TitleScreenTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(MaintenanceCodeTest, OnlyTheConfiguredCodesAct) {
  const CodeCase& row = GetParam();
  CreateGame();
  Launch launch(data());
  std::string taps;
  for (int i = 0; i < 10; ++i) taps += "press BannerTestOnClick\n";
  // Ten taps leave the entry panel hidden and the eleventh opens it. The run count is set to 3
  // first so the three outcomes can be told apart.
  launch.Run("set pref int PlayCount 3\n" + taps + "expect hidden resetObjs:0\npress BannerTestOnClick\n");
  launch.Run(engine::Format("type resetcode \"{0}\"\npress initilizeConfirmButtonClick\n", row.typed));

  engine::Preferences& prefs = launch.Session().Preferences();
  EXPECT_EQ(prefs.Entries().empty(), row.wipes && !row.rebuilds);
  EXPECT_EQ(launch.Session().SaveStore().Files().empty(), row.wipes && !row.rebuilds);
  // A rebuild starts at run 1, a wipe removes the key so that the default 0 is read, and a
  // rejected code leaves the 3.
  EXPECT_EQ(prefs.GetInt("PlayCount"), row.rebuilds ? 1 : (row.wipes ? 0 : 3));
  const std::string shown = row.rebuilds ? "hidden" : "visible";
  launch.Run("expect " + shown + " resetObjs:0\n");
  if (row.rebuilds) launch.Run("expect visible SceneMoveButton:0\nexpect hidden SceneMoveButton:2\n");
  if (!row.rebuilds) {
    // A wipe swaps element 1 of the panel for element 2, while a rejected code leaves element 1 in
    // place.
    launch.Run(std::string("expect ") + (row.wipes ? "hidden" : "visible") + " resetObjs:1\nexpect " +
               (row.wipes ? "visible" : "hidden") + " resetObjs:2\n");
  }
}

// The session of these tests is configured with its own codes, so the shipped ones do nothing here.
INSTANTIATE_TEST_SUITE_P(Codes, MaintenanceCodeTest,
                         ::testing::Values(CodeCase{"WipeCode", "WIPE-0001", true, false},
                                           CodeCase{"RebuildCode", "rebuild-me", false, true},
                                           CodeCase{"ShippedWipeCode", "KWP4718", false, false},
                                           CodeCase{"ShippedRebuildCode", "tangerine", false, false},
                                           CodeCase{"Nothing", "", false, false},
                                           CodeCase{"WrongCase", "wipe-0001", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TitleScreenTest, TheDataWipePanelDeletesEverythingAndLeavesOnlyQuit) {
  CreateGame();
  // Without its preference copy the token cannot match the saved table, so the next launch opens
  // with the data wipe panel.
  SetPrefs([](engine::Preferences& p) { p.DeleteKey("random"); });
  Launch launch(data());
  launch.Run(
      "expect visible SceneMoveButton:3\n"
      "press UserInitilizingProcessOnClick\n"
      "expect hidden UserInitilizingProcessOnClick\n"
      "expect hidden CloseErrorPanel\n"
      "expect visible ErrorCard/AppQuit\n"
      "expect text errorNoticetext \"초기화가 진행되었습니다.\\n\\n[앱 종료] 버튼을 누른 "
      "후\\n\\n어플리케이션을 꾹 "
      "눌러\\n[어플리케이션 정보 - 저장공간 - 데이터삭제]\\n로 초기화를 한 번 더 진행하신 후 "
      "재접속해주세요.\"\n");
  // Checked before quitting, so the deletion is shown to be the work of the wipe button itself.
  EXPECT_TRUE(launch.Session().Preferences().Entries().empty());
  EXPECT_TRUE(launch.Session().SaveStore().Files().empty());
  launch.Run("press ErrorCard/AppQuit\n");
  EXPECT_TRUE(launch.Session().Engine().QuitRequested());
}

struct MusicCase {
  const char* name;
  std::function<void(engine::Preferences&)> stored;
  int tune;  // -1: no music
  float volume;
  bool paused;
  friend void PrintTo(const MusicCase& row, std::ostream* os) { *os << row.name; }
};

class TitleMusicTest : public TitleScreenTest, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(TitleMusicTest, FollowsTheStoredSoundSettings) {
  const MusicCase& row = GetParam();
  // No game is created first: the launch finds nothing but the stored sound settings.
  SetPrefs(row.stored);
  Launch launch(data());
  engine::Preferences& prefs = launch.Session().Preferences();
  const std::vector<BGMTune>& tunes = launch.Session().Engine().Service<BGMTuneList>()->tunes;
  DataStoreObject* carrier = DataStoreObject::Find(launch.Session().Engine());
  ASSERT_NE(carrier, nullptr);
  if (row.tune < 0) {
    EXPECT_FALSE(carrier->MainBGM->IsPlaying());
  } else {
    EXPECT_TRUE(carrier->MainBGM->IsPlaying());
    EXPECT_TRUE(carrier->MainBGM->Loop());
    // The stored "BGM" is an index into the tune list, so 2 must select `tunes[2]`.
    EXPECT_EQ(carrier->MainBGM->ClipName(), tunes.at(row.tune).tune);
    EXPECT_FLOAT_EQ(carrier->MainBGM->Volume(), row.volume);
  }
  // Pausing is separate from playing: in the `AllSoundOff` row the tune is still started with its
  // own volume while the whole audio is paused.
  EXPECT_EQ(launch.Session().Audio().Paused(), row.paused);
  // Whatever was stored, every sound setting exists afterwards.
  for (const char* key : {"BGM", "BGMOnOff", "BGMVolume", "AllSoundOff"})
    EXPECT_TRUE(prefs.HasKey(key)) << key;
}

INSTANTIATE_TEST_SUITE_P(Settings, TitleMusicTest,
                         ::testing::Values(MusicCase{"CleanDevice", [](engine::Preferences&) {}, 0, 0.6f,
                                                     false},
                                           MusicCase{"ChosenTune",
                                                     [](engine::Preferences& p) {
                                                       p.SetInt("BGM", 2);
                                                       p.SetInt("BGMOnOff", 1);
                                                       p.SetFloat("BGMVolume", 0.3f);
                                                       // Goes against the key's name: a stored 1 leaves the
                                                       // sound on, and the 0 in the next row is what pauses
                                                       // it.
                                                       p.SetInt("AllSoundOff", 1);
                                                     },
                                                     2, 0.3f, false},
                                           MusicCase{"AllSoundOff",
                                                     [](engine::Preferences& p) {
                                                       p.SetInt("BGM", 1);
                                                       p.SetInt("BGMOnOff", 1);
                                                       p.SetFloat("BGMVolume", 0.5f);
                                                       p.SetInt("AllSoundOff", 0);
                                                     },
                                                     1, 0.5f, true},
                                           MusicCase{"MusicOff",
                                                     [](engine::Preferences& p) {
                                                       p.SetInt("BGM", 1);
                                                       // -1 is the off value here, whereas a device without
                                                       // the key starts the first tune at volume 0.6.
                                                       p.SetInt("BGMOnOff", -1);
                                                       p.SetFloat("BGMVolume", 0.5f);
                                                     },
                                                     -1, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
