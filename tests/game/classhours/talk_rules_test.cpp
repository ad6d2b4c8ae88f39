// The students' talks before the first period: the daily roll is made once per weekday and kept, the
// buttons leave out the day's student and vanish after a held talk, a talk comes from the kinds the day
// asks for with one uniform draw, and an answer's strength gives the text and the change it announces.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/classhours/TalkRules.h"
#include "game/content/StudentTalkLoader.h"
#include "tests/game/classhours/ClassHourTestData.h"

namespace game {
namespace {

using Flags = std::array<int, kStudentCount>;
using Shown = std::array<bool, kStudentCount>;

TEST(TalkFlags, SameWeekdayKeepsTheStoredFlagsWithoutADraw) {
  engine::Random random;
  random.Script(0);
  const TalkFlagsOfDay flags = StudentTalkFlags(3, Flags{2, 0, 1, 0}, 3, random);
  EXPECT_EQ(flags, (TalkFlagsOfDay{Flags{2, 0, 1, 0}, false}));
  EXPECT_EQ(random.ScriptedLeft(), 1u);
}

TEST(TalkFlags, NewOrMissingWeekdayRollsEveryStudentInOrder) {
  for (std::optional<int> storedDay : {std::optional<int>{}, std::optional<int>{2}}) {
    engine::Random random;
    for (int draw : {15, 16, 0, 100}) random.Script(draw);
    const TalkFlagsOfDay flags = StudentTalkFlags(storedDay, Flags{2, 2, 2, 2}, 4, random);
    EXPECT_EQ(flags, (TalkFlagsOfDay{Flags{1, 0, 1, 0}, true})) << storedDay.value_or(-1);
    EXPECT_EQ(random.ScriptedLeft(), 0u);
  }
}

struct ButtonCase {
  std::string name;
  Flags flags;
  int weekday;
  Shown shown;
};
void PrintTo(const ButtonCase& row, std::ostream* out) { *out << row.name; }

class TalkButtons : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(TalkButtons, OpenForOfferedStudentsOnly) {
  EXPECT_EQ(TalkButtonsShown(GetParam().flags, GetParam().weekday), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Days, TalkButtons,
    ::testing::Values(
        ButtonCase{"Weekday0EveryStudent", {1, 1, 1, 1}, 0, {true, true, true, true}},
        ButtonCase{"Weekday1LeavesOutStudent0", {1, 1, 1, 1}, 1, {false, true, true, true}},
        ButtonCase{"Weekday3LeavesOutStudent2", {1, 1, 1, 1}, 3, {true, true, false, true}},
        ButtonCase{"Weekday4LeavesOutStudent3", {1, 1, 1, 1}, 4, {true, true, true, false}},
        ButtonCase{"Weekday5EveryStudent", {1, 1, 1, 1}, 5, {true, true, true, true}},
        ButtonCase{"OnlyOfferedFlags", {0, 1, 0, 1}, 0, {false, true, false, true}},
        ButtonCase{"HeldTalkClosesAll", {1, 2, 1, 1}, 0, {false, false, false, false}},
        ButtonCase{"LowestIntWeekdayNamesNoStudent", {1, 1, 1, 1}, INT_MIN, {true, true, true, true}},
        ButtonCase{"HighestIntWeekdayNamesNoStudent", {1, 1, 1, 1}, INT_MAX, {true, true, true, true}}),
    [](const auto& info) { return info.param.name; });

// A list that mixes the kinds so a wrong filter or a wrong draw range picks a wrong position.
StudentTalkList MixedTalks() {
  StudentTalkList talks;
  for (TalkType type :
       {TalkType::exam, TalkType::Default, TalkType::period3, TalkType::stress, TalkType::period12,
        TalkType::Default, TalkType::period3, TalkType::exam, TalkType::stress}) {
    talks.talklist.push_back({type, talkpicture::kCalm, "line", {}});
  }
  return talks;
}

struct PickCase {
  std::string name;
  bool chronic;
  int dday;
  int quarter;
  std::vector<int> candidates;  // positions in MixedTalks, in list order
};
void PrintTo(const PickCase& row, std::ostream* out) { *out << row.name; }

class TalkPick : public ::testing::TestWithParam<PickCase> {};

// Draw k gives the k-th candidate; a draw scripted past the end is clamped into the asked range, so it
// lands on the last candidate only when the range ends at n − 1.
TEST_P(TalkPick, DrawsUniformlyFromTheDaysKinds) {
  const PickCase& c = GetParam();
  const StudentTalkList talks = MixedTalks();
  const int count = static_cast<int>(c.candidates.size());
  for (int draw = 0; draw <= count; ++draw) {
    engine::Random random;
    random.Script(draw == count ? 99 : draw);
    const std::optional<int> picked = PickStudentTalk(talks, c.chronic, c.dday, c.quarter, random);
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(*picked, c.candidates[std::min(draw, count - 1)]) << "draw " << draw;
  }
}

INSTANTIATE_TEST_SUITE_P(Days, TalkPick,
                         ::testing::Values(PickCase{"ChronicStress", true, -1, 2, {3, 8}},
                                           PickCase{"ChronicStressBeatsExamCountdown", true, 5, 9, {3, 8}},
                                           PickCase{"ExamCountdown", false, 0, 2, {0, 7}},
                                           PickCase{"YearOneOrTwo", false, -1, 7, {1, 4, 5}},
                                           PickCase{"YearThree", false, -1, 8, {1, 2, 5, 6}}),
                         [](const auto& info) { return info.param.name; });

TEST(TalkPick, EmptyPoolGivesNoTalkAndNoDraw) {
  StudentTalkList talks;
  talks.talklist.push_back({TalkType::Default, talkpicture::kCalm, "line", {}});
  engine::Random random;
  random.Script(0);
  EXPECT_EQ(PickStudentTalk(talks, true, -1, 0, random), std::nullopt);
  EXPECT_EQ(random.ScriptedLeft(), 1u);
}

// Every student of the shipped talk file has a talk for every kind of day the class room can ask for.
TEST(TalkPick, ShippedTalksServeEveryDay) {
  const StudentTalkLoadResult loaded =
      LoadStudentTalks(std::filesystem::path(CHALKBLOOM_SOURCE_DIR) / kStudentTalkFile);
  ASSERT_TRUE(loaded.Ok());
  engine::Random random{3};
  for (int s = 0; s < kStudentCount; ++s) {
    const StudentTalkList& talks = loaded.talks.TalkAsset[s];
    for (bool chronic : {false, true}) {
      for (int dday : {-1, 0}) {
        for (int quarter : {0, 11}) {
          const std::optional<int> picked = PickStudentTalk(talks, chronic, dday, quarter, random);
          ASSERT_TRUE(picked.has_value()) << s;
          const auto kinds = TalkTypesOfDay(chronic, dday, quarter);
          EXPECT_TRUE(kinds[static_cast<size_t>(talks.talklist[*picked].type)]) << s << " " << *picked;
        }
      }
    }
  }
}

struct AnswerCase {
  std::string name;
  int result;
  std::string text;
  int stressChange;
  int trustChange;
};
void PrintTo(const AnswerCase& row, std::ostream* out) { *out << row.name; }

// A table of the shipped kinds with every value 50, so a change in either direction shows.
GameData Fifties() {
  GameData data;
  data.StudentParaList = BuildStudentParaList(classtest::ShippedDefinitions());
  for (ParaItems& item : data.StudentParaList) item.ParaValue = 50;
  return data;
}

class TalkAnswer : public ::testing::TestWithParam<AnswerCase> {};

// The text shown and the change made agree, and nothing else of the table moves.
TEST_P(TalkAnswer, AnnouncesAndAppliesItsResult) {
  const AnswerCase& c = GetParam();
  constexpr int kStudent = 2;
  GameData data = Fifties();
  EXPECT_EQ(TalkRewardText(c.result), c.text);
  ApplyTalkResult(data, kStudent, c.result);
  for (int index = 0; index < kParameterCount; ++index) {
    int expected = 50;
    if (index == para::Stress(kStudent)) expected += c.stressChange;
    if (index == para::Trust(kStudent)) expected += c.trustChange;
    EXPECT_EQ(data.Para(index), expected) << index;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Strengths, TalkAnswer,
    ::testing::Values(AnswerCase{"Strength5", TalkAnswerResult(5), "신뢰도가 1 상승하였습니다", 0, 1},
                      AnswerCase{"Strength3", TalkAnswerResult(3), "스트레스가 5 감소하였습니다", -5, 0},
                      AnswerCase{"Strength2", TalkAnswerResult(2), "스트레스가 3 감소하였습니다", -3, 0},
                      AnswerCase{"Strength1", TalkAnswerResult(1), "스트레스가 1 감소하였습니다", -1, 0},
                      AnswerCase{"OtherStrength", TalkAnswerResult(4), "스트레스가 1 감소하였습니다", -1, 0},
                      AnswerCase{"SingleAnswer", kSingleAnswerResult, "스트레스가 3 감소하였습니다", -3, 0}),
    [](const auto& info) { return info.param.name; });

TEST(TalkAnswerResult, NoStudentChangesNothing) {
  GameData data = Fifties();
  for (int student : {-1, 4, 10}) ApplyTalkResult(data, student, kTrustResult);
  for (int index = 0; index < kParameterCount; ++index) EXPECT_EQ(data.Para(index), 50) << index;
}

}  // namespace
}  // namespace game
