// The four talk-event conditions: the shipped file loads with each student's own entries and a grade
// band that can be met at every stage, and the loader refuses each kind of broken record with the file,
// record and field named.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "game/content/TalkEventLoader.h"
#include "game/core/GameData.h"
#include "tests/game/content/LoaderTestSupport.h"

namespace game {
namespace {

using nlohmann::json;

// Tests the talk-event loader with the shipped file and with a generated file of four records that
// the cases break one at a time. ValidFile makes the JSON, Record gives a reference to one
// student's entry for breakIt to change, and the result is serialised and parsed again. Records
// belong to students by position, so much of the checking concerns whether the entry numbers fit
// the place a record stands in. A refused file must give an empty list of conditions.
TEST(ShippedTalkEvents, LoadWithEachStudentsOwnEntries) {
  const TalkEventLoadResult result =
      LoadTalkEvents(std::filesystem::path(CHALKBLOOM_TEST_DIR).parent_path() / kTalkEventFile);
  ASSERT_TRUE(result.Ok()) << JoinLines(result.errors);
  // An assertion that ends the test, because the loop below indexes one record per student without
  // a further check.
  ASSERT_EQ(result.conditions.size(), 4u);
  const std::vector<std::string> names{"다온", "예슬", "찬란", "태리"};
  for (int s = 0; s < kStudentCount; ++s) {
    const EventCondition& condition = result.conditions[static_cast<size_t>(s)];
    SCOPED_TRACE(names[static_cast<size_t>(s)]);
    EXPECT_EQ(condition.studentname, names[static_cast<size_t>(s)]);
    // The expected numbers come from the game's own index functions, so this ties the shipped file
    // to the layout of the parameter list: two potentials, then trust, in that order.
    EXPECT_EQ(condition.paraindex,
              (std::vector<int>{para::Potential1(s), para::Potential2(s), para::Trust(s)}));
    // The run-time fields keep their defaults until the staff meeting fills them.
    EXPECT_FALSE(condition.condition);
    EXPECT_EQ(condition.paravalue, (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(condition.GradeAvg, 90);
    // The first stage's talk comes before the teacher can have changed much: every grade is allowed.
    EXPECT_EQ(condition.GradeConditionsUpper[0], 10);
    // Upper holds the smaller number and Lower the larger one. With 10 and 90, the limits the
    // loader accepts, the band covers the full range.
    EXPECT_EQ(condition.GradeConditionsLower[0], 90);
  }
}

// One way to spoil the valid file, with a part of the message it must cause. The name becomes part
// of the test's name, so it must be unique among the cases and hold just letters, digits or
// underscores.
struct BrokenCase {
  const char* name;
  std::function<void(json&)> breakIt;
  std::string expected;
};

// Lets GoogleTest name the case in a failure instead of dumping the struct's bytes.
void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }

// Builds the entry numbers by formula: a student's block is 16 wide and the three entries sit at
// 12, 13 and 14 in it, so student 1 has 28, 29, 30 and student 3 has 60, 61, 62. The lone 20 in
// the upper limits marks stage 2, so a reader that shifted or swapped the stages would show.
json ValidFile() {
  json list = json::array();
  const char* names[] = {"다온", "예슬", "찬란", "태리"};
  for (int s = 0; s < 4; ++s) {
    list.push_back({{"studentname", names[s]},
                    {"paraindex", {16 * s + 12, 16 * s + 13, 16 * s + 14}},
                    {"GradeConditionsLower", {90, 80, 70, 60, 50}},
                    {"GradeConditionsUpper", {10, 10, 20, 10, 10}}});
  }
  return {{"_note", "fixture"}, {"eventconditions", list}};
}

// Changes through this reference land in the file itself. Use s from 0 to 3; a larger index on a
// non-const json array would append null records and change the count.
json& Record(json& file, int s) { return file["eventconditions"][s]; }

class BrokenTalkEvents : public ::testing::TestWithParam<BrokenCase> {};

TEST(BrokenTalkEventsFixture, IsValidBeforeItIsBroken) {
  const TalkEventLoadResult result = ParseTalkEvents(ValidFile().dump(), "talk_events.json");
  ASSERT_TRUE(result.Ok()) << JoinLines(result.errors);
  ASSERT_EQ(result.conditions.size(), 4u);
  EXPECT_EQ(result.conditions[2].studentname, "찬란");
  // The value 20 stands at this one stage, and the 50 below at the last stage of the last student,
  // so both ends of the copying are covered.
  EXPECT_EQ(result.conditions[2].GradeConditionsUpper[2], 20);
  EXPECT_EQ(result.conditions[3].GradeConditionsLower[4], 50);
}

TEST_P(BrokenTalkEvents, IsRefusedWithTheProblemNamed) {
  json file = ValidFile();
  GetParam().breakIt(file);
  const TalkEventLoadResult result = ParseTalkEvents(file.dump(), "talk_events.json");
  // Checked before the assertion on Ok so that it is still reported when a broken file is wrongly
  // accepted.
  EXPECT_TRUE(result.conditions.empty());
  ASSERT_FALSE(result.Ok());
  const std::string all = JoinLines(result.errors);
  // Prints the full error text on a mismatch, which shows at once whether the wording changed or
  // another check caught the fault.
  EXPECT_NE(all.find(GetParam().expected), std::string::npos) << all;
}

// BandThatCannotBeMet uses 61, which is inside 10-90 by itself, so the comparison with that
// stage's lower limit of 60 has to catch it. StressForTrust is off by one, 47 for 46, to show that
// the third entry is compared exactly. FiveRecords repeats the first record, so it is the count
// that is named. RunTimeFieldWritten proves that a field the game fills in later is unknown to the
// file, even though the record type has it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTalkEvents,
    ::testing::Values(
        BrokenCase{"ThreeRecords", [](json& f) { f["eventconditions"].erase(3); },
                   "talk_events.json: eventconditions: holds 3 records, not one per student (4)"},
        BrokenCase{"FiveRecords", [](json& f) { f["eventconditions"].push_back(Record(f, 0)); },
                   "talk_events.json: eventconditions: holds 5 records"},
        BrokenCase{"EmptyName", [](json& f) { Record(f, 1)["studentname"] = ""; },
                   "talk_events.json: eventconditions[1]: studentname: must be a text that is not empty"},
        BrokenCase{"MissingName", [](json& f) { Record(f, 1).erase("studentname"); },
                   "talk_events.json: eventconditions[1]: studentname: missing"},
        // Records swapped: 예슬's entries in 다온's place.
        BrokenCase{"AnotherStudentsEntries",
                   [](json& f) {
                     // These are student 1's correct numbers, 16 above student 0's, so they are
                     // refused for their place and not for their value. The message expected is
                     // that of the first entry, 28 against 12.
                     Record(f, 0)["paraindex"] = {28, 29, 30};
                   },
                   "talk_events.json: eventconditions[0]: paraindex[0]: 28 is not student 0's entry 12"},
        BrokenCase{"StressForTrust", [](json& f) { Record(f, 2)["paraindex"][2] = 47; },
                   "talk_events.json: eventconditions[2]: paraindex[2]: 47 is not student 2's entry 46"},
        BrokenCase{
            "TwoEntries",
            [](json& f) {
              // Both numbers are right for student 3; the missing trust entry is the fault, and
              // the message lists the three that belong there.
              Record(f, 3)["paraindex"] = {60, 61};
            },
            "talk_events.json: eventconditions[3]: paraindex: must be three entries: the student's two "
            "potentials, then her trust [60, 61, 62]"},
        BrokenCase{"FourStages",
                   [](json& f) {
                     // Drops the last stage and keeps the other four values valid, so the length
                     // is what gets refused.
                     Record(f, 1)["GradeConditionsLower"] = {90, 80, 70, 60};
                   },
                   "talk_events.json: eventconditions[1]: GradeConditionsLower: must be a list of 5 whole "
                   "numbers, one per stage"},
        BrokenCase{"GradeBelowTen", [](json& f) { Record(f, 2)["GradeConditionsUpper"][0] = 9; },
                   "talk_events.json: eventconditions[2]: GradeConditionsUpper[0]: 9 is outside 10-90"},
        BrokenCase{"GradeAboveNinety", [](json& f) { Record(f, 2)["GradeConditionsLower"][4] = 95; },
                   "talk_events.json: eventconditions[2]: GradeConditionsLower[4]: 95 is outside 10-90"},
        BrokenCase{"GradeAsFraction", [](json& f) { Record(f, 0)["GradeConditionsLower"][1] = 4.5; },
                   "talk_events.json: eventconditions[0]: GradeConditionsLower[1]: must be a whole number "
                   "that fits 32 bits"},
        BrokenCase{"BandThatCannotBeMet", [](json& f) { Record(f, 3)["GradeConditionsUpper"][3] = 61; },
                   "talk_events.json: eventconditions[3]: GradeConditionsUpper[3]: 61 is above the stage's "
                   "GradeConditionsLower 60, so no grade could meet the band"},
        BrokenCase{"MissingBand", [](json& f) { Record(f, 0).erase("GradeConditionsUpper"); },
                   "talk_events.json: eventconditions[0]: GradeConditionsUpper: missing"},
        BrokenCase{"RunTimeFieldWritten", [](json& f) { Record(f, 1)["GradeAvg"] = 30; },
                   "talk_events.json: eventconditions[1]: GradeAvg: unknown field"},
        BrokenCase{"RecordNotAnObject", [](json& f) { Record(f, 2) = "찬란"; },
                   "talk_events.json: eventconditions[2]: must be an object"},
        BrokenCase{"ListMissing", [](json& f) { f.erase("eventconditions"); },
                   "talk_events.json: eventconditions: missing"},
        BrokenCase{"UnknownTopField", [](json& f) { f["students"] = json::array(); },
                   "talk_events.json: students: unknown field"}),
    [](const auto& info) { return std::string(info.param.name); });

// A json object holds one value per key, so the repeated name has to be put into the serialised
// text. The two values differ, and the loader must report the clash instead of settling on either.
TEST(BrokenTalkEventsText, RepeatedKeyAndMissingFileAreNamed) {
  std::string text = ValidFile().dump();
  const std::string key = R"("studentname":"예슬")";
  const size_t at = text.find(key);
  ASSERT_NE(at, std::string::npos);
  // Inserted at the start of the old pair, trailing comma included, which gives record 1 two
  // studentname keys in otherwise well-formed JSON.
  text.insert(at, R"("studentname":"다온",)");
  const TalkEventLoadResult repeated = ParseTalkEvents(text, "talk_events.json");
  EXPECT_NE(
      JoinLines(repeated.errors).find("talk_events.json: eventconditions[1]: studentname: appears twice"),
      std::string::npos)
      << JoinLines(repeated.errors);
  const TalkEventLoadResult missing = LoadTalkEvents("no/such/talk_events.json");
  // Exactly one line: an unreadable file ends the load before any record is looked at.
  ASSERT_EQ(missing.errors.size(), 1u);
  EXPECT_EQ(missing.errors[0], "no/such/talk_events.json: cannot be read");
}

}  // namespace
}  // namespace game
