// The table of school weeks: the shipped file loads and keeps every calendar rule, and the loader
// refuses each kind of broken table with the file, record and field named.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "game/content/WeekTableLoader.h"
#include "game/quests/WeekTable.h"
#include "tests/game/content/LoaderTestSupport.h"

namespace game {
namespace {

using nlohmann::json;

// Checks the loading of the school week table from two sides. The shipped JSON file is loaded and
// its weeks are compared with the constants and helpers in weeks, while a generated table is
// parsed from text after one deliberate change. ValidTable builds that table, a BrokenCase changes
// it in place, and the dumped text goes through ParseWeekTable, which has to return an empty table
// and a message naming the place. IsExamWeek serves both sides, so the generated table and the
// checks on the shipped one share a single list of exam weeks. Faults that a parsed json value
// cannot hold are made on the text or the path instead.
std::filesystem::path ShippedPath() {
  return std::filesystem::path(CHALKBLOOM_TEST_DIR).parent_path() / kWeekTableFile;
}

// A linear search through weeks::kExamWeeks, which holds table positions counted from 0, the same
// numbers as the week fields.
bool IsExamWeek(int week) {
  return std::find(weeks::kExamWeeks.begin(), weeks::kExamWeeks.end(), week) != weeks::kExamWeeks.end();
}

TEST(ShippedWeekTable, LoadsWithoutProblems) {
  const WeekTableLoadResult result = LoadWeekTable(ShippedPath());
  // Asserted rather than expected, so a refused file stops here with its problems printed and not
  // with a bare size mismatch.
  ASSERT_TRUE(result.Ok()) << JoinLines(result.errors);
  EXPECT_EQ(result.table.periodlist.size(), static_cast<size_t>(weeks::kSchoolWeeks));
}

// The rules the rest of the game leans on, checked on the shipped values directly rather than through
// the loader, so a loader that let a slip through would not hide it here.
TEST(ShippedWeekTable, KeepsTheCalendarRules) {
  const WeekTableLoadResult result = LoadWeekTable(ShippedPath());
  ASSERT_TRUE(result.Ok()) << JoinLines(result.errors);
  const std::vector<periodType>& list = result.table.periodlist;
  // The indexing relies on the loader refusing a table that does not hold kSchoolWeeks entries,
  // because this test itself asserts only Ok().
  for (int week = 0; week < weeks::kSchoolWeeks; ++week) {
    const periodType kind = list[static_cast<size_t>(week)];
    const int quarter = weeks::QuarterOfWeek(week);
    // The loop runs the same three checks for each week, so the trace is what tells which week
    // failed.
    SCOPED_TRACE("week " + std::to_string(week));
    // Comparing the two booleans covers both directions: an exam week of another kind fails, and
    // so does an exam outside the exam weeks.
    EXPECT_EQ(kind == periodType::exam, IsExamWeek(week));
    EXPECT_FALSE(kind == periodType::TalkEvent && quarter == 0);
    // A quarter is 8 weeks, so weeks 24 to 31 and 56 to 63 may hold no Quiz.
    EXPECT_FALSE(kind == periodType::Quiz && (quarter == 3 || quarter == 7));
  }
  // The week before each exam counts down to it, and the final exam of year 3 is counted down in weeks
  // 89 and 90: none of them may pass at once.
  for (int exam : weeks::kExamWeeks)
    EXPECT_FALSE(weeks::PassesWholeWeek(list[static_cast<size_t>(exam - 1)]));
  EXPECT_FALSE(weeks::PassesWholeWeek(list[89]));
  EXPECT_FALSE(weeks::PassesWholeWeek(list[90]));
  // Every event screen appears in the run at least once.
  for (periodType kind : {periodType::FestivalEx, periodType::Quiz, periodType::discussion,
                          periodType::health, periodType::picnic, periodType::TalkEvent}) {
    EXPECT_NE(std::find(list.begin(), list.end(), kind), list.end()) << weeks::PeriodTypeName(kind);
  }
}

// A valid table (all ordinary weeks but the exam weeks) with one change, and the problem it must give.
struct BrokenCase {
  // Becomes the last part of the test's name, so it must be unique in the list and made of
  // letters, digits or underscores.
  const char* name;
  // Edits a fresh valid table in place. It should cause one fault only, otherwise the message
  // looked for may come from something else.
  std::function<void(json&)> breakIt;
  // A part of the joined error text, not the whole of it, which is why some of these stop in the
  // middle of a sentence.
  std::string expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }

// Each week number equals its position in the array, as the loader demands. The json type sorts
// object keys, so an entry is dumped with periodType before week; the repeated-key test depends on
// that order.
json ValidTable() {
  json weeksList = json::array();
  for (int week = 0; week < weeks::kSchoolWeeks; ++week)
    weeksList.push_back({{"week", week}, {"periodType", IsExamWeek(week) ? "exam" : "general"}});
  return {{"_note", "fixture"}, {"periodlist", weeksList}};
}

// The week must already be in the table: the non-const operator[] of a json array grows the array
// with nulls when the index is past its end.
void SetKind(json& table, int week, const char* kind) { table["periodlist"][week]["periodType"] = kind; }

class BrokenWeekTable : public ::testing::TestWithParam<BrokenCase> {};

// Guards the cases below. If the unchanged table were refused, their checks for an empty table and
// a failed result would hold whatever the change did.
TEST(BrokenWeekTableFixture, IsValidBeforeItIsBroken) {
  const WeekTableLoadResult result = ParseWeekTable(ValidTable().dump(), "weeks.json");
  EXPECT_TRUE(result.Ok()) << JoinLines(result.errors);
}

// The expected text is searched for in all the errors joined together, so a change may raise
// further problems without failing the case.
TEST_P(BrokenWeekTable, IsRefusedWithTheProblemNamed) {
  json table = ValidTable();
  GetParam().breakIt(table);
  const WeekTableLoadResult result = ParseWeekTable(table.dump(), "weeks.json");
  EXPECT_TRUE(result.table.periodlist.empty());
  ASSERT_FALSE(result.Ok());
  const std::string all = JoinLines(result.errors);
  EXPECT_NE(all.find(GetParam().expected), std::string::npos) << all;
}

// Week w covers days 7w to 7w + 6, which explains the numbers in the messages: week 6 starts on
// day 42, day 9 lies in week 1, day 86 in week 12 (84 to 90) and day 464 in week 66 (462 to 468).
// Quarters are whole eights of weeks, so week 5 is in quarter 0, week 24 in quarter 3 and week 61
// in quarter 7. The lambda at the end turns the name field into the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenWeekTable,
    ::testing::Values(
        BrokenCase{"TooFewWeeks", [](json& t) { t["periodlist"].erase(95); },
                   "weeks.json: periodlist: holds 95 weeks, not 96"},
        BrokenCase{"UnknownKind", [](json& t) { SetKind(t, 3, "holiday"); },
                   "weeks.json: periodlist[3]: periodType: \"holiday\" is not one of general, exam,"},
        BrokenCase{"KindAsNumber", [](json& t) { t["periodlist"][3]["periodType"] = 1; },
                   "weeks.json: periodlist[3]: periodType: 1 is not one of"},
        BrokenCase{"WeekOutOfPlace", [](json& t) { t["periodlist"][4]["week"] = 5; },
                   "weeks.json: periodlist[4]: week: 5 is not the entry's position 4"},
        BrokenCase{"MissingKind", [](json& t) { t["periodlist"][4].erase("periodType"); },
                   "weeks.json: periodlist[4]: periodType: missing"},
        BrokenCase{"UnknownField", [](json& t) { t["periodlist"][4]["date"] = "3월"; },
                   "weeks.json: periodlist[4]: date: unknown field"},
        BrokenCase{"ExamWeekNotExam", [](json& t) { SetKind(t, 31, "Free"); },
                   "weeks.json: periodlist[31]: periodType: \"Free\": the hub's exam countdown"},
        BrokenCase{"ExamElsewhere", [](json& t) { SetKind(t, 87, "exam"); },
                   "weeks.json: periodlist[87]: periodType: \"exam\" is allowed only at weeks 7, 15,"},
        BrokenCase{"TalkEventInQuarterZero", [](json& t) { SetKind(t, 5, "TalkEvent"); },
                   "weeks.json: periodlist[5]: periodType: \"TalkEvent\" in quarter 0"},
        BrokenCase{"QuizInQuarterThree", [](json& t) { SetKind(t, 24, "Quiz"); },
                   "weeks.json: periodlist[24]: periodType: \"Quiz\" in quarter 3"},
        BrokenCase{"QuizInQuarterSeven", [](json& t) { SetKind(t, 61, "Quiz"); },
                   "weeks.json: periodlist[61]: periodType: \"Quiz\" in quarter 7"},
        BrokenCase{"EventOverCountdownStart", [](json& t) { SetKind(t, 6, "picnic"); },
                   "weeks.json: periodlist[6]: periodType: \"picnic\" lets the whole week pass, but the exam "
                   "countdown starts on day 42"},
        BrokenCase{
            "EventOverFinalExam", [](json& t) { SetKind(t, 90, "school"); },
            "weeks.json: periodlist[90]: periodType: \"school\" lets the whole week pass, but the exam "
            "countdown from day 626 reaches its D-day in it"},
        BrokenCase{
            "EventOverStudyGuidance", [](json& t) { SetKind(t, 1, "health"); },
            "periodlist[1]: periodType: \"health\" lets the whole week pass, but day 9 of study guidance"},
        BrokenCase{
            "EventOverAwardCeremony", [](json& t) { SetKind(t, 12, "FestivalEx"); },
            "periodlist[12]: periodType: \"FestivalEx\" lets the whole week pass, but day 86 of the award"},
        BrokenCase{
            "EventOverCounselling", [](json& t) { SetKind(t, 66, "discussion"); },
            "periodlist[66]: periodType: \"discussion\" lets the whole week pass, but day 464 of career"},
        BrokenCase{"EntryNotAnObject", [](json& t) { t["periodlist"][2] = "general"; },
                   "weeks.json: periodlist[2]: must be an object with week and periodType"},
        BrokenCase{"BadNote", [](json& t) { t["_note"] = 3; },
                   "weeks.json: _note: must be a text or a list of texts"},
        BrokenCase{"UnknownTopField", [](json& t) { t["weeks"] = json::array(); },
                   "weeks.json: weeks: unknown field"}),
    [](const auto& info) { return std::string(info.param.name); });

// A key written twice is invisible once parsed, so it is checked on the text itself.
TEST(BrokenWeekTableText, RepeatedKeyIsNamedWithItsRecord) {
  std::string text = ValidTable().dump();
  // Written exactly as dump() prints it, without spaces and with sorted keys. Week 2 is an
  // ordinary week, so its kind is general.
  const std::string entry = R"({"periodType":"general","week":2})";
  const size_t at = text.find(entry);
  // Stops the test if the dumped form ever changes; replace() would throw on npos.
  ASSERT_NE(at, std::string::npos);
  text.replace(at, entry.size(), R"({"periodType":"general","periodType":"Free","week":2})");
  const WeekTableLoadResult result = ParseWeekTable(text, "weeks.json");
  ASSERT_FALSE(result.Ok());
  EXPECT_NE(
      JoinLines(result.errors).find("weeks.json: periodlist[2]: periodType: appears twice in one object"),
      std::string::npos)
      << JoinLines(result.errors);
}

TEST(BrokenWeekTableText, MissingFileIsNamed) {
  const WeekTableLoadResult result = LoadWeekTable("no/such/weeks.json");
  // An assertion, because the next line reads errors[0]. The message repeats the path just as it
  // was passed in.
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_EQ(result.errors[0], "no/such/weeks.json: cannot be read");
}

}  // namespace
}  // namespace game
