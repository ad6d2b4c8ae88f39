// The class room's student talks: the shipped file loads with every kind of talk for every student, a valid
// file lands in the records field by field, and the loader refuses each kind of broken talk with the file,
// record and field named.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/content/StudentTalkLoader.h"
#include "tests/game/content/LoaderTestSupport.h"

namespace game {
namespace {

using nlohmann::json;

// Collects the kinds each student's talks use and compares their number with the length of
// kTalkTypeNames, so a student who lacks one kind fails under a trace that carries the student's
// index.
TEST(ShippedStudentTalks, LoadWithEveryKindForEveryStudent) {
  // The shipped file is found from the parent of CHALKBLOOM_TEST_DIR, so the macro must not end in
  // a slash: parent_path() of "x/tests/" is "x/tests", not "x".
  const StudentTalkLoadResult result =
      LoadStudentTalks(std::filesystem::path(CHALKBLOOM_TEST_DIR).parent_path() / kStudentTalkFile);
  ASSERT_TRUE(result.Ok()) << JoinLines(result.errors);
  EXPECT_FALSE(result.talks.StartRefusalNotice.empty());
  for (size_t s = 0; s < result.talks.TalkAsset.size(); ++s) {
    SCOPED_TRACE("student " + std::to_string(s));
    // A set, because a student may have several talks of one kind: repeats collapse, and the size
    // reaches the number of kind names only when no kind is absent.
    std::set<TalkType> kinds;
    for (const StudentTalkItem& talk : result.talks.TalkAsset[s].talklist) {
      kinds.insert(talk.type);
      // ASSERT leaves the whole test at the first talk with another number of answers, so the
      // talks and students after it are not looked at.
      ASSERT_EQ(talk.teacherReactions.size(), 2u);
    }
    EXPECT_EQ(kinds.size(), kTalkTypeNames.size());
  }
}

// One entry of teacherReactions. The student's reply is the teacher's line with " 답" added, so a
// loader that mixed up the two texts would be caught. The strength must be 5, 3, 2 or 1 for the
// file to stay valid.
json Answer(const std::string& say, int strength) {
  return {{"TeacherSay", say},
          {"StuTalImageIndex", 1},
          {"StudentTalk", say + " 답"},
          {"StressReduceValue", strength}};
}

// Four students with one talk of each kind; the lines differ so no talk repeats another.
json ValidFile() {
  json lists = json::array();
  for (int s = 0; s < 4; ++s) {
    json talks = json::array();
    // Position in talklist, kind and TalkImageIndex are all k: 0 is Default, 1 period12, 2
    // period3, 3 stress and 4 exam. The broken cases count on this, as when they erase entry 3 to
    // take the stress talk away.
    for (size_t k = 0; k < kTalkTypeNames.size(); ++k) {
      const std::string line = "학생 " + std::to_string(s) + " 이야기 " + std::to_string(k);
      // The inner braces around the two Answer objects make a JSON array: a brace list becomes an
      // object only when each element is itself a two-item list that starts with a string. The
      // strengths 5 and 2 differ so that swapped answers show up.
      talks.push_back({{"type", kTalkTypeNames[k]},
                       {"TalkImageIndex", static_cast<int>(k)},
                       {"message", line},
                       {"teacherReactions", {Answer(line + " 첫 대답", 5), Answer(line + " 둘째 대답", 2)}}});
    }
    lists.push_back({{"talklist", talks}});
  }
  // The notice must hold text here for two reasons: an empty one is refused, and the broken cases
  // take an empty notice in the result as the sign that nothing was kept.
  return {{"_note", "fixture"},
          {"StartRefusalNotice", "퀘스트 결과를 먼저 확인해 주세요."},
          {"TalkAsset", lists}};
}

// Returns a reference into the file, so assigning to the result edits the file in place. Keep s
// within 0-3 and t within 0-4: on a non-const json, [] past the end of an array fills the gap with
// nulls instead of failing, and the case would then break something else.
json& Talk(json& file, int s, int t) { return file["TalkAsset"][s]["talklist"][t]; }
// Here k is 0 for the strong first answer and 1 for the weaker second one. The reference lasts
// only until its list grows or shrinks, so use it at once.
json& Reply(json& file, int s, int t, int k) { return Talk(file, s, t)["teacherReactions"][k]; }

// Guards the cases further down: they change one thing in ValidFile, which proves something only
// while the unchanged file loads. The file goes through dump() and is parsed as text, the way a
// file's contents would be.
TEST(BrokenStudentTalksFixture, IsValidBeforeItIsBroken) {
  const StudentTalkLoadResult result = ParseStudentTalks(ValidFile().dump(), "talks.json");
  ASSERT_TRUE(result.Ok()) << JoinLines(result.errors);
  EXPECT_EQ(result.talks.StartRefusalNotice, "퀘스트 결과를 먼저 확인해 주세요.");
  // Student 2, talk 4 is checked in full because both indexes appear in its texts: s = 2 and k = 4
  // give "학생 2 이야기 4", so a record that landed in another place would show the wrong numbers.
  const StudentTalkList& third = result.talks.TalkAsset[2];
  ASSERT_EQ(third.talklist.size(), 5u);
  const StudentTalkItem& exam = third.talklist[4];
  EXPECT_EQ(exam.type, TalkType::exam);
  EXPECT_EQ(exam.TalkImageIndex, 4);
  EXPECT_EQ(exam.message, "학생 2 이야기 4");
  ASSERT_EQ(exam.teacherReactions.size(), 2u);
  EXPECT_EQ(exam.teacherReactions[0].TeacherSay, "학생 2 이야기 4 첫 대답");
  EXPECT_EQ(exam.teacherReactions[0].StressReduceValue, 5);
  EXPECT_EQ(exam.teacherReactions[1].StudentTalk, "학생 2 이야기 4 둘째 대답 답");
  EXPECT_EQ(exam.teacherReactions[1].StuTalImageIndex, 1);
  EXPECT_EQ(exam.teacherReactions[1].StressReduceValue, 2);
  EXPECT_EQ(third.talklist[1].type, TalkType::period12);
  EXPECT_EQ(third.talklist[3].type, TalkType::stress);
  // A talk says nothing of the weather unless its record does.
  EXPECT_EQ(exam.weather, Weather::clear);
}

// Sets the weather on a single talk, first to a known value and then to an unknown one, and checks
// the record and the error in turn.
TEST(StudentTalkWeather, ARainyTalkSaysSoAndAnUnknownWeatherIsRefused) {
  json file = ValidFile();
  Talk(file, 1, 0)["weather"] = "rain";
  const StudentTalkLoadResult result = ParseStudentTalks(file.dump(), "talks.json");
  ASSERT_TRUE(result.Ok()) << JoinLines(result.errors);
  EXPECT_EQ(result.talks.TalkAsset[1].talklist[0].weather, Weather::rain);
  // The next talk of the same student has no weather field, so it shows that rain set on one
  // record does not carry over to the following one.
  EXPECT_EQ(result.talks.TalkAsset[1].talklist[1].weather, Weather::clear);

  // Overwrites the "rain" set above in the same file, which has just loaded, so the weather value
  // is the only thing that can cause the refusal.
  Talk(file, 1, 0)["weather"] = "snow";
  const std::string all = JoinLines(ParseStudentTalks(file.dump(), "talks.json").errors);
  EXPECT_NE(all.find("talks.json: TalkAsset[1].talklist[0]: weather: \"snow\" is not one of clear, rain"),
            std::string::npos)
      << all;
}

// The shipped line that says it keeps raining carries the rain, and only lines that say so do.
TEST(ShippedStudentTalks, TheLineThatSaysItKeepsRainingIsRainy) {
  const StudentTalkLoadResult result =
      LoadStudentTalks(std::filesystem::path(CHALKBLOOM_TEST_DIR).parent_path() / kStudentTalkFile);
  ASSERT_TRUE(result.Ok()) << JoinLines(result.errors);
  // Counts the rainy talks of all students together, whatever their message says, for the check
  // after the loops.
  int rainy = 0;
  for (const StudentTalkList& list : result.talks.TalkAsset) {
    for (const StudentTalkItem& talk : list.talklist) {
      if (talk.message.find("비가 계속 와서") != std::string::npos) {
        EXPECT_EQ(talk.weather, Weather::rain) << talk.message;
      }
      rainy += talk.weather == Weather::rain ? 1 : 0;
    }
  }
  // Without this a file with no rainy talk and no message holding the phrase would pass, since the
  // check inside the loop would not run even once.
  EXPECT_GE(rainy, 1);
}

// One row of the table: a single change to a valid file and the error it must lead to.
struct BrokenCase {
  // Becomes the last part of the test's name, so it must be unique in the table and made of
  // letters and digits, as GoogleTest requires.
  const char* name;
  std::function<void(json&)> breakIt;
  // Looked up as a part of the joined errors, so it may stop early, as "holds 5 talk lists" does,
  // and other errors may stand beside it.
  std::string expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BrokenCase; otherwise a failing case would be printed as raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }

class BrokenStudentTalks : public ::testing::TestWithParam<BrokenCase> {};

// Runs once per row. Each run builds its own ValidFile, so a change made by one case cannot reach
// another.
TEST_P(BrokenStudentTalks, IsRefusedWithTheProblemNamed) {
  json file = ValidFile();
  GetParam().breakIt(file);
  const StudentTalkLoadResult result = ParseStudentTalks(file.dump(), "talks.json");
  ASSERT_FALSE(result.Ok());
  // A refused file hands out nothing at all, not the part that was read well: the notice is empty
  // even in cases where only a single answer deep in a talk is broken.
  EXPECT_TRUE(result.talks.StartRefusalNotice.empty());
  for (const StudentTalkList& list : result.talks.TalkAsset) EXPECT_TRUE(list.talklist.empty());
  const std::string all = JoinLines(result.errors);
  EXPECT_NE(all.find(GetParam().expected), std::string::npos) << all;
}

// The changes use zero-based positions in ValidFile, so reordering its talks changes what a case
// breaks. NoDefaultTalk, for example, turns talk 0 of student 3 into a second period3: the list
// still holds five talks, but none is Default. The closing lambda ends each test name with the
// row's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenStudentTalks,
    ::testing::Values(
        BrokenCase{"ThreeStudents", [](json& f) { f["TalkAsset"].erase(3); },
                   "talks.json: TalkAsset: holds 3 talk lists, not one per student (4)"},
        BrokenCase{"FiveStudents", [](json& f) { f["TalkAsset"].push_back(f["TalkAsset"][0]); },
                   "talks.json: TalkAsset: holds 5 talk lists"},
        BrokenCase{
            "NoStressTalk", [](json& f) { f["TalkAsset"][1]["talklist"].erase(3); },
            "talks.json: TalkAsset[1]: talklist: holds no stress talk, and the class room may ask for one"},
        // Without a Default talk a year-1 day still finds period12 talks, but the list is no longer whole.
        BrokenCase{"NoDefaultTalk", [](json& f) { Talk(f, 3, 0)["type"] = "period3"; },
                   "talks.json: TalkAsset[3]: talklist: holds no Default talk"},
        BrokenCase{"KindAsNumber", [](json& f) { Talk(f, 0, 4)["type"] = 4; },
                   "talks.json: TalkAsset[0].talklist[4]: type: 4 is not one of Default, period12, period3, "
                   "stress, exam"},
        BrokenCase{"UnknownKind", [](json& f) { Talk(f, 0, 1)["type"] = "period1"; },
                   "talks.json: TalkAsset[0].talklist[1]: type: \"period1\" is not one of"},
        BrokenCase{
            "PictureOutsideTheSet", [](json& f) { Talk(f, 2, 0)["TalkImageIndex"] = 5; },
            "talks.json: TalkAsset[2].talklist[0]: TalkImageIndex: 5 is outside the talk pictures 0-4"},
        BrokenCase{
            "NegativeReplyPicture", [](json& f) { Reply(f, 2, 1, 1)["StuTalImageIndex"] = -1; },
            "talks.json: TalkAsset[2].talklist[1].teacherReactions[1]: StuTalImageIndex: -1 is outside"},
        BrokenCase{"EmptyLine", [](json& f) { Talk(f, 1, 2)["message"] = ""; },
                   "talks.json: TalkAsset[1].talklist[2]: message: must be a non-empty text"},
        BrokenCase{"LineOfSpaces", [](json& f) { Talk(f, 1, 2)["message"] = "  \n"; },
                   "talks.json: TalkAsset[1].talklist[2]: message: must hold visible text"},
        BrokenCase{
            "EmptyAnswer", [](json& f) { Reply(f, 0, 0, 1)["TeacherSay"] = ""; },
            "talks.json: TalkAsset[0].talklist[0].teacherReactions[1]: TeacherSay: must be a non-empty text"},
        BrokenCase{
            "EmptyReply", [](json& f) { Reply(f, 3, 4, 0)["StudentTalk"] = " "; },
            "talks.json: TalkAsset[3].talklist[4].teacherReactions[0]: StudentTalk: must hold visible text"},
        BrokenCase{
            "OneAnswer", [](json& f) { Talk(f, 2, 3)["teacherReactions"].erase(1); },
            "talks.json: TalkAsset[2].talklist[3]: teacherReactions: must be a list of exactly 2 answers"},
        BrokenCase{
            "ThreeAnswers", [](json& f) { Talk(f, 2, 3)["teacherReactions"].push_back(Answer("셋째", 1)); },
            "talks.json: TalkAsset[2].talklist[3]: teacherReactions: must be a list of exactly 2 answers"},
        // 4 would silently act as the weakest answer (stress -1), not as something between 3 and 5.
        BrokenCase{
            "StrengthFour", [](json& f) { Reply(f, 1, 0, 0)["StressReduceValue"] = 4; },
            "talks.json: TalkAsset[1].talklist[0].teacherReactions[0]: StressReduceValue: 4 is not an answer "
            "strength: 5 (trust +1), 3 (stress -5), 2 (stress -3) or 1 (stress -1)"},
        BrokenCase{"StrengthZero", [](json& f) { Reply(f, 1, 0, 1)["StressReduceValue"] = 0; },
                   "talks.json: TalkAsset[1].talklist[0].teacherReactions[1]: StressReduceValue: 0 is not an "
                   "answer"},
        BrokenCase{
            "StrengthAsFraction", [](json& f) { Reply(f, 1, 0, 1)["StressReduceValue"] = 2.5; },
            "talks.json: TalkAsset[1].talklist[0].teacherReactions[1]: StressReduceValue: must be a whole "
            "number that fits 32 bits"},
        BrokenCase{"MissingStrength", [](json& f) { Reply(f, 0, 2, 0).erase("StressReduceValue"); },
                   "talks.json: TalkAsset[0].talklist[2].teacherReactions[0]: StressReduceValue: missing"},
        BrokenCase{"AnswerNotAnObject", [](json& f) { Reply(f, 0, 2, 0) = "힘내렴"; },
                   "talks.json: TalkAsset[0].talklist[2].teacherReactions[0]: must be an object"},
        BrokenCase{"RepeatedLine", [](json& f) { Talk(f, 3, 2)["message"] = Talk(f, 3, 1)["message"]; },
                   "talks.json: TalkAsset[3].talklist[2]: message: repeats the line of talklist[1]"},
        BrokenCase{"UnknownTalkField", [](json& f) { Talk(f, 0, 0)["studentname"] = "다온"; },
                   "talks.json: TalkAsset[0].talklist[0]: studentname: unknown field"},
        BrokenCase{"UnknownListField", [](json& f) { f["TalkAsset"][2]["name"] = "찬란"; },
                   "talks.json: TalkAsset[2]: name: unknown field"},
        BrokenCase{"ListNotAList", [](json& f) { f["TalkAsset"][2]["talklist"] = json::object(); },
                   "talks.json: TalkAsset[2]: talklist: must be a list of talks"},
        BrokenCase{"NoticeMissing", [](json& f) { f.erase("StartRefusalNotice"); },
                   "talks.json: StartRefusalNotice: missing"},
        BrokenCase{"NoticeEmpty", [](json& f) { f["StartRefusalNotice"] = ""; },
                   "talks.json: StartRefusalNotice: must be a text with something to read"},
        BrokenCase{"TalksMissing", [](json& f) { f.erase("TalkAsset"); }, "talks.json: TalkAsset: missing"},
        BrokenCase{"UnknownTopField", [](json& f) { f["talks"] = json::array(); },
                   "talks.json: talks: unknown field"}),
    [](const auto& info) { return std::string(info.param.name); });

// These two problems cannot be rows of the table: a json object holds a key only once, and a
// missing file has no content to change.
TEST(BrokenStudentTalksText, RepeatedKeyAndMissingFileAreNamed) {
  std::string text = ValidFile().dump();
  // Matches the text only because dump() without arguments writes no spaces and leaves Hangul
  // unescaped.
  const std::string key = R"("message":"학생 1 이야기 0")";
  const size_t at = text.find(key);
  ASSERT_NE(at, std::string::npos);
  // Goes in just before the original pair and brings its own comma, so the text stays well-formed
  // JSON and the repeated key is its only problem.
  text.insert(at, R"("message":"다른 줄",)");
  const StudentTalkLoadResult repeated = ParseStudentTalks(text, "talks.json");
  EXPECT_NE(JoinLines(repeated.errors).find("talks.json: TalkAsset[1]: message: appears twice"),
            std::string::npos)
      << JoinLines(repeated.errors);
  const StudentTalkLoadResult missing = LoadStudentTalks("no/such/talks.json");
  // Stops here if the count is off, because reading errors[0] of an empty list would be undefined.
  // One error also means that an unreadable file is not reported a second time for its missing
  // fields.
  ASSERT_EQ(missing.errors.size(), 1u);
  EXPECT_EQ(missing.errors[0], "no/such/talks.json: cannot be read");
}

}  // namespace
}  // namespace game
