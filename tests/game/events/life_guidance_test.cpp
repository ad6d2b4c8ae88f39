// The life guidance's rules on a fresh parameter table: which talk is held (the two thresholds, the
// uniform pick among the needed talks), the teacher's name in the lines, what each kind of answer does and
// says, and the praise's milk.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/GameData.h"
#include "game/core/ParameterTable.h"
#include "game/events/LifeGuidance.h"
#include "tests/game/classhours/ClassHourTestData.h"

namespace game {
namespace {

// The arguments run gain, stress, reply, while the struct's own order is say, gain, reply, stress,
// so the two numbers can stand side by side in the calls below.
GuidanceReaction Reaction(std::string say, int gain, int stress, std::string reply = "네.") {
  return GuidanceReaction{std::move(say), gain, std::move(reply), stress};
}

// Position 2s is student s's trust talk and 2s + 1 her interest talk, as the shipped list is laid out;
// 8 the praise.
LifeGuidanceList MakeList() {
  LifeGuidanceList list;
  for (int s = 0; s < kStudentCount; ++s) {
    for (GuidanceType type : {GuidanceType::trust, GuidanceType::interest}) {
      GuidanceTalkItem item;
      item.type = type;
      item.TalkImageIndex = s;
      item.message = std::string(minievent::namelist[static_cast<size_t>(s)]) + "의 고민";
      // Entry 0 is the opening, the teacher's words and the student's first reply, and has no
      // effect. The answers are entries 1 to 3, so an answer's index is also its place in this
      // vector.
      item.teacherReactions = {Reaction("P 선생님, 잠깐만요.", 0, 0, "P 선생님..."),
                               Reaction("들어 준다", 0, -10), Reaction("격려한다", 5, 0),
                               Reaction("다그친다", 8, 6)};
      list.teacherminiasset.push_back(item);
    }
  }
  // The type stays at its default here; the portrait and the place at the end of the list set the
  // praise apart from the talks.
  GuidanceTalkItem praise;
  praise.TalkImageIndex = guidance::kHeadPortrait;
  praise.message = "학생주임의 칭찬";
  praise.teacherReactions = {Reaction("P 선생님, 잘하고 있어요.", 0, 0, "")};
  list.teacherminiasset.push_back(praise);
  return list;
}

class LifeGuidanceTest : public ::testing::Test {
 protected:
  LifeGuidanceTest() {
    data_.StudentParaList = BuildStudentParaList(classtest::ShippedDefinitions());
    // Nobody needs care: every interest 60 (sum 240), trust 80, stress 40.
    for (int s = 0; s < kStudentCount; ++s) {
      for (int k = 0; k < kSubjectCount; ++k) Set(para::Interest(s, k), 60);
      Set(para::Trust(s), 80);
      Set(para::Stress(s), 40);
    }
  }
  // A fatal assertion returns from its function, which a constructor doesn't allow, so the table's
  // size is checked here.
  void SetUp() override { ASSERT_EQ(data_.StudentParaList.size(), static_cast<size_t>(kParameterCount)); }

  void Set(int index, int value) { data_.StudentParaList[static_cast<size_t>(index)].ParaValue = value; }
  void SetInterests(int s, std::array<int, kSubjectCount> values) {
    for (int k = 0; k < kSubjectCount; ++k) Set(para::Interest(s, k), values[static_cast<size_t>(k)]);
  }
  // A snapshot of the whole table. Comparing two of them catches a change to an entry that should
  // have been left alone, which checking single entries would miss.
  std::vector<int> Table() const {
    std::vector<int> values;
    for (const ParaItems& item : data_.StudentParaList) values.push_back(item.ParaValue);
    return values;
  }

