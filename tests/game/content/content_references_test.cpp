// The pass over the references between content files: a number or code that names something of another
// file is looked up in what that file loaded, and a file that failed makes the checks that need it skipped
// and said once, not a cascade of problems.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/ChatScriptLoader.h"
#include "game/content/ClassCatalogueLoader.h"
#include "game/content/ContentReferences.h"
#include "game/content/ExamContentLoader.h"
#include "game/content/GameContent.h"
#include "game/content/ItemCatalogueLoader.h"
#include "game/content/ParameterLoader.h"
#include "game/content/QuestListLoader.h"
#include "game/content/WeekTableLoader.h"
#include "tests/fixtures/TestFolder.h"
#include "tests/game/content/LoaderTestSupport.h"

namespace game {
namespace {

// A skipped check reports no problem, so notChecked must be empty as well; otherwise an unchecked
// file would pass here as a consistent one.
TEST(ContentReferences, TheShippedFilesNameOnlyWhatTheyHold) {
  const GameContentLoadResult loaded = LoadGameContent(CHALKBLOOM_SOURCE_DIR);
  ASSERT_TRUE(loaded.Ok()) << JoinLines(loaded.errors);
  EXPECT_EQ(JoinLines(loaded.notChecked), "");
  EXPECT_EQ(JoinLines(ReferenceProblems(loaded.content)), "");
}

// The first objective of the shipped list with this type, for a fault planted where the rules read it.
Objective& FirstOf(GameContent& content, QuestType type,
                   const std::function<bool(const Objective&)>& also = {}) {
  // The result is a reference into `content`, so what a row assigns through it changes the very
  // content that is checked afterwards.
  for (QuestData& quest : content.quests.QuestList) {
    for (Objective& objective : quest.LevelObjs) {
      // An empty std::function tests as false, so without a predicate the first objective of the
      // type is taken; calling the empty one would throw std::bad_function_call.
      if (objective.qType == type && (!also || also(objective))) return objective;
    }
  }
  // Throwing fails the test with its cause instead of leaving a fault planted in the wrong record.
  throw std::logic_error("no such objective in the shipped list");
}

// Lists `week` in the first free chat of the shipped chats as well.
void AddToTheFirstFreeChat(GameContent& content, int week) {
  // The chat keeps its own weeks, so the added week is the one thing wrong. Stopping after the
  // first Free chat keeps the fault single, as the test expects exactly one problem.
  for (ChatItemList& chat : content.teacherChats.chatlist) {
    if (chat.ChatType != ChatType::Free) continue;
    chat.EventDayQustID.push_back(week);
    return;
  }
}

// The first subvalue tells two forms of the objective apart: below kRegularPeriodCount it concerns
// the regular periods, and its text begins with the two-character code that
// FixedCodeNotInTheCatalogue overwrites.
bool FixesRegularPeriods(const Objective& objective) {
  return objective.Subvalues.size() == 2 && objective.Subvalues[0] < kRegularPeriodCount;
}
// A first subvalue equal to kRegularPeriodCount stands for after school. An objective with just
// "vvvvvvvv" is passed over, since v is none of the after-school codes k, m, e, p or g.
bool FixesAfterSchool(const Objective& objective) {
  return objective.Subvalues.size() == 2 && objective.Subvalues[0] == kRegularPeriodCount &&
         objective.relatedString != std::vector<std::string>{"vvvvvvvv"};
}

// `plant` damages a content that has no problems, and `expected` is searched for inside the one
// reported, so a row may leave out a record number that depends on the shipped list.
struct ReferenceFault {
  const char* name;
  std::function<void(GameContent&)> plant;
  // A piece of the one problem expected.
  std::string expected;
  friend void PrintTo(const ReferenceFault& row, std::ostream* out) { *out << row.name; }
};

class PlantedReference : public ::testing::TestWithParam<ReferenceFault> {};

// Each row damages its own local `content`. Exactly one problem is demanded: none means the fault
// was missed, and more means that one slip is reported repeatedly or that the plant broke
// something else. The assertion also guards the read of problems[0].
TEST_P(PlantedReference, IsReportedOnceWithFileRecordAndField) {
  GameContent content = ShippedContent();
  GetParam().plant(content);
  const std::vector<std::string> problems = ReferenceProblems(content);
  ASSERT_EQ(problems.size(), 1u) << JoinLines(problems);
  EXPECT_NE(problems[0].find(GetParam().expected), std::string::npos) << problems[0];
}

// The first item row and the parameter row sit on the edge of a range: positions 0-9 exist, so 10
// is the first one refused, as 150 is for entries 0-149. The closing lambda makes `name` part of
// the test's name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Faults, PlantedReference,
    ::testing::Values(
        ReferenceFault{
            "ItemPastTheLoadedCatalogue",
            [](GameContent& c) { c.quests.QuestList[40].LevelObjs[1].RewardItemindex = {10}; },
            "data/quests/quests.json: QuestList[40]: LevelObjs[1].RewardItemindex[0]: 10 is not an item "
            "of the catalogue (0-9)"},
        // The catalogue is what was loaded: with an item fewer, the last position is no item any more.
        ReferenceFault{
            "ItemOfAShorterCatalogue",
            [](GameContent& c) {
              // Ten items become nine, positions 0-8, so a reward of 9 that the full catalogue
              // would accept now dangles. The count of one problem also relies on no other checked
              // reference pointing at position 9.
              c.items.list.ItemList.pop_back();
              c.quests.QuestList[40].LevelObjs[1].RewardItemindex = {9};
            },
            "QuestList[40]: LevelObjs[1].RewardItemindex[0]: 9 is not an item of the catalogue (0-8)"},
        ReferenceFault{
            "ClassRewardOfASubjectItem",
            [](GameContent& c) {
              // 136, 133, 134 and 135 lie inside 133-138 and 139 is one past it: a single bad
              // entry refuses the list, and the message quotes it whole.
              c.quests.QuestList[questid::kGradeQuest].LevelObjs[0].RewardItemindex = {136, 133, 134, 135,
                                                                                       139};
            },
            "QuestList[80]: LevelObjs[0].RewardItemindex: is [136, 133, 134, 135, 139]; the class reward "
            "draws five item entries (133-138, -1 for none)"},
        ReferenceFault{
            "EntryPastTheParameterTable",
            [](GameContent& c) { c.quests.QuestList[40].LevelObjs[1].PenaltyParaIndex = {150}; },
            "QuestList[40]: LevelObjs[1].PenaltyParaIndex[0]: 150 is not an entry of the parameter table "
            "(0-149)"},
        ReferenceFault{
            "FixedCodeNotInTheCatalogue",
            [](GameContent& c) {
              // Replacing two characters in place keeps the text's length and its other codes, so
              // the problem is the unknown code and not a wrong length.
              Objective& fix = FirstOf(c, QuestType::MustClass, FixesRegularPeriods);
              fix.relatedString[0].replace(0, 2, "k4");
            },
            "relatedString[0]: \"k4\" is not a code of periods 1-6 (a regular, activity or rest class of "
            "the class catalogue)"},
        // "k" is a code of the catalogue, but of after school.
        ReferenceFault{"CountedCodeOfAfterSchool",
                       [](GameContent& c) {
                         // Texts with '#' are passed over so that the fault lands on an objective
                         // naming a plain code. The predicate reads relatedString[0], so the
                         // objectives it visits need at least one text.
                         FirstOf(c, QuestType::ClassOrder, [](const Objective& o) {
                           return o.relatedString[0].find('#') == std::string::npos;
                         }).relatedString = {"k"};
                       },
                       "relatedString[0]: \"k\" is not a code of periods 1-6"},
        ReferenceFault{"AfterSchoolCodeNotInTheCatalogue",
                       [](GameContent& c) {
                         // The text has the required eight characters; the seven k's are valid and
                         // the closing v is the fault.
                         FirstOf(c, QuestType::MustClass, FixesAfterSchool).relatedString = {"kkkkkkkv"};
                       },
                       "relatedString[0]: \"kkkkkkkv\" must be eight after-school codes k, m, e, p or g"},
        ReferenceFault{"ExceptCodeNotInTheCatalogue",
                       [](GameContent& c) {
                         // Appending keeps the objective's own codes, which still pass. The index
                         // of "zz" depends on how many there were, so the expected text does not
                         // state it.
                         FirstOf(c, QuestType::ExceptClass, [](const Objective& o) {
                           return o.Subvalues == std::vector<int>{1};
                         }).relatedString.push_back("zz");
                       },
                       "\"zz\" is not a code of periods 1-6"},
        ReferenceFault{
            "ExamSubjectOfAnotherSubject", [](GameContent& c) { c.exams.constants.subjectindex[1] = 0; },
            "data/exams/exams.json: subjectindex[1]: catalogue entry 0 does not hold the four students' "
            "values of exam subject 1"},
        ReferenceFault{"ExamSubjectPastTheCatalogue",
                       [](GameContent& c) { c.exams.constants.subjectindex[3] = 999; },
                       "subjectindex[3]: 999 is not an entry of the class catalogue"},
        ReferenceFault{
            "FreeChatOnAnOrdinaryWeek", [](GameContent& c) { AddToTheFirstFreeChat(c, 1); },
            "week 1 is \"general\" in the week table, and only \"Free\" weeks look up a Free chat"},
        ReferenceFault{"FreeChatPastTheTable", [](GameContent& c) { AddToTheFirstFreeChat(c, 96); },
                       "96 is not a school week 0…95"},
        ReferenceFault{"FreeWeekWithoutAChat",
                       [](GameContent& c) { c.weeks.periodlist[1] = periodType::Free; },
                       "data/quests/chats.json: chatlist: no Free chat lists week 1, a free week"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- a file that failed ----

struct FailedFile {
  const char* name;
  std::string_view failed;
  // The faults a failed file would make look like many: none of them may be reported.
  std::function<void(GameContent&)> cascade;
  std::vector<std::string> notChecked;
  friend void PrintTo(const FailedFile& row, std::ostream* out) { *out << row.name; }
};

class FailedDependency : public ::testing::TestWithParam<FailedFile> {};

// No file is broken here: `cascade` damages the content in memory, and the predicate answers false
// for the failed file and true for the others. Empty errors show that the damage was not mistaken
// for dangling references.
TEST_P(FailedDependency, SkipsTheChecksThatNeedItAndSaysSoOnce) {
  GameContent content = ShippedContent();
  GetParam().cascade(content);
  const ReferenceCheck check = CheckContentReferences(
      content, [&](std::string_view file) { return file != GetParam().failed; }, "");
  EXPECT_EQ(JoinLines(check.errors), "");
  EXPECT_EQ(check.notChecked, GetParam().notChecked);
}

// The class catalogue has two dependents, quests and exams, so its row expects two lines, while
// the item, parameter and week rows expect one. In QuestListItself the planted reward 10 would be
// a problem in a loaded list, yet with that list marked failed neither an error nor a line is
// expected.
INSTANTIATE_TEST_SUITE_P(
    Files, FailedDependency,
    ::testing::Values(
        // A failed catalogue leaves the content empty: every item reward would look like a dangling one.
        FailedFile{"ItemCatalogue",
                   kItemCatalogueFile,
                   [](GameContent& c) { c.items = {}; },
                   {"data/quests/quests.json: not checked: data/items/items.json failed"}},
        FailedFile{"ClassCatalogue",
                   kClassCatalogueFile,
                   [](GameContent& c) { c.classes = {}; },
                   {"data/quests/quests.json: not checked: data/planning/classes.json failed",
                    "data/exams/exams.json: not checked: data/planning/classes.json failed"}},
        FailedFile{"ParameterTable",
                   kParameterFile,
                   [](GameContent& c) { c.parameters = {}; },
                   {"data/quests/quests.json: not checked: data/core/parameters.json failed"}},
        FailedFile{"WeekTable",
                   kWeekTableFile,
                   [](GameContent& c) { c.weeks = {}; },
                   {"data/quests/chats.json: not checked: data/quests/weeks.json failed"}},
        // The failed file itself has nothing loaded to check; its own problems say why.
        FailedFile{"QuestListItself",
                   kQuestListFile,
                   [](GameContent& c) { c.quests.QuestList[40].LevelObjs[1].RewardItemindex = {10}; },
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

// At start the same: a broken catalogue is reported by its loader, and its dependents are not checked.
TEST(ContentReferences, LoadingWithABrokenCatalogueReportsItOnceAndSkipsItsDependents) {
  const std::filesystem::path root = chalkbloom::testing::MakeTestFolder("chalkbloom-references");
  std::filesystem::copy(std::filesystem::path(CHALKBLOOM_SOURCE_DIR) / "data", root / "data",
                        std::filesystem::copy_options::recursive);
  std::filesystem::create_directory_symlink(std::filesystem::path(CHALKBLOOM_SOURCE_DIR) / "assets",
                                            root / "assets");
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // load reads it. It is valid JSON, so the refusal comes from the empty ClassList and not from
  // the syntax.
  std::ofstream(root / kClassCatalogueFile, std::ios::trunc) << "{\"ClassList\": []}";
  const GameContentLoadResult loaded = LoadGameContent(root);
  // The result holds its own strings, so the folder can go before the expectations. remove_all
  // deletes the assets link itself and does not follow it into the source tree.
  std::filesystem::remove_all(root);
  for (const std::string& error : loaded.errors)
    EXPECT_NE(error.find("classes.json"), std::string::npos) << "a cascade from the catalogue: " << error;
  // The loop above passes on an empty list, so this line is what proves that the broken catalogue
  // was reported.
  EXPECT_FALSE(loaded.errors.empty());
  EXPECT_EQ(loaded.notChecked.size(), 2u) << JoinLines(loaded.notChecked);
}

}  // namespace
}  // namespace game
