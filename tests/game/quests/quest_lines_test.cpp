// The compact quest lines: what each kind of slot shows (grade target, policy, student line by type and
// by days left) and the value texts a line refreshes to.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/quests/QuestLines.h"
#include "tests/game/quests/QuestTestData.h"

namespace game {
namespace {

// Checks how a quest slot turns into a compact line and how the values on that line are refreshed
// later. Slot builds the quest, with a deadline of 9999 unless a row gives one; QuestSimpleLine
// turns it into a view, and DescribeQuestLines does so for the whole list. The view's kind links
// the two steps: QuestLineValues takes it to know whether the line shows no values (0), one (1),
// two (2) or four in one bracket (3).
QuestSaveData Slot(QuestType type, QuestStatus status, int giver, std::vector<std::string> lines,
                   std::vector<int> now, int deadline = 9999) {
  QuestSaveData quest;
  quest.QuestIndex = 30;
  quest.Qtype = type;
  quest.Queststatus = status;
  quest.QuestGiver = giver;
  quest.QuestShortDesc = std::move(lines);
  quest.NowValues = std::move(now);
  quest.QuestDeadLine = deadline;
  return quest;
}

struct LineCase {
  std::string name;
  QuestSaveData quest;
  // Position in the list. The rows use 0 for the class's own lines, which carry no name, and 1 to
  // 4 for the students, whose name opens the text.
  int slot;
  // The expected line. In the student rows the box colour follows the status, 0 in progress, 1
  // complete and 2 failed, while a policy line has colour 2 even in progress.
  QuestLineView view;
};

void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

class QuestSimpleLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(QuestSimpleLineTest, DescribesTheLine) {
  const LineCase& c = GetParam();
  // The rows' deadlines are chosen around day 40: 43 reads D-3, while 40 and 39 read 성공 or 실패. A
  // quest completed early, with deadline 42, still counts down as D-2 but already has the complete
  // colour.
  const QuestLineView view = QuestSimpleLine(c.quest, c.slot, /*nowday*/ 40);
  EXPECT_EQ(view.shown, c.view.shown);
  EXPECT_EQ(view.boxSprite, c.view.boxSprite);
  EXPECT_EQ(view.boxColor, c.view.boxColor);
  EXPECT_EQ(view.boxText, c.view.boxText);
  EXPECT_EQ(view.objText, c.view.objText);
  EXPECT_EQ(view.valueText, c.view.valueText);
  // The kind follows the quest, not the texts shown: a TwoPara quest with a single description
  // shows one value but keeps kind 2.
  EXPECT_EQ(view.kind, c.view.kind);
}

using S = QuestStatus;
using T = QuestType;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Slots, QuestSimpleLineTest,
    ::testing::Values(
        LineCase{"EmptyIsHidden", QuestSaveData{}, 1, {}},
        LineCase{"GradeTarget", Slot(T::ClassGrade, S::Inprogress, 0, {"학급 평균 3등급 이하"}, {0}), 0,
                 {true, 0, 0, "목표", {"학급 평균 3등급 이하", ""}, {"", ""}, 0}},
        LineCase{"Policy", Slot(T::ExceptClass, S::Inprogress, 0, {"체육 수업 금지", "x"}, {0}), 0,
                 {true, 1, 2, "", {"체육 수업 금지", ""}, {"", ""}, 0}},
        LineCase{"OneValueDaysLeft", Slot(T::OnePara, S::Inprogress, 1, {"국어 흥미도 +10"}, {4}, 43), 1,
                 {true, 0, 0, "D-3", {"다온 : 국어 흥미도 +10", ""}, {"(4)", ""}, 1}},
        LineCase{"CompleteBeforeTheDeadline", Slot(T::ClassOrder, S::Complete, 2, {"음악 3회"}, {3}, 42), 2,
                 {true, 0, 1, "D-2", {"예슬 : 음악 3회", ""}, {"(3)", ""}, 1}},
        LineCase{"SuccessOnTheDeadline", Slot(T::OnePara, S::Complete, 3, {"수학 +5"}, {6}, 40), 3,
                 {true, 0, 1, "성공", {"찬란 : 수학 +5", ""}, {"(6)", ""}, 1}},
        LineCase{"FailPastTheDeadline", Slot(T::OnePara, S::Fail, 4, {"영어 +5"}, {2}, 39), 4,
                 {true, 0, 2, "실패", {"태리 : 영어 +5", ""}, {"(2)", ""}, 1}},
        LineCase{"TwoParaOnTwoLines", Slot(T::TwoPara, S::Inprogress, 1, {"탐구 +5", "스트레스 40 이하"}, {3, 45}, 47), 1,
                 {true, 0, 0, "D-7", {"다온 : 탐구 +5", ", 스트레스 40 이하"}, {"(3)", "(45)"}, 2}},
        LineCase{"TwoParaOnOneLine", Slot(T::TwoPara, S::Inprogress, 1, {"탐구 +5"}, {3, 45}, 47), 1,
                 {true, 0, 0, "D-7", {"다온 : 탐구 +5", ""}, {"(3)", ""}, 2}},
        LineCase{"MultiParaTwoValues", Slot(T::MultyPara, S::Inprogress, 2, {"국어 +5", "수학 +5"}, {1, 2}, 41), 2,
                 {true, 0, 0, "D-1", {"예슬 : 국어 +5", ", 수학 +5"}, {"(1)", "(2)"}, 2}},
        LineCase{"MultiParaFourValues", Slot(T::MultyPara, S::Inprogress, 3, {"전과목 +5", "y"}, {1, 2, 3, 4}, 41), 3,
                 {true, 0, 0, "D-1", {"찬란 : 전과목 +5", ""}, {"(1/2/3/4)", ""}, 3}}));
// clang-format on

TEST(DescribeQuestLinesTest, BuildsEveryLineFromItsSlotAndTheDay) {
  GameData data = testdata::Table();
  data.nowday = 45;
  // MustClass gets the same policy sprite that the rows above expect for ExceptClass.
  data.CurrentQuestList[0] = Slot(T::MustClass, S::Inprogress, 0, {"월요일 1교시 국어"}, {0});
  // Deadline 50 on day 45 leaves D-5, so the day has to come from the data's nowday.
  data.CurrentQuestList[2] = Slot(T::OnePara, S::Inprogress, 2, {"신뢰도 +5"}, {1}, 50);
  data.CurrentQuestList.resize(4);  // a short list: the missing line is hidden
  const auto lines = DescribeQuestLines(data);
  EXPECT_TRUE(lines[0].shown);
  EXPECT_EQ(lines[0].boxSprite, questline::kSpritePolicy);
  EXPECT_FALSE(lines[1].shown);
  EXPECT_EQ(lines[2].boxText, "D-5");
  EXPECT_EQ(lines[2].objText[0], "예슬 : 신뢰도 +5");
  EXPECT_FALSE(lines[3].shown);
  EXPECT_FALSE(lines[4].shown);
}

struct ValuesCase {
  std::string name;
  std::vector<int> now;
  // How many descriptions the quest has. Only their number matters here, so the test repeats one
  // filler text.
  int lineCount;
  int kind;
  // nullopt means there is no new text for that line, which differs from an empty string.
  std::optional<std::string> first;
  std::optional<std::string> second;
};

void PrintTo(const ValuesCase& c, std::ostream* out) { *out << c.name; }

class QuestLineValuesTest : public ::testing::TestWithParam<ValuesCase> {};

TEST_P(QuestLineValuesTest, RefreshesByKind) {
  const ValuesCase& c = GetParam();
  QuestSaveData quest =
      Slot(T::MultyPara, S::Inprogress, 1, std::vector<std::string>(c.lineCount, "줄"), c.now);
  // The kind is passed in and not worked out from the quest again, so it may not fit the values;
  // the rows cover such mismatches.
  const auto texts = QuestLineValues(quest, c.kind);
  EXPECT_EQ(texts[0], c.first);
  EXPECT_EQ(texts[1], c.second);
}

// Two values on one written line refresh just the first, and kind 3 with three values refreshes
// nothing instead of showing a partial bracket. Kind 1 ignores a second value: {7, 2} gives (7).
INSTANTIATE_TEST_SUITE_P(
    Kinds, QuestLineValuesTest,
    ::testing::Values(ValuesCase{"NotBuilt", {1, 2}, 2, 0, std::nullopt, std::nullopt},
                      ValuesCase{"One", {7, 2}, 1, 1, "(7)", std::nullopt},
                      ValuesCase{"Two", {7, 8}, 2, 2, "(7)", "(8)"},
                      ValuesCase{"TwoWrittenOnOneLine", {7, 8}, 1, 2, "(7)", std::nullopt},
                      ValuesCase{"TwoWithOneValue", {7}, 2, 2, "(7)", std::nullopt},
                      ValuesCase{"Four", {1, -2, 3, 4}, 1, 3, "(1/-2/3/4)", std::nullopt},
                      ValuesCase{"FourWithThreeValues", {1, 2, 3}, 1, 3, std::nullopt, std::nullopt},
                      ValuesCase{"OneWithoutValues", {}, 1, 1, std::nullopt, std::nullopt}));

}  // namespace
}  // namespace game
