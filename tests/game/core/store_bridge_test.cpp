// The script runner's bridge to the game-data store, in-process with a store installed as the live
// one: each `set` changes its field and writes its record, `call` runs the named operation with its
// arguments, the dump shows every field, and every bad line is refused with the problem named and
// nothing changed. One test runs the bridge under the real script runner.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameStoreBridge.h"
#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "game/core/DataManager.h"

namespace chalkbloom {
namespace {

namespace fs = std::filesystem;
using game::DataManager;
namespace para = game::para;

// Shared by the stores and by the session configuration of the script runner test, so that both
// sides work on the save records with the same password.
constexpr const char* kPassword = "bridge-test-password";
// The number of values each quarter table gets, for quarters 0 to 10.
constexpr int kQuarters = 11;

// Definitions whose quarter tables differ from the live values, so the level and quarter operations
// visibly change the table: acquisition of pair i in quarter q is 20 + 5·q + 3·i, the reference value
// of quarter q is 100 + 50·q.
game::ParameterList MakeDefinitions() {
  // Entries are appended in index order, so an entry's position equals its index. The loops below
  // rely on this when they overwrite the general values of particular entries.
  game::ParameterList list;
  for (int index = 0; index < game::kParameterCount; ++index) {
    game::Parameter definition;
    definition.tag = "para" + std::to_string(index);
    definition.index = index;
    definition.paraname = "항목" + std::to_string(index);
    // Neighbouring entries get different values, so a read or write that is off by one shows up;
    // entry 8, for example, starts at 1.
    definition.FixedValue = {index % 7};
    definition.maxValueType = 2;
    list.Parameterlist.push_back(definition);
  }
  // These numbers are not the ones the dump shows as paraTypes: a maxValueType of 1 becomes type 0
  // for stress, and 0 becomes type 1 for trust. The dump test checks both.
  for (int s = 0; s < game::kStudentCount; ++s) {
    list.Parameterlist[para::Stress(s)].maxValueType = 1;
    list.Parameterlist[para::Trust(s)].maxValueType = 0;
    for (int k = 0; k < game::kSubjectCount; ++k) list.Parameterlist[para::Interest(s, k)].maxValueType = 0;
  }
  // Pair 2 in quarter 3, for example, gets 20 + 15 + 6 = 41. The general value has to be cleared
  // first, or it would stay in front and shift every quarter by one place.
  for (size_t i = 0; i < game::GameData::queatervalueindex.size(); ++i) {
    game::Parameter& acquisition = list.Parameterlist[game::GameData::queatervalueindex[i]];
    acquisition.maxValueType = 0;
    acquisition.FixedValue.clear();
    for (int q = 0; q < kQuarters; ++q)
      acquisition.FixedValue.push_back(20 + 5 * q + 3 * static_cast<int>(i));
  }
  // Quarter 3 gives 100 + 150 = 250 here. Again the general value is cleared so that position q
  // belongs to quarter q.
  game::Parameter& reference = list.Parameterlist[para::kReferenceTable];
  reference.FixedValue.clear();
  for (int q = 0; q < kQuarters; ++q) reference.FixedValue.push_back(100 + 50 * q);
  return list;
}

// One app's storage in a temporary folder with a store holding a game in progress.
struct Rig {
  // Builds the storage from the bottom up, because the save store needs the preferences and the
  // data store needs both. The fields are then filled in memory only and no record is saved, so a
  // test that finds a save file knows its own action wrote it.
  explicit Rig(const game::ParameterList& definitions, bool writable = true) {
    // mkdtemp replaces the X characters in place and creates the folder, so the pattern must be a
    // writable string, and each rig gets a folder of its own.
    std::string pattern = (fs::temp_directory_path() / "chalkbloom-bridge-XXXXXX").string();
    root = mkdtemp(pattern.data());
    // A plain file where the save folder should be makes every save fail.
    if (!writable) std::ofstream(root / "saves") << "not a folder";
    prefs = std::make_unique<engine::Preferences>(root / "preferences.json");
    saves = std::make_unique<engine::SaveStore>(root / "saves", *prefs);
    store = std::make_unique<DataManager>(*saves, *prefs, definitions, kPassword);
    // Each live entry starts from the first value of its definition, so a definition needs at
    // least one. Acquisition pair i therefore starts at 20 + 3·i, its value for quarter 0.
    for (const game::Parameter& definition : definitions.Parameterlist) {
      store->StudentParaList.push_back({definition.tag, definition.paraname, definition.FixedValue[0],
                                        game::ParaTypeFromMaxValueType(definition.maxValueType)});
    }
    // Slot 1 holds a running quest and the others stay at their defaults, so tests can tell a
    // replaced slot from an untouched one.
    store->CurrentQuestList.assign(game::kQuestSlotCount, game::QuestSaveData{});
    store->CurrentQuestList[1].QuestIndex = 12;
    store->CurrentQuestList[1].Queststatus = game::QuestStatus::Inprogress;
    store->CurrentQuestList[1].QuestDeadLine = 10;
    store->qcount.assign(game::kQuestCounterCount, -1);
    store->hiddencount.assign(game::kHiddenQuestCount, game::HiddenCount{-1, 0});
    // The day number is a field of its own and is not worked out from these six, which lets a test
    // change one and check that the other stays.
    store->Dayinfo = {1, 2, 3, 3, 4, 200};
    store->nowday = 95;
    prefs->SetString("Series", "010203");
    prefs->SetInt("PlusOneDay", 1);
  }
  // Released in the reverse order of their making, since each was built on the ones before it. The
  // folder goes last, when no object is left that could write to it.
  ~Rig() {
    store.reset();
    saves.reset();
    prefs.reset();
    fs::remove_all(root);
  }