  GameData data_;
  LifeGuidanceList list_ = MakeList();
  // The fixed seed makes the unscripted draws repeat from run to run; tests that depend on a
  // particular draw script it.
  engine::Random random_{11};
};

// ---- which talk is held ----

struct ThresholdCase {
  const char* name;
  int student;
  std::array<int, kSubjectCount> interests;
  int trust;
  std::optional<int> talk;  // the talk held; none: the praise
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
// instead of its raw bytes.
void PrintTo(const ThresholdCase& row, std::ostream* out) { *out << row.name; }

class GuidanceThresholdTest : public LifeGuidanceTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(GuidanceThresholdTest, OnlyAStudentBelowAThresholdIsTalkedAbout) {
  const ThresholdCase& c = GetParam();
  SetInterests(c.student, c.interests);
  Set(para::Trust(c.student), c.trust);
  // The other three students keep the fixture's carefree values, so there is at most one needed
  // talk and the unscripted draw can't change the result.
  EXPECT_EQ(PickupGuidance(list_, data_, random_), c.talk);
}

// Each threshold is tried on both sides. Student 2's interests of 50+50+50+49 add up to 199 and
// give talk 2*2+1 = 5, while 200 gives none; student 3's trust of 49 gives talk 2*3 = 6, while 50
// gives none. The last two rows push one value to 0 and expect that value's own talk, not its
// neighbour.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, GuidanceThresholdTest,
    ::testing::Values(ThresholdCase{"InterestsAddingTo199", 2, {50, 50, 50, 49}, 80, 5},
                      ThresholdCase{"InterestsAddingTo200", 2, {50, 50, 50, 50}, 80, std::nullopt},
                      ThresholdCase{"Trust49", 3, {60, 60, 60, 60}, 49, 6},
                      ThresholdCase{"Trust50", 3, {60, 60, 60, 60}, 50, std::nullopt},
                      ThresholdCase{"LowInterestDoesNotMakeATrustTalk", 0, {0, 0, 0, 0}, 80, 1},
                      ThresholdCase{"LowTrustDoesNotMakeAnInterestTalk", 1, {60, 60, 60, 60}, 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifeGuidanceTest, OneDrawPicksAmongTheNeededTalksInListOrder) {
  Set(para::Trust(0), 10);            // talk 0
  SetInterests(1, {40, 40, 40, 40});  // talk 3
  Set(para::Trust(3), 30);            // talk 6
  // The needed talks are 0, 3 and 6, so the draw is a place from 0 to 2 in that short list, not a
  // talk number. The scripted 9 is brought to the upper end and gives talk 6; taking it modulo 3
  // would have given talk 0.
  for (const auto& [draw, talk] : std::vector<std::pair<int, int>>{{0, 0}, {1, 3}, {2, 6}, {9, 6}}) {
    random_.Script(draw);
    EXPECT_EQ(PickupGuidance(list_, data_, random_), talk) << "draw " << draw;
    EXPECT_EQ(random_.ScriptedLeft(), 0u) << "exactly one draw";
  }
}

TEST_F(LifeGuidanceTest, ThePraiseIsNeverPickedAndNobodyInNeedMakesNoDraw) {
  // The praise is about the head (portrait 4), whose "trust" would be read past the student blocks.
  random_.Script(0);
  EXPECT_EQ(PickupGuidance(list_, data_, random_), std::nullopt);
  // The scripted value is still waiting, which proves that no draw was made. A needless draw would
  // shift the results of later draws from the same generator.
  EXPECT_EQ(random_.ScriptedLeft(), 1u);
  EXPECT_FALSE(NeedsGuidance(list_.teacherminiasset[guidance::kPraise], data_));
}

// ---- the teacher's name ----

TEST(LifeGuidanceName, EveryCapitalPOfTheLinesBecomesTheTeachersName) {
  // The name goes into the returned item. Both sides of the opening are filled in, and lines
  // without a capital P come through unchanged.
  const GuidanceTalkItem named = WithPlayerName(MakeList().teacherminiasset[0], "하늘");
  EXPECT_EQ(named.teacherReactions[0].TeacherSay, "하늘 선생님, 잠깐만요.");
  EXPECT_EQ(named.teacherReactions[0].StudentTalk, "하늘 선생님...");
  EXPECT_EQ(named.teacherReactions[1].TeacherSay, "들어 준다");
  EXPECT_EQ(named.message, "다온의 고민");
}

// ---- the answers ----

struct AnswerCase {
  const char* name;
  GuidanceType type;
  int gain;
  int stress;
  const char* text;
};

void PrintTo(const AnswerCase& row, std::ostream* out) { *out << row.name; }

class GuidanceAnswerTest : public LifeGuidanceTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(GuidanceAnswerTest, TheAnswerChangesOnlyItsStudentsValuesAndSaysSo) {
  const AnswerCase& c = GetParam();
  constexpr int s = 2;
  // The comparison adds 1 for an interest talk, so student 2's item is at 4 for trust and at 5 for
  // interest. The item is a copy, and replacing its last answer leaves the list as it was.
  GuidanceTalkItem item =
      list_.teacherminiasset[static_cast<size_t>(2 * s + (c.type == GuidanceType::interest))];
  ASSERT_EQ(item.type, c.type);
  item.teacherReactions[3] = Reaction("답한다", c.gain, c.stress);
  // The four interests differ, so a gain put on the wrong subject, or one subject's value copied
  // to the others, would show. With these rows the changed values stay between 30 and 60, so plain
  // sums serve as the expected table.
  SetInterests(s, {50, 51, 52, 53});
  Set(para::Trust(s), 40);
  std::vector<int> expected = Table();
  // An interest gain goes to every subject of the student, a trust gain to a single entry. The
  // stress change is added in both cases.
  if (c.type == GuidanceType::interest) {
    for (int k = 0; k < kSubjectCount; ++k) expected[static_cast<size_t>(para::Interest(s, k))] += c.gain;
  } else {
    expected[static_cast<size_t>(para::Trust(s))] += c.gain;
  }
  expected[static_cast<size_t>(para::Stress(s))] += c.stress;

  ApplyGuidanceAnswer(data_, item, 3);
  EXPECT_EQ(Table(), expected);
  EXPECT_EQ(GuidanceAnswerText(item, 3), c.text);
}

// The line depends on the signs. With no gain it names the fall in stress as a positive number,
// -10 becoming 10. With a gain, a rise in stress is added to the sentence, but a fall is left out:
// the row with 3 and -2 mentions just the 3, though the table changes by both.
INSTANTIATE_TEST_SUITE_P(
    Answers, GuidanceAnswerTest,
    ::testing::Values(
        AnswerCase{"InterestComfort", GuidanceType::interest, 0, -10,
                   "생활지도로 스트레스가 10 감소하였습니다"},
        AnswerCase{"InterestEncouragement", GuidanceType::interest, 4, 0,
                   "생활지도로 전과목 흥미도가 4 상승하였습니다"},
        AnswerCase{"InterestEncouragementThatEasesStress", GuidanceType::interest, 3, -2,
                   "생활지도로 전과목 흥미도가 3 상승하였습니다"},
        AnswerCase{"InterestPush", GuidanceType::interest, 7, 6,
                   "생활지도로 전과목 흥미도가 7 상승하고 스트레스가 6 상승하였습니다"},
        AnswerCase{"TrustComfort", GuidanceType::trust, 0, -8, "생활지도로 스트레스가 8 감소하였습니다"},
        AnswerCase{"TrustEncouragement", GuidanceType::trust, 6, 0, "생활지도로 신뢰도가 6 상승하였습니다"},
        AnswerCase{"TrustPush", GuidanceType::trust, 9, 6,
                   "생활지도로 신뢰도가 9 상승하고 스트레스가 6 상승하였습니다"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifeGuidanceTest, AnAnswerThatDoesNotExistChangesNothing) {
  const std::vector<int> before = Table();
  // Index 0 is the opening, which is not an answer, and 4 is one past the last of the four
  // entries. Both give an empty text instead of reading a line.
  for (int index : {0, 4}) {
    ApplyGuidanceAnswer(data_, list_.teacherminiasset[1], index);
    EXPECT_EQ(GuidanceAnswerText(list_.teacherminiasset[1], index), "");
  }
  EXPECT_EQ(Table(), before);
}

// ---- the praise ----

TEST_F(LifeGuidanceTest, ThePraiseGivesOneToThreeMilkUpToTheCapacity) {
  Set(para::kItemCapacity, 8);
  Set(guidance::kMilkEntry, 0);
  int milk = 0;
  // Draws are held to 1 to 3, so 0 gives 1 and 7 gives 3. The stock runs 1, 3, 6, 7 and would then
  // reach 10, but stops at the capacity of 8.
  for (const auto& [draw, given] : std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 3}, {0, 1}, {7, 3}}) {
    random_.Script(draw);
    const int n = DrawPraiseMilk(random_);
    EXPECT_EQ(n, given) << "draw " << draw;
    // The text is made from the drawn number before the milk is added, so it doesn't depend on how
    // much room is left.
    EXPECT_EQ(PraiseText(n), "학생들의 흥미도와 신뢰도가 잘 관리되어 우유 " + std::to_string(given) +
                                 "개를 선물받았습니다!");
    GivePraiseMilk(data_, n);
    milk = std::min(milk + given, 8);
    EXPECT_EQ(data_.Para(guidance::kMilkEntry), milk);
  }
  EXPECT_EQ(milk, 8) << "the last gift was capped";
}

}  // namespace
}  // namespace game
