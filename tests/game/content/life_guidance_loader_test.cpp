// The life guidance: the shipped file loads with a trust talk and an interest talk for every student and the
// praise last, and the loader refuses each slip that would care for nobody, show the wrong speaker, or apply
// a change the panel's result line keeps quiet about, with the file, record and field named.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "game/content/LifeGuidanceLoader.h"
#include "tests/game/content/LoaderTestSupport.h"

namespace game {
namespace {

using nlohmann::json;

// Runs the life guidance loader on the shipped file and on a nine-entry document built in memory.
// The order of that document matters throughout: student s has the trust talk at position 2 * s
// and the interest talk at 2 * s + 1, and the praise comes last at 8. At and Answer reach into it
// by position, the Fault rows use them to spoil one spot, and the parameterised test expects the
// row's message and an empty list.
std::filesystem::path SourceRoot() { return std::filesystem::path(CHALKBLOOM_TEST_DIR).parent_path(); }

TEST(ShippedLifeGuidance, LoadsEveryTalkAndThePraise) {
  const LifeGuidanceLoadResult result = LoadLifeGuidance(SourceRoot() / kLifeGuidanceFile);
  ASSERT_TRUE(result.Ok()) << JoinLines(result.errors);
  const std::vector<GuidanceTalkItem>& talks = result.list.teacherminiasset;
  // Stops the test on a wrong count, because the lines below index the list without a check.
  ASSERT_EQ(talks.size(), static_cast<size_t>(guidance::kEntryCount));
  EXPECT_EQ(talks[guidance::kPraise].TalkImageIndex, guidance::kHeadPortrait);
  // The praise is said to the teacher by name.
  EXPECT_NE(talks[guidance::kPraise].teacherReactions[0].TeacherSay.find('P'), std::string::npos);
}

// The gain is stored under StuTalImageIndex, and stress is signed: -10 takes stress away, 6 adds
// it.
json Reaction(const char* say, int gain, const char* talk, int stress) {
  return {
      {"TeacherSay", say}, {"StuTalImageIndex", gain}, {"StudentTalk", talk}, {"StressReduceValue", stress}};
}

// The smallest valid file: for each student a trust talk, then an interest talk, each with the situation and
// one answer of each kind (comfort, encouragement, a firm push), then the praise.
json ValidFile() {
  // Indexed by student; a talk's message has to begin with the name of the student in
  // TalkImageIndex.
  const char* names[] = {"다온", "예슬", "찬란", "태리"};
  json talks = json::array();
  for (int s = 0; s < 4; ++s) {
    for (const char* type : {"trust", "interest"}) {
      // The three answers cover the allowed pairs: no gain with stress below 0 (0, -10), a gain
      // with stress unchanged (5, 0), and a gain with stress rising (8, 6). The first reaction is
      // the situation and must change nothing.
      talks.push_back({{"type", type},
                       {"TalkImageIndex", s},
                       {"message", std::string(names[s]) + "의 고민"},
                       {"teacherReactions",
                        json::array({Reaction("상황", 0, "첫마디", 0), Reaction("들어 준다", 0, "네", -10),
                                     Reaction("격려한다", 5, "네", 0), Reaction("다그친다", 8, "네", 6)})}});
    }
  }
  // The praise carries the type trust but belongs to no student, has a single reaction and leaves
  // StudentTalk empty, as the loader demands.
  talks.push_back({{"type", "trust"},
                   {"TalkImageIndex", guidance::kHeadPortrait},
                   {"message", "학생주임의 칭찬"},
                   {"teacherReactions", json::array({Reaction("P 선생님, 잘하고 있네요.", 0, "", 0)})}});
  return {{"_note", "test"}, {"teacherminiasset", talks}};
}

LifeGuidanceLoadResult Parse(const json& file) {
  return ParseLifeGuidance(file.dump(), "life_guidance.json");
}

TEST(LifeGuidanceLoader, TheValidFileLoadsEveryField) {
  const LifeGuidanceLoadResult result = Parse(ValidFile());
  ASSERT_TRUE(result.Ok()) << JoinLines(result.errors);
  // Position 5 is 2 * 2 + 1, the interest talk of student 2.
  const GuidanceTalkItem& talk = result.list.teacherminiasset[5];
  EXPECT_EQ(talk.type, GuidanceType::interest);
  EXPECT_EQ(talk.TalkImageIndex, 2);
  EXPECT_EQ(talk.message, "찬란의 고민");
  ASSERT_EQ(talk.teacherReactions.size(), static_cast<size_t>(guidance::kReactionCount));
  EXPECT_EQ(talk.teacherReactions[1].StressReduceValue, -10);
  EXPECT_EQ(talk.teacherReactions[3].StuTalImageIndex, 8);
  EXPECT_EQ(talk.teacherReactions[3].StressReduceValue, 6);
  EXPECT_EQ(talk.teacherReactions[0].StudentTalk, "첫마디");
}

using Fault = JsonFault;

class LifeGuidanceLoaderRefuses : public ::testing::TestWithParam<Fault> {};

// ASSERT_FALSE ends the test if the file was accepted, as there would be no message to look for.
// The valid document is rebuilt for every row, so one row's change cannot reach another.
TEST_P(LifeGuidanceLoaderRefuses, NamesTheProblemAndKeepsNothing) {
  json file = ValidFile();
  GetParam().change(file);
  const LifeGuidanceLoadResult result = Parse(file);
  ASSERT_FALSE(result.Ok());
  EXPECT_NE(JoinLines(result.errors).find(GetParam().message), std::string::npos) << JoinLines(result.errors);
  EXPECT_TRUE(result.list.teacherminiasset.empty());
}

// Returns a reference so that a row can edit the document in place. The position must exist: on a
// non-const array nlohmann's operator[] fills the gap up to a larger index with nulls instead of
// failing.
json& At(json& f, int position) { return f["teacherminiasset"][static_cast<size_t>(position)]; }
// In a talk reaction 0 is the situation and 1 to 3 are the answers; the praise has only reaction
// 0.
json& Answer(json& f, int position, int reaction) {
  return At(f, position)["teacherReactions"][static_cast<size_t>(reaction)];
}

// The stress rule depends on the gain, so it takes two rows: with gain 0 a stress change of 0 is
// refused, and with gain 5 a change of -3 is refused. AStudentWithoutAnInterestTalk keeps nine
// entries and changes only a type, which leaves student 0 with two trust talks; it shows that
// talks are counted per student and not only in total.
INSTANTIATE_TEST_SUITE_P(
    Slips, LifeGuidanceLoaderRefuses,
    ::testing::Values(
        Fault{"NoPraise", [](json& f) { f["teacherminiasset"].erase(8); },
              "teacherminiasset: holds 8 entries, not 9"},
        Fault{"ATalkTooMany", [](json& f) { f["teacherminiasset"].push_back(At(f, 0)); },
              "teacherminiasset: holds 10 entries, not 9"},
        Fault{"ThreeReactions", [](json& f) { At(f, 1)["teacherReactions"].erase(3); },
              "teacherminiasset[1]: teacherReactions: must be a list of four reactions"},
        Fault{
            "NoGainAndNoRelief", [](json& f) { Answer(f, 0, 1)["StressReduceValue"] = 0; },
            "teacherminiasset[0].teacherReactions[1]: StressReduceValue: 0 must be below 0 when the gain is 0"},
        Fault{"GainWithUnannouncedRelief", [](json& f) { Answer(f, 2, 2)["StressReduceValue"] = -3; },
              "teacherminiasset[2].teacherReactions[2]: StressReduceValue: -3 must be 0 or more"},
        Fault{"NegativeGain", [](json& f) { Answer(f, 3, 3)["StuTalImageIndex"] = -2; },
              "teacherminiasset[3].teacherReactions[3]: StuTalImageIndex: -2 is outside 0-20"},
        Fault{"StressRiseTooLarge", [](json& f) { Answer(f, 4, 3)["StressReduceValue"] = 40; },
              "teacherminiasset[4].teacherReactions[3]: StressReduceValue: 40 is outside -30-30"},
        Fault{"SituationWithAnEffect", [](json& f) { Answer(f, 5, 0)["StuTalImageIndex"] = 3; },
              "teacherminiasset[5].teacherReactions[0]: StuTalImageIndex: must be 0"},
        Fault{"MessageNamingAnotherStudent", [](json& f) { At(f, 2)["message"] = "다온의 고민"; },
              "teacherminiasset[2]: message: \"다온의 고민\" must start with \"예슬\""},
        Fault{"TalkOfNoStudent", [](json& f) { At(f, 6)["TalkImageIndex"] = 4; },
              "teacherminiasset[6]: TalkImageIndex: 4 is no student"},
        Fault{"PraiseWithAStudentPortrait", [](json& f) { At(f, 8)["TalkImageIndex"] = 0; },
              "teacherminiasset[8]: TalkImageIndex: 0 must be 4"},
        Fault{"PraiseWithAReplyNobodyReads", [](json& f) { Answer(f, 8, 0)["StudentTalk"] = "네"; },
              "teacherminiasset[8].teacherReactions[0]: StudentTalk: must be \"\""},
        Fault{"PraiseWithAnswers", [](json& f) { At(f, 8)["teacherReactions"].push_back(Answer(f, 0, 1)); },
              "teacherminiasset[8]: teacherReactions: must be a list of one reaction"},
        Fault{"PraiseGivingAGain", [](json& f) { Answer(f, 8, 0)["StressReduceValue"] = -5; },
              "teacherminiasset[8].teacherReactions[0]: StressReduceValue: must be 0"},
        Fault{"AStudentWithoutAnInterestTalk", [](json& f) { At(f, 1)["type"] = "trust"; },
              "holds 0 \"interest\" talks of student 0"},
        Fault{"UnknownType", [](json& f) { At(f, 7)["type"] = "stress"; },
              "teacherminiasset[7]: type: \"stress\" is not one of"},
        Fault{"EmptyAnswerText", [](json& f) { Answer(f, 1, 2)["TeacherSay"] = ""; },
              "teacherminiasset[1].teacherReactions[2]: TeacherSay"},
        Fault{"UnknownReactionField", [](json& f) { Answer(f, 3, 1)["AniIndex"] = 0; },
              "teacherminiasset[3].teacherReactions[1]: AniIndex: unknown field"},
        Fault{"MissingMessage", [](json& f) { At(f, 4).erase("message"); },
              "teacherminiasset[4]: message: missing"}),
    [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