  fs::path root;
  std::unique_ptr<engine::Preferences> prefs;
  std::unique_ptr<engine::SaveStore> saves;
  std::unique_ptr<DataManager> store;
};

// Makes the rig's store the live one that the bridge finds through DataManager::instance. That
// pointer is static and outlives the test, so the destructor clears it before the rig and its
// store are destroyed.
class StoreBridgeTest : public ::testing::Test {
 protected:
  StoreBridgeTest() : rig_(definitions_) { DataManager::instance = rig_.store.get(); }
  ~StoreBridgeTest() override { DataManager::instance = nullptr; }

  // Runs one `set` or `call` line through the bridge; a refusal leaves its message in error_.
  bool Run(const std::string& text) {
    std::string parseError;
    const std::optional<ScriptLine> line = ParseScriptLine(text, 1, parseError);
    if (!line) {
      // A line the parser rejects is a mistake in the test itself. Without this failure, a test
      // that expects a refusal would pass although the bridge was never asked.
      ADD_FAILURE() << text << ": " << parseError;
      return false;
    }
    // Cleared on each run, so a message from an earlier refusal cannot be taken for this one's.
    error_.clear();
    // Every line that is not a call goes to Set, including one with an unknown field, so Set is
    // what must refuse it.
    return line->args[0] == "call" ? bridge_->Call(*line, error_) : bridge_->Set(*line, error_);
  }
  nlohmann::json Dump() const {
    // Starts as null and stays null when the bridge adds nothing, which is how a test recognises
    // that there is no store.
    nlohmann::json out;
    bridge_->Dump(out);
    return out;
  }
  DataManager& Store() { return *rig_.store; }
  engine::SaveStore& Saves() { return *rig_.saves; }

