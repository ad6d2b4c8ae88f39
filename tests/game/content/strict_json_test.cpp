// The readings every content loader shares: the top object and its list of records, whole numbers and
// lists of them, enumerations by name, the fields of one record, and a refused result keeping nothing.

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/content/ChatScriptLoader.h"
#include "game/content/ClassCatalogueLoader.h"
#include "game/content/ParameterLoader.h"
#include "game/content/QuestListLoader.h"
#include "game/content/StrictJson.h"
#include "game/content/TalkEventLoader.h"
#include "game/content/TuneListLoader.h"
#include "game/content/TutorialContentLoader.h"
#include "game/content/WeekTableLoader.h"
#include "tests/game/content/LoaderTestSupport.h"

namespace game {
namespace {

using nlohmann::json;

// Expected texts further down spell this name out as "f.json: ...", so changing it here means
// changing those literals too.
constexpr const char* kFile = "f.json";

// ---- the top object, through every loader ----

struct Loader {
  const char* name;
  // Doubles as the key the top-object tests build their documents with and as the start of the
  // expected problem, so it must match the key the loader reads.
  const char* listField;
  // What the loader says of a file that is no object.
  const char* notAnObject;
  // Each loader returns a result type of its own. Reducing it to its list of errors here lets one
  // set of tests run over all of them.
  std::function<std::vector<std::string>(const std::string& text)> parse;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of Loader. Without it a failing case would show the raw bytes of the struct.
void PrintTo(const Loader& loader, std::ostream* out) { *out << loader.name; }

// Works for whatever result has an errors member convertible to a list of strings. It returns a
// copy, because the result passed in is a temporary that ends with the lambda's return statement.
template <class Result>
std::vector<std::string> ErrorsOf(const Result& result) {
  return result.errors;
}

// A loader added here gets every TopObject test. The name becomes part of the test's name, so it
// must be unique and hold only letters, digits or underscores. The tutorial's row words its third
// text differently because its top object also needs cards, and its parser takes one more
// argument.
const Loader kLoaders[] = {
    {"Parameters", "Parameterlist", "must be an object with _note and Parameterlist",
     [](const std::string& text) { return ErrorsOf(ParseParameterList(text, kFile)); }},
    {"Tunes", "tunes", "must be an object with _note and tunes",
     [](const std::string& text) { return ErrorsOf(ParseTuneList(text, kFile)); }},
    {"Classes", "ClassList", "must be an object with _note and ClassList",
     [](const std::string& text) { return ErrorsOf(ParseClassCatalogue(text, kFile)); }},
    {"Weeks", "periodlist", "must be an object with _note and periodlist",
     [](const std::string& text) { return ErrorsOf(ParseWeekTable(text, kFile)); }},
    {"Quests", "QuestList", "must be an object with _note and QuestList",
     [](const std::string& text) { return ErrorsOf(ParseQuestList(text, kFile)); }},
    {"TeacherChats", "chatlist", "must be an object with _note and chatlist",
     [](const std::string& text) { return ErrorsOf(ParseTeacherChats(text, kFile)); }},
    {"TalkEvents", "eventconditions", "must be an object with _note and eventconditions",
     [](const std::string& text) { return ErrorsOf(ParseTalkEvents(text, kFile)); }},
    {"Tutorial", "chatlist", "must be an object with _note, chatlist and cards",
     [](const std::string& text) { return ErrorsOf(ParseTutorialContent(text, kFile, "/nonexistent")); }},
};

class TopObject : public ::testing::TestWithParam<Loader> {
 protected:
  // The file's problems after "f.json: ", one a line.
  std::string Problems(const json& document) const { return JoinLines(GetParam().parse(document.dump())); }
  // The closing newline matters to the tests that search with find: it makes them match the
  // message to its end, so a longer message with the same beginning does not pass.
  std::string Line(const std::string& problem) const { return std::string(kFile) + ": " + problem + "\n"; }
  std::string List() const { return GetParam().listField; }
};

// Compares the whole output, so a loader that went on after this problem and also called its list
// missing would fail.
TEST_P(TopObject, NoObjectIsTheOnlyProblem) {
  EXPECT_EQ(Problems(json::array({1, 2})), Line(GetParam().notAnObject));
  EXPECT_EQ(Problems(json("text")), Line(GetParam().notAnObject));
}

TEST_P(TopObject, EachSlipOfTheTopObjectIsNamedInOneWording) {
  // The rows are built inside the test because the keys depend on the loader under test. In these
  // braces nlohmann reads a list made up only of pairs that start with a text as an object, and
  // other lists as arrays: {{"a", 1}} is an object, while {"a", 2} is an array of two.
  const struct {
    const char* name;
    json document;
    std::string problem;
  } rows[] = {
      {"ListMissing", {{"_note", "x"}}, List() + ": missing"},
      {"ListNotAList", {{List(), {{"a", 1}}}}, List() + ": must be a list"},
      {"ListAsText", {{List(), "records"}}, List() + ": must be a list"},
      {"NoteAsNumber", {{"_note", 1}, {List(), json::array()}}, "_note: must be a text or a list of texts"},
      {"NoteWithANumber",
       {{"_note", {"a", 2}}, {List(), json::array()}},
       "_note: must be a text or a list of texts"},
      {"StrayField", {{"stray", 1}, {List(), json::array()}}, "stray: unknown field"},
  };
  for (const auto& row : rows) {
    const std::string problems = Problems(row.document);
    // Searches instead of comparing everything, since a row sets up one slip only and a loader may
    // have more to say about so bare a document.
    EXPECT_NE(problems.find(Line(row.problem)), std::string::npos) << row.name << "\n" << problems;
  }
}

TEST_P(TopObject, AGoodNoteIsNotAProblem) {
  // The arrays are spelt out with json::array because bare braces could be read as something else;
  // an empty pair, for one, gives null. An empty list of notes counts as good.
  for (const json& note : {json("one text"), json::array({"a", "b"}), json::array()}) {
    const std::string problems = Problems({{"_note", note}, {List(), json::array()}});
    // Looks only for the note's name, so complaints a loader may have about the empty list of
    // records don't matter here.
    EXPECT_EQ(problems.find("_note"), std::string::npos) << note.dump() << "\n" << problems;
  }
}

// Text that is not JSON the loader can keep is a problem of the file, never an exception: a number too
// large for any double once ended the game's start (and --check-data) with an uncaught exception.
TEST_P(TopObject, TextThatIsNoUsableJsonIsReported) {
  // These are raw texts because no json value could be dumped into them: a double cannot hold
  // -1e999, and dump throws on a byte that is not UTF-8.
  const struct {
    const char* name;
    std::string text;
  } rows[] = {
      {"Unfinished", "{\"" + List() + "\": ["},
      {"NumberTooLarge", "{\"_note\": [7777777777777777777777777777.777E777777], \"" + List() + "\": []}"},
      {"NegativeNumberTooLarge", "{\"" + List() + "\": [-1e999]}"},
      {"BrokenUtf8", "{\"_note\": \"\xff\", \"" + List() + "\": []}"},
  };
  for (const auto& row : rows) {
    std::string problems;
    EXPECT_NO_THROW(problems = JoinLines(GetParam().parse(row.text))) << row.name;
    // Only the beginning is fixed; what follows the colon differs with the kind of broken text.
    EXPECT_NE(problems.find(std::string(kFile) + ": not valid JSON: "), std::string::npos) << row.name << "\n"
                                                                                           << problems;
  }
}

// Runs each TopObject test once per loader, with names such as
// Loaders/TopObject.AGoodNoteIsNotAProblem/Tunes.
INSTANTIATE_TEST_SUITE_P(Loaders, TopObject, ::testing::ValuesIn(kLoaders),
                         [](const ::testing::TestParamInfo<Loader>& info) { return info.param.name; });

TEST(ReadTopList, GivesTheListAndAcceptsWhatTheLoaderReadsBesides) {
  content::Report report(kFile);
  const json root = {{"_note", "x"}, {"chatlist", {1, 2}}, {"cards", json::array()}};
  {
    // The reader reports unknown fields when it is destroyed, so the inner block has to end before
    // the report is looked at.
    content::RecordFields top(root, "", report);
    const json* list = content::ReadTopList(top, "chatlist");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(*list, json({1, 2}));
    // Asking for cards is also what makes it a known field; without this line the report would
    // hold "cards: unknown field".
    EXPECT_NE(content::FindTopList(top, "cards"), nullptr);
  }
  EXPECT_TRUE(report.Empty()) << JoinLines(report.TakeErrors());
}

TEST(ReadTopList, ReportsEverySlipOfTheObjectAtOnce) {
  content::Report report(kFile);
  const json root = {{"_note", 3}, {"stray", 1}, {"list", 2}};
  {
    content::RecordFields top(root, "", report);
    EXPECT_EQ(content::ReadTopList(top, "list"), nullptr);
  }
  // The order is part of the check: the note and the list are reported while reading, the stray
  // field only when the reader goes out of scope.
  EXPECT_EQ(JoinLines(report.TakeErrors()),
            "f.json: _note: must be a text or a list of texts\n"
            "f.json: list: must be a list\n"
            "f.json: stray: unknown field\n");
}

// ---- whole numbers, lists of them and names ----

struct IntsCase {
  const char* name;
  json value;
  // Decides whether an empty list is accepted, and also the wording for a value that is no list:
  // "a non-empty list" where empty is refused.
  content::EmptyList empty;
  bool whole;
  // What the target holds afterwards, which is not always empty when the read fails.
  std::vector<int> kept;
  std::string problems;
};

void PrintTo(const IntsCase& row, std::ostream* out) { *out << row.name; }

class ReadInts : public ::testing::TestWithParam<IntsCase> {};

TEST_P(ReadInts, KeepsWhatCanBeReadAndNamesEachElementThatCannot) {
  const IntsCase& row = GetParam();
  std::string problems;
  // The -7 shows whether the target was touched. It survives when the value as a whole is refused,
  // and is gone once a list is read, even an allowed empty one.
  std::vector<int> into{-7};
  const bool whole = content::ReadInts(
      row.value, "V", into,
      [&](std::string_view field, std::string_view message) {
        problems += std::string(field) + ": " + std::string(message) + "\n";
      },
      row.empty);
  EXPECT_EQ(whole, row.whole);
  EXPECT_EQ(problems, row.problems);
  EXPECT_EQ(into, row.kept);
}

// BadElements shows a partial read: 2.5, "3" and 2147483648, one above the largest int, are each
// named by their position in the source list, while 1 and 4 replace the -7 and the read still
// returns false.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadInts,
    ::testing::Values(
        IntsCase{"Whole", {1, -2, 2147483647}, content::EmptyList::refused, true, {1, -2, 2147483647}, ""},
        IntsCase{"EmptyAllowed", json::array(), content::EmptyList::allowed, true, {}, ""},
        IntsCase{"EmptyRefused",
                 json::array(),
                 content::EmptyList::refused,
                 false,
                 {-7},
                 "V: must be a non-empty list of whole numbers\n"},
        IntsCase{
            "NotAList", 3, content::EmptyList::allowed, false, {-7}, "V: must be a list of whole numbers\n"},
        IntsCase{"NotAListWhereEmptyIsRefused",
                 "1,2",
                 content::EmptyList::refused,
                 false,
                 {-7},
                 "V: must be a non-empty list of whole numbers\n"},
        IntsCase{"BadElements",
                 {1, 2.5, "3", 4, 2147483648LL},
                 content::EmptyList::allowed,
                 false,
                 {1, 4},
                 "V[1]: must be a whole number that fits 32 bits\n"
                 "V[2]: must be a whole number that fits 32 bits\n"
                 "V[4]: must be a whole number that fits 32 bits\n"}),
    [](const ::testing::TestParamInfo<IntsCase>& info) { return info.param.name; });

enum class Colour { red, green, blue };
// ReadEnum turns a name's position into the enumerator, so the order must follow Colour: "blue" at
// position 2 gives Colour::blue.
constexpr std::array<std::string_view, 3> kColourNames{"red", "green", "blue"};

TEST(ReadEnum, ReadsANameAndRefusesAnythingElse) {
  std::string problems;
  const content::FieldProblem fail = [&](std::string_view field, std::string_view message) {
    problems += std::string(field) + ": " + std::string(message) + "\n";
  };
  EXPECT_EQ(content::ReadEnum<Colour>(json("blue"), "c", kColourNames, fail), Colour::blue);
  EXPECT_EQ(content::ReadEnum<Colour>(json("red"), "c", kColourNames, fail), Colour::red);
  EXPECT_EQ(problems, "");
  // Names are matched with their case, and a number is refused even where it equals an
  // enumerator's value, as 2 does for blue. The message shows the value as JSON, hence quotes
  // around the text only.
  EXPECT_EQ(content::ReadEnum<Colour>(json("Blue"), "c", kColourNames, fail), std::nullopt);
  EXPECT_EQ(content::ReadEnum<Colour>(json(2), "c", kColourNames, fail), std::nullopt);
  EXPECT_EQ(problems,
            "c: \"Blue\" is not one of red, green, blue\n"
            "c: 2 is not one of red, green, blue\n");
}

// ---- one record's fields ----

TEST(RecordFields, ReportsUnderTheRecordAndTellsWhetherItWasReadWhole) {
  content::Report report(kFile);
  const json object = {{"name", "가"}, {"count", 3}, {"size", 1.5}, {"empty", ""}, {"extra", 0}};
  // The last argument is appended to the unknown-field message, as the final expected line shows.
  content::RecordFields fields(object, "list[2]", report, "(filled by the game)");

  std::string name;
  int count = 0;
  EXPECT_TRUE(fields.ReadText("name", name));
  EXPECT_TRUE(fields.ReadInt("count", count));
  EXPECT_EQ(name, "가");
  EXPECT_EQ(count, 3);
  // Still true although size, empty and extra are waiting: only failed reads made so far count.
  EXPECT_TRUE(fields.Complete());

  int size = 0;
  std::string empty;
  EXPECT_FALSE(fields.ReadInt("size", size));
  EXPECT_FALSE(fields.ReadText("empty", empty));
  EXPECT_FALSE(fields.ReadText("gone", empty));
  EXPECT_FALSE(fields.Complete());
  // The reader is still in scope when the report is compared, so the unknown fields have to be
  // reported explicitly. size and empty are not among them, because a failed read also makes a
  // field known.
  fields.Finish();
  EXPECT_EQ(JoinLines(report.TakeErrors()),
            "f.json: list[2]: size: must be a whole number that fits 32 bits\n"
            "f.json: list[2]: empty: must be a non-empty text\n"
            "f.json: list[2]: gone: missing\n"
            "f.json: list[2]: extra: unknown field (filled by the game)\n");
}

// The reader knows the fields it accepts from the reads themselves: whatever was asked for, left out or
// not, is known, and everything else is reported once, even by a reader its loader left early.
TEST(RecordFields, ReportsEveryFieldNothingAskedFor) {
  content::Report report(kFile);
  const json object = {{"title", "가"}, {"wether", "rain"}, {"volume", 2}};
  {
    content::RecordFields fields(object, "talks[0]", report);
    std::string title;
    fields.ReadText("title", title);
    // An absent optional field gives null without a problem. The misspelling comes to light only
    // because "wether" itself was never asked for.
    EXPECT_EQ(fields.FindOptional("weather"), nullptr) << "the optional field is spelt otherwise in the file";
    EXPECT_NE(fields.FindOptional("volume"), nullptr);
    EXPECT_TRUE(fields.Complete()) << "an unknown field is reported but leaves the record whole";
  }
  EXPECT_EQ(JoinLines(report.TakeErrors()), "f.json: talks[0]: wether: unknown field\n");
}

TEST(RecordFields, AnInnerObjectAndAPartReportUnderTheRecordAndSpoilIt) {
  content::Report report(kFile);
  const json object = {{"LevelObjs", {{{"qType", 1}, {"Target", 2}}}},
                       {"chatStroy", {{{"someone", "leader"}, {"speaker", 1}}}}};
  content::RecordFields fields(object, "QuestList[3]", report);
  {
    // Inner keeps the record's name and puts its path before the field, giving "QuestList[3]:
    // LevelObjs[0].Questlevel".
    content::RecordFields inner = fields.Inner(fields.Find("LevelObjs")->at(0), "LevelObjs[0]");
    int type = 0;
    EXPECT_TRUE(inner.ReadInt("qType", type));
    EXPECT_FALSE(inner.ReadInt("Questlevel", type));
  }
  EXPECT_FALSE(fields.Complete()) << "a slip of an inner object is a slip of its record";
  {
    // Part extends the record's own name instead, so the path comes before the colon:
    // "QuestList[3].chatStroy[0]: speaker".
    content::RecordFields line = fields.Part(fields.Find("chatStroy")->at(0), ".chatStroy[0]");
    EXPECT_NE(line.Find("someone"), nullptr);
  }
  // Adds nothing to the report: both fields of the outer object were asked for through Find.
  fields.Finish();
  EXPECT_EQ(JoinLines(report.TakeErrors()),
            "f.json: QuestList[3]: LevelObjs[0].Questlevel: missing\n"
            "f.json: QuestList[3]: LevelObjs[0].Target: unknown field\n"
            "f.json: QuestList[3].chatStroy[0]: speaker: unknown field\n");
}

// ---- a refused result ----

struct CountResult {
  std::vector<int> values;
  // Finish moves the report's problems into this member, so a result type needs it under this
  // name.
  std::vector<std::string> errors;
};

TEST(Finish, AResultWithAProblemKeepsNothingElse) {
  content::Report clean(kFile);
  const CountResult kept = content::Finish(CountResult{{1, 2}, {}}, clean);
  EXPECT_EQ(kept.values, (std::vector<int>{1, 2}));
  EXPECT_TRUE(kept.errors.empty());

  content::Report broken(kFile);
  broken.Add("list[0]", "n", "is wrong");
  // The values go in filled and come out empty, so a caller cannot go on with half-read content.
  const CountResult refused = content::Finish(CountResult{{1, 2}, {}}, broken);
  EXPECT_TRUE(refused.values.empty());
  EXPECT_EQ(refused.errors, (std::vector<std::string>{"f.json: list[0]: n: is wrong"}));
}

}  // namespace
}  // namespace game