  // Declared before the rig because the rig is built from it, and members are made in the order
  // they are declared.
  const game::ParameterList definitions_ = MakeDefinitions();
  Rig rig_;
  std::unique_ptr<IGameBridge> bridge_ = MakeGameStoreBridge();
  std::string error_;
};

TEST_F(StoreBridgeTest, StoreIsAvailableWhileOneIsLive) {
  EXPECT_TRUE(bridge_->StoreAvailable());
  // The rig's store still exists here; only the pointer is gone. The bridge must therefore look
  // the live store up on each request and not remember an earlier one.
  DataManager::instance = nullptr;
  EXPECT_FALSE(bridge_->StoreAvailable());
  EXPECT_FALSE(Run("set para 0 1"));
  EXPECT_EQ(error_, "the game-data store does not exist now");
  EXPECT_FALSE(Run("call SaveStudentList"));
  EXPECT_EQ(Dump(), nlohmann::json());  // the game's fields are left out, never faked
}

TEST_F(StoreBridgeTest, SetParaStoresTheValueAsGivenAndSavesTheTable) {
  // Both values lie beyond what the change operation would leave: it stops stress at 0 and trust
  // at 100, while set writes 250 and -30 as they are.
  ASSERT_TRUE(Run("set para 15 250")) << error_;  // a stress entry: the value is set, not clamped
  ASSERT_TRUE(Run("set para 14 -30")) << error_;  // a trust entry
  EXPECT_EQ(Store().Para(15), 250);
  EXPECT_EQ(Store().Para(14), -30);
  // Reads the record back from disk and compares the whole table, so damage to any entry other
  // than the two set would be noticed too.
  const auto saved = Saves().Load<std::vector<game::ParaItems>>("StudentList", Store().settingpre);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(*saved, Store().StudentParaList);
}

TEST_F(StoreBridgeTest, SetDayinfoWritesTheRecordAndLeavesTheDayNumber) {
  // Moves the day number off the rig's 95 first, so the later check proves that setting the
  // calendar kept this value and did not bring an old one back.
  ASSERT_TRUE(Run("set nowday 40")) << error_;
  ASSERT_TRUE(Run("set dayinfo 2 5 2 1 3 450")) << error_;
  EXPECT_EQ(Store().Dayinfo, (std::vector<int>{2, 5, 2, 1, 3, 450}));
  EXPECT_EQ(Store().nowday, 40);
  EXPECT_EQ(Saves().Load<std::vector<int>>("Dayinfo", Store().settingpre), Store().Dayinfo);
  // A set writes only the record of its own field, so the parameter table must not have reached
  // the disk.
  EXPECT_FALSE(Saves().KeyExists("StudentList", Store().settingpre));
}

TEST_F(StoreBridgeTest, SetTimetableSavesThePlainRecord) {
  ASSERT_TRUE(Run("set timetable k1m2e3p1nire00000kmg")) << error_;
  EXPECT_EQ(Store().CurrentTimeTable, "k1m2e3p1nire00000kmg");
  // This record is read with litesettings, while the other records in these tests use settingpre.
  // Loading it with the wrong settings would not test the record the bridge writes.
  EXPECT_EQ(Saves().Load<std::string>("CurrentTable", Store().litesettings), "k1m2e3p1nire00000kmg");
}

// The adjoining raw strings join into a single script line. The \n inside them is two characters
// that JSON turns into a line break, so the stored title matches the ordinary string literal
// below, where the compiler makes the break.
TEST_F(StoreBridgeTest, SetQuestReplacesTheWholeSlotWithTheFieldsGiven) {
  // Written the way a person writes JSON: spaces after colons and commas, strings with spaces.
  ASSERT_TRUE(Run(R"(set quest 2 {"QuestIndex": 7, "questtitle": "수학\n복습 계획", "TargetIndex": [], )"
                  R"("Qtype": 8, "Queststatus": 1, "QuestDeadLine": 21, "MainValues": [70, 80]})"))
      << error_;
  // An object without fields is valid and puts every field back to its default, which clears the
  // quest the rig left running in slot 1.
  ASSERT_TRUE(Run("set quest 1 {}")) << error_;

  // Fields the JSON does not name keep their defaults. The numbers given for the enumerations
  // arrive as their values: Qtype 8 is MultyPara and Queststatus 1 is Inprogress.
  game::QuestSaveData expected;
  expected.QuestIndex = 7;
  expected.questtitle = "수학\n복습 계획";
  expected.TargetIndex = {};
  expected.Qtype = game::QuestType::MultyPara;
  expected.Queststatus = game::QuestStatus::Inprogress;
  expected.QuestDeadLine = 21;
  expected.MainValues = {70, 80};
  std::vector<game::QuestSaveData> slots(game::kQuestSlotCount);
  slots[2] = expected;  // slot 1 was running and is now an empty slot again
  EXPECT_EQ(Store().CurrentQuestList, slots);
  EXPECT_EQ(Saves().Load<std::vector<game::QuestSaveData>>("CurrentQuestList", Store().settingpre), slots);
}

TEST_F(StoreBridgeTest, CallChangesByTheRulesAndSavesNothing) {
  // Each start value sits near a limit: stress 3 − 10 stops at 0, trust 98 + 5 stops at 100, the
  // subject value 350 + 60 reaches 410 because 100 does not bound it, and the item count goes from
  // 4 to its capacity of 5.
  Store().StudentParaList[para::Stress(0)].ParaValue = 3;
  Store().StudentParaList[para::Trust(1)].ParaValue = 98;
  Store().StudentParaList[para::SubjectValue(2, 1)].ParaValue = 350;
  Store().StudentParaList[para::kItemCapacity].ParaValue = 5;
  Store().StudentParaList[para::kFirstItem].ParaValue = 4;

  ASSERT_TRUE(Run("call afterParaValuecheckAndChange 15 -10")) << error_;
  ASSERT_TRUE(Run("call afterParaValuecheckAndChange 30 5")) << error_;
  ASSERT_TRUE(Run("call afterParaValuecheckAndChange 35 60")) << error_;
  ASSERT_TRUE(Run("call IncreaseItemsOne 133")) << error_;
  // The item is already at capacity, so this call changes nothing. It still counts as a success,
  // not as a refusal.
  ASSERT_TRUE(Run("call IncreaseItemsOne 133")) << error_;

  EXPECT_EQ(Store().Para(para::Stress(0)), 0);
  EXPECT_EQ(Store().Para(para::Trust(1)), 100);
  EXPECT_EQ(Store().Para(para::SubjectValue(2, 1)), 410);
  EXPECT_EQ(Store().Para(para::kFirstItem), 5);
  // Unlike set, call leaves the disk alone unless the operation itself saves, so a script has to
  // name a save operation to keep these changes.
  EXPECT_TRUE(Saves().Files().empty());
}

// Each operation without arguments, run through `call` on one store and directly on a twin: the two
// must end alike (fields and preferences), and the operation must have changed something.
TEST(StoreBridgeCalls, EveryOperationByNameDoesWhatTheStoreDoes) {
  struct Case {
    const char* name;
    void (DataManager::*operation)();
  };
  const std::vector<Case> cases = {
      {"PrevoiusRegularValue", &DataManager::PrevoiusRegularValue},
      {"GetLevelValueCalculate", &DataManager::GetLevelValueCalculate},
      {"justlevelcalculate", &DataManager::justlevelcalculate},
      {"AddOneday", &DataManager::AddOneday},
      {"QueaterValueChanged", &DataManager::QueaterValueChanged},
      {"RefreshClothUptoSeason", &DataManager::RefreshClothUptoSeason},
      {"MakeNextWeekDelayQuest", &DataManager::MakeNextWeekDelayQuest},
  };
  const game::ParameterList definitions = MakeDefinitions();
  const std::unique_ptr<IGameBridge> bridge = MakeGameStoreBridge();
  // Points the live instance at the store it dumps and leaves it there. Whoever uses the bridge
  // next must set the instance again, as the loop does before its call.
  const auto dump = [&bridge](DataManager& store) {
    DataManager::instance = &store;
    nlohmann::json out;
    bridge->Dump(out);
    return out;
  };
  for (const Case& c : cases) {
    // Both rigs are new for each operation, so they start alike and no change carries over from
    // the case before.
    Rig called(definitions);
    Rig twin(definitions);
    const nlohmann::json before = dump(*called.store);
    // Preferences are not part of the dump, so they are kept separately; an operation may show its
    // effect there and not in a field.
    const auto prefsBefore = called.prefs->Entries();

    DataManager::instance = called.store.get();
    std::string error;
    std::string parseError;
    ASSERT_TRUE(bridge->Call(*ParseScriptLine(std::string("call ") + c.name, 1, parseError), error)) << error;
    ((*twin.store).*c.operation)();

    const nlohmann::json after = dump(*called.store);
    EXPECT_EQ(after, dump(*twin.store)) << c.name;
    EXPECT_EQ(called.prefs->Entries(), twin.prefs->Entries()) << c.name;
    // Without this, a case would also pass if neither the call nor the direct operation did
    // anything, since two untouched stores are equal.
    EXPECT_TRUE(after != before || called.prefs->Entries() != prefsBefore) << c.name << " changed nothing";
  }
  // The last dump left the instance pointing at a twin that has since been destroyed.
  DataManager::instance = nullptr;
}

TEST_F(StoreBridgeTest, SaveOperationsWriteTheirRecords) {
  // Pairs an operation with the record tags it must leave, which do not always resemble its name:
  // SaveTimeTable writes CurrentTable and SaveHiddenQuestCount writes HQCount.
  struct Case {
    std::string name;
    std::vector<std::string> tags;
  };
  const std::vector<Case> cases = {
      {"SaveStudentList", {"StudentList"}},
      {"SaveDayInfo", {"Dayinfo"}},
      {"SaveTimeTable", {"CurrentTable"}},
      {"SaveCurrentQuestList", {"CurrentQuestList"}},
      {"SaveSelectedQuest", {"SelectedQuest"}},
      {"SaveQCount", {"QCount"}},
      {"SaveHiddenQuestCount", {"HQCount"}},
      {"SaveDataAllInOne",
       {"CurrentQuestList", "CurrentTable", "Dayinfo", "HQCount", "QCount", "SelectedQuest", "StudentList"}},
  };
  for (const Case& c : cases) {
    // Empties the save folder before each case, otherwise the records of earlier operations would
    // be counted with this one's.
    ASSERT_TRUE(Saves().DeleteDirectory());
    ASSERT_TRUE(Run("call " + c.name)) << c.name << ": " << error_;
    std::vector<std::string> tags = Saves().Tags("SaveData");
    // The expected lists are alphabetical, so the tags found are sorted before the two are
    // compared.
    std::sort(tags.begin(), tags.end());
    EXPECT_EQ(tags, c.tags) << c.name;
  }
}

TEST_F(StoreBridgeTest, DumpShowsEveryFieldOfTheStore) {
  // The selected quest starts with no objectives, so one is added to give the dump an objective
  // whose fields can be counted.
  Store().selectedQuest.LevelObjs.push_back(game::Objective{});
  const nlohmann::json dump = Dump();

  EXPECT_EQ(dump["nowday"], 95);
  // The sizes are written out as numbers, so a change to the table's length has to be made here as
  // well. They are asserted because the loop below indexes both arrays.
  ASSERT_EQ(dump["para"].size(), 150u);
  ASSERT_EQ(dump["paraTypes"].size(), 150u);
  for (int i = 0; i < game::kParameterCount; ++i) {
    EXPECT_EQ(dump["para"][i], Store().Para(i));
    EXPECT_EQ(dump["paraTypes"][i], static_cast<int>(Store().StudentParaList[i].paratype));
  }
  EXPECT_EQ(dump["paraTypes"][para::Stress(0)], 0);
  EXPECT_EQ(dump["paraTypes"][para::Trust(0)], 1);
  EXPECT_EQ(dump["dayinfo"], Store().Dayinfo);
  // A store whose timetable was never set shows twenty zeros, the same length that set timetable
  // demands.
  EXPECT_EQ(dump["timetable"], "00000000000000000000");
  ASSERT_EQ(dump["quests"].size(), 5u);
  EXPECT_EQ(dump["quests"][1]["QuestIndex"], 12);
  EXPECT_EQ(dump["quests"][1]["Queststatus"], 1);
  EXPECT_EQ(dump["quests"][1]["QuestDeadLine"], 10);
  // Slot 0 was never given a quest, so it shows the default of a new slot.
  EXPECT_EQ(dump["quests"][0]["QuestShortDesc"], nlohmann::json::array({"test"}));
  EXPECT_EQ(dump["quests"][0].size(), 20u);  // every field of the slot, by name
  EXPECT_EQ(dump["selectedQuest"]["QuestName"], "test");
  EXPECT_EQ(dump["selectedQuest"]["QuestDateType"], 1);
  ASSERT_EQ(dump["selectedQuest"]["LevelObjs"].size(), 1u);
  // The field counts of a slot and of an objective make the test fail when a field is added to the
  // dump or lost from it.
  EXPECT_EQ(dump["selectedQuest"]["LevelObjs"][0].size(), 15u);
  EXPECT_EQ(dump["qcount"], Store().qcount);
  ASSERT_EQ(dump["hiddencount"].size(), 72u);
  EXPECT_EQ(dump["hiddencount"][0], (nlohmann::json{{"hiddenCount", -1}, {"totalCount", 0}}));
}

// The error is a part of the expected message, not all of it, so a row needs to quote only the
// words that name the problem.
struct RefusedCase {
  std::string name;
  std::string line;
  std::string error;
};

// GoogleTest finds this by its name and parameter type and prints the row's name with it when a
// case fails. It must stay in the namespace of RefusedCase to be found.
void PrintTo(const RefusedCase& row, std::ostream* out) { *out << row.name; }

class StoreBridgeRefusalTest : public StoreBridgeTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(StoreBridgeRefusalTest, NamesTheProblemAndChangesNothing) {
  const nlohmann::json before = Dump();
  // Silences the log while the bad line runs and puts the earlier sink back before the checks, so
  // a failing check cannot leave the log switched off for later tests.
  engine::LogSink previous = engine::SetLogSink([](engine::LogLevel, std::string_view) {});

  EXPECT_FALSE(Run(GetParam().line));

  engine::SetLogSink(previous);
  EXPECT_NE(error_.find(GetParam().error), std::string::npos) << "error: " << error_;
  EXPECT_EQ(Dump(), before);
  // The rig saves nothing when it is built, so any file here would come from the refused line.
  EXPECT_TRUE(Saves().Files().empty());
}

// The rows cover the first index past an end, such as 150 for the table and 5 for the quest slots,
// as well as negative, missing, surplus and malformed arguments. A number too large for an int is
// reported in the same words as text that is no number at all. The names become test names, so
// they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Lines, StoreBridgeRefusalTest,
    ::testing::Values(
        RefusedCase{"ParaPastTheEnd", "set para 150 1", "para index 150 is outside 0–149"},
        RefusedCase{"ParaNegative", "set para -1 1", "para index -1 is outside 0–149"},
        RefusedCase{"ParaIndexNotANumber", "set para x 1", "not a whole number: x"},
        RefusedCase{"ParaValueNotWhole", "set para 3 1.5", "not a whole number: 1.5"},
        RefusedCase{"ParaValueMissing", "set para 3", "usage: set para INDEX VALUE"},
        RefusedCase{"ParaValueTooLarge", "set para 3 99999999999", "not a whole number: 99999999999"},
        RefusedCase{"DayinfoTooShort", "set dayinfo 1 2 3", "usage: set dayinfo"},
        RefusedCase{"DayinfoTooLong", "set dayinfo 1 2 3 4 5 6 7", "usage: set dayinfo"},
        RefusedCase{"DayinfoNotANumber", "set dayinfo 1 2 3 4 5 R", "not a whole number: R"},
        RefusedCase{"NowdayMissing", "set nowday", "usage: set nowday N"},
        RefusedCase{"TimetableShort", "set timetable 0000", "a timetable has 20 characters, not 4"},
        RefusedCase{"TimetableLong", "set timetable 000000000000000000000",
                    "a timetable has 20 characters, not 21"},
        RefusedCase{"QuestSlotPastTheEnd", "set quest 5 {}", "quest slot 5 is outside 0–4"},
        RefusedCase{"QuestSlotNotANumber", "set quest a {}", "not a quest slot: a"},
        RefusedCase{"QuestWithoutJson", "set quest 0", "usage: set quest SLOT JSON"},
        RefusedCase{"QuestUnknownField", R"(set quest 0 {"QuestIndex":1,"Nope":1})", "no field \"Nope\""},
        RefusedCase{"QuestFieldOfAnotherKind", R"(set quest 0 {"QuestIndex":"x"})",
                    "the quest field \"QuestIndex\" has the wrong kind"},
        RefusedCase{"QuestArrayOfAnotherKind", R"(set quest 0 {"TargetIndex":[1,"a"]})",
                    "the quest field \"TargetIndex\" has the wrong kind"},
        RefusedCase{"QuestNotAnObject", "set quest 0 [1,2]", "one JSON object"},
        RefusedCase{"QuestBrokenJson", R"(set quest 0 {"QuestIndex":)", "one JSON object"},
        RefusedCase{"QuestTypeOutOfRange", R"(set quest 0 {"Qtype":9})", "Qtype 9 is outside 0–8"},
        RefusedCase{"QuestStatusOutOfRange", R"(set quest 0 {"Queststatus":-1})",
                    "Queststatus -1 is outside 0–3"},
        RefusedCase{"UnknownField", "set weather 1", "usage: set para|dayinfo|nowday|timetable|quest"},
        RefusedCase{"CallWithoutName", "call", "usage: call NAME [ARGS]"},
        RefusedCase{"UnknownOperation", "call GiveEveryoneFullMarks",
                    "no operation \"GiveEveryoneFullMarks\""},
        RefusedCase{"TooFewArguments", "call afterParaValuecheckAndChange 15",
                    "usage: call afterParaValuecheckAndChange INDEX DELTA"},
        RefusedCase{"ChangePastTheEnd", "call afterParaValuecheckAndChange 150 1",
                    "para index 150 is outside 0–149"},
        RefusedCase{"ItemNotANumber", "call IncreaseItemsOne abc", "not a whole number: abc"},
        RefusedCase{"ItemPastTheEnd", "call IncreaseItemsOne 200", "para index 200 is outside 0–149"},
        RefusedCase{"ArgumentsToASave", "call SaveStudentList 1", "usage: call SaveStudentList"}),
    [](const auto& info) { return info.param.name; });

TEST_F(StoreBridgeTest, StoreWithoutAGameRefusesIndexesAndStillDumps) {
  // A store that exists but has no game loaded. Index 0 is refused too, with a message saying the
  // table is empty, and the dump has empty arrays where a missing store would give null.
  DataManager empty(Saves(), *rig_.prefs, definitions_, kPassword);
  DataManager::instance = &empty;

  EXPECT_FALSE(Run("set para 0 1"));
  EXPECT_NE(error_.find("the parameter table, which is empty"), std::string::npos) << error_;
  EXPECT_FALSE(Run("set quest 0 {}"));
  EXPECT_NE(error_.find("no quest slots"), std::string::npos) << error_;
  EXPECT_FALSE(Run("call IncreaseItemsOne 133"));
  const nlohmann::json dump = Dump();
  EXPECT_EQ(dump["para"], nlohmann::json::array());
  EXPECT_EQ(dump["quests"], nlohmann::json::array());
}

// Makes its own rig instead of using the fixture, whose rig can always write.
TEST(StoreBridgeSaveFailure, AFailedWriteIsReported) {
  const game::ParameterList definitions = MakeDefinitions();
  Rig rig(definitions, /*writable=*/false);
  DataManager::instance = rig.store.get();
  const std::unique_ptr<IGameBridge> bridge = MakeGameStoreBridge();
  engine::LogSink previous = engine::SetLogSink([](engine::LogLevel, std::string_view) {});
  std::string parseError;
  std::string error;

  // A false result here does not mean that nothing changed, as it does for a refused line: the
  // value is set in memory first and the write fails afterwards.
  EXPECT_FALSE(bridge->Set(*ParseScriptLine("set para 3 9", 1, parseError), error));
  EXPECT_EQ(error, "the save record \"StudentList\" could not be written");
  EXPECT_EQ(rig.store->Para(3), 9);  // the store keeps the change; only the disk is behind
  // Saving everything involves several records, so only the common part of the message is checked
  // and not which record it names.
  EXPECT_FALSE(bridge->Call(*ParseScriptLine("call SaveDataAllInOne", 1, parseError), error));
  EXPECT_NE(error.find("could not be written"), std::string::npos);

  engine::SetLogSink(previous);
  // Cleared while the rig still exists, since its store is destroyed when the test returns.
  DataManager::instance = nullptr;
}

TEST_F(StoreBridgeTest, ScriptRunnerDrivesTheStoreAndDumpsIt) {
  // Lies inside the rig's folder, so it is removed together with the rig.
  const fs::path dir = rig_.root / "session";
  Config config;
  config.savePassword = kPassword;
  engine::HeadlessPlatform platform;
  Session session(platform, config, dir, CHALKBLOOM_SOURCE_DIR "/assets", 1);
  // The session has preferences and saves of its own, and the runner's dump reads its records from
  // there. The store must be built on those, so the rig's table and quests are copied across
  // instead of using the rig's store.
  DataManager store(session.SaveStore(), session.Preferences(), definitions_, kPassword);
  store.StudentParaList = Store().StudentParaList;
  store.CurrentQuestList = Store().CurrentQuestList;
  // Takes the place of the fixture's store, so the bridge the runner was given now works on the
  // session's store.
  DataManager::instance = &store;
  ScriptRunner runner(session, platform, bridge_.get());
  const fs::path dumpFile = rig_.root / "dump.json";

  std::istringstream script(
      "set para 15 3\n"
      "call afterParaValuecheckAndChange 15 -10\n"
      "call SaveStudentList\n"
      "set quest 0 {\"QuestIndex\":4,\"questtitle\":\"국어 발표\"}\n"
      "dump " +
      dumpFile.string() + "\n");
  ASSERT_TRUE(runner.Run(script)) << runner.Error();
  std::ifstream in(dumpFile);
  const nlohmann::json dump = nlohmann::json::parse(in);
  EXPECT_EQ(dump["para"][15], 0);
  EXPECT_EQ(dump["quests"][0]["questtitle"], "국어 발표");
  // The first set saved the value 3, and the call then lowered it to 0 in memory only. Finding 0
  // in the record proves that SaveStudentList ran after the call, in script order.
  EXPECT_EQ(dump["records"]["SaveData"]["StudentList"][15]["ParaValue"], 0);
  // No save line follows the quest in the script; set writes this record by itself.
  EXPECT_EQ(dump["records"]["SaveData"]["CurrentQuestList"][0]["QuestIndex"], 4);

  // A refusal by the bridge must make the whole run fail and carry its message through to the
  // runner's error.
  std::istringstream failing("call afterParaValuecheckAndChange 150 1\n");
  EXPECT_FALSE(runner.Run(failing));
  EXPECT_NE(runner.Error().find("para index 150 is outside 0–149"), std::string::npos) << runner.Error();
}

}  // namespace
}  // namespace chalkbloom
