// Grade targets and their results: the class's item draws by target, the five grade-quest slots, the
// request rows' texts, and the teacher room's results with the rewards of the completed slots.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/quests/GradeResults.h"
#include "game/quests/GradeTargets.h"
#include "tests/game/quests/QuestTestData.h"

namespace game {
namespace {

using testdata::Set;

// Follows a grade target from the request to its reward: the random item draws, the slots
// SaveExamQuest fills, the texts of a request row, and what ApplyGradeResults pays out. Draw and
// KindOf sort parameter indices into the two item ranges, GradeQuest builds the quest definition,
// and GradeSlot builds a slot that already has its result. All of them share one order: slot 0 is
// the class and slots 1 to 4 are the students, whose table entries start at 16 * (slot - 1). The
// random generators have fixed seeds, so a failing draw can be repeated.
enum class Draw { High, General, None };

// Entries 136 to 138 are high items, 133 to 135 general ones, and -1 means no item. Any other
// index records a failure but still returns None, so the caller's loop runs on.
Draw KindOf(int entry) {
  if (entry >= 136 && entry <= 138) return Draw::High;
  if (entry >= 133 && entry <= 135) return Draw::General;
  EXPECT_EQ(entry, -1) << "not an item entry";
  return Draw::None;
}

// The item counts expected from five draws. They add up to 5 as far as target 6, then to 4 for
// target 7 and 3 for target 8, where the remaining draws return -1.
struct RewardCase {
  int target;
  int high;
  int general;
};

class RandomRewardIndexTest : public ::testing::TestWithParam<RewardCase> {};

TEST_P(RandomRewardIndexTest, GivesHighItemsForHardTargets) {
  const RewardCase& c = GetParam();
  engine::Random random(static_cast<uint64_t>(c.target));
  // Many rounds, so every entry of a range shows up and none outside it does.
  for (int round = 0; round < 50; ++round) {
    int high = 0;
    int general = 0;
    // o is the number of the draw within one reward. RandomRewardIndex needs it to split the five
    // draws between high and general items.
    for (int o = 0; o < 5; ++o) {
      const Draw kind = KindOf(RandomRewardIndex(c.target, o, random));
      high += kind == Draw::High;
      general += kind == Draw::General;
    }
    // The counts must match exactly in each round, so chance may pick the entry within a range but
    // not how many items of each kind come out.
    EXPECT_EQ(high, c.high);
    EXPECT_EQ(general, c.general);
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, RandomRewardIndexTest,
                         ::testing::Values(RewardCase{1, 5, 0}, RewardCase{2, 4, 1}, RewardCase{3, 3, 2},
                                           RewardCase{5, 1, 4}, RewardCase{6, 0, 5}, RewardCase{7, 0, 4},
                                           RewardCase{8, 0, 3}));

TEST(RandomRewardIndexTest, CoversEachRangeEvenly) {
  engine::Random random(3);
  std::vector<int> seen(6, 0);
  for (int i = 0; i < 600; ++i) {
    // Subtracting 133 maps the six item entries to 0..5. Target 1 gives a high item on draw 0 and
    // target 6 a general one, so -1, which would index outside the vector, cannot come up here.
    ++seen[static_cast<size_t>(RandomRewardIndex(1, 0, random) - 133)];
    ++seen[static_cast<size_t>(RandomRewardIndex(6, 0, random) - 133)];
  }
  // Each range gets 600 draws over three entries, about 200 each; 150 leaves room for chance.
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_GT(seen[i], 150) << "entry " << 133 + i;
}

// Builds a definition with one objective per slot. The first is the class's and names no
// parameters; the others name their student's subject entries.
QuestData GradeQuest(std::array<int, 5> targets) {
  QuestData quest;
  quest.QuestID = 80;
  quest.QuestName = "성적 목표";
  for (int s = 0; s < 5; ++s) {
    Objective o;
    o.qType = QuestType::ClassGrade;
    o.QuestShortDesc = {s == 0 ? "학급 평균" : "학생 평균"};
    o.PenaltyText = "없음";
    o.Mainvalues = {targets[static_cast<size_t>(s)]};
    // Zero is not an item entry, so a placeholder that SaveExamQuest failed to replace would make
    // KindOf report a failure.
    o.RewardItemindex = {0, 0, 0, 0, 0};
    if (s > 0) {
      const int student = s - 1;
      // The four subject values lie three entries apart in a student's block of 16, so student 1
      // gets 16, 19, 22 and 25.
      o.RewardParaIndex = {16 * student, 16 * student + 3, 16 * student + 6, 16 * student + 9};
      o.RewardDeltaValues = {0, 0, 0, 0};
    }
    quest.LevelObjs.push_back(o);
  }
  return quest;
}

TEST(SaveExamQuestTest, FillsTheFiveSlotsFromTheTargets) {
  GameData data = testdata::Table();
  data.CurrentQuestList[2].QuestIndex = 33;  // a student quest in progress is replaced
  engine::Random random(1);
  const QuestData quest = GradeQuest({1, 3, 8, 0, 12});

  SaveExamQuest(data, quest, random);

  // Targets are held to 1..8 before anything is derived from them: 0 becomes 1 and 12 becomes 8.
  const std::array<int, 5> clamped{1, 3, 8, 1, 8};
  for (int s = 0; s < 5; ++s) {
    const QuestSaveData& slot = data.CurrentQuestList[static_cast<size_t>(s)];
    const int t = clamped[static_cast<size_t>(s)];
    SCOPED_TRACE("slot " + std::to_string(s));
    EXPECT_EQ(slot.QuestIndex, 80);
    EXPECT_EQ(slot.questtitle, "성적 목표");
    EXPECT_EQ(slot.Qtype, QuestType::ClassGrade);
    EXPECT_EQ(slot.Queststatus, QuestStatus::Inprogress);
    EXPECT_EQ(slot.QuestDeadLine, 9999);
    EXPECT_EQ(slot.QuestGiver, s);
    EXPECT_EQ(slot.MainValues, std::vector<int>{t});
    EXPECT_EQ(slot.PenaltyText, "없음");
    EXPECT_EQ(slot.QuestShortDesc, std::vector<std::string>{(s == 0 ? "학급 평균 " : "학생 평균 ") +
                                                            std::to_string(t) + "등급 이하"});
    if (s == 0) {
      EXPECT_EQ(slot.RewardText, "고급아이템5");
      ASSERT_EQ(slot.RewardItemIndex.size(), 5u);
      for (int entry : slot.RewardItemIndex) EXPECT_EQ(KindOf(entry), Draw::High);
    } else {
      // The delta table starts at target 1, hence t - 1: target 3 reads its third entry. The same
      // delta then goes to all four subjects.
      const int delta = gradetarget::deltavalue[static_cast<size_t>(t - 1)];
      EXPECT_EQ(slot.RewardText, "전과목+" + std::to_string(delta));
      EXPECT_EQ(slot.RewardDeltaValues, std::vector<int>(4, delta));
      EXPECT_EQ(slot.RewardParaIndex, quest.LevelObjs[static_cast<size_t>(s)].RewardParaIndex);
    }
  }
}

struct RowCase {
  int target;
  std::string gradeText;
  std::string classReward;
  std::string studentReward;
};

class TargetRowTextTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(TargetRowTextTest, ShowsTheTargetAndItsReward) {
  const RowCase& c = GetParam();
  // The first argument of TargetRewardText selects the reward: 0 gives the class's items, 1 a
  // student's subject bonus.
  EXPECT_EQ(TargetGradeText(c.target), c.gradeText);
  EXPECT_EQ(TargetRewardText(0, c.target), c.classReward);
  EXPECT_EQ(TargetRewardText(1, c.target), c.studentReward);
}

// The last two rows lie outside 1..8 and must read like targets 1 and 8. An item kind with a count
// of zero is left out of the text, as in 고급아이템5.
INSTANTIATE_TEST_SUITE_P(Rows, TargetRowTextTest,
                         ::testing::Values(RowCase{1, "1등급 이하", "고급아이템5", "전과목+50"},
                                           RowCase{5, "5등급 이하", "고급아이템1 일반아이템4", "전과목+25"},
                                           RowCase{8, "8등급 이하", "일반아이템3", "전과목+10"},
                                           RowCase{0, "1등급 이하", "고급아이템5", "전과목+50"},
                                           RowCase{9, "8등급 이하", "일반아이템3", "전과목+10"}));

TEST(TargetRowTextTest, TitleNamesTheTeacher) { EXPECT_EQ(GradeQuestTitle("김선생"), "담 임 : 김선생"); }

// ---- results ----

struct TenthsCase {
  // A grade average in tenths, so 27 stands for 2.7 and 5 needs a leading zero to read 0.5.
  int tenths;
  std::string text;
};

class GradeTenthsTextTest : public ::testing::TestWithParam<TenthsCase> {};

TEST_P(GradeTenthsTextTest, WritesWholeAndTenth) {
  EXPECT_EQ(GradeTenthsText(GetParam().tenths), GetParam().text);
}

// A single-digit or three-digit value has no "first and second character" to take: the number is split
// by value instead.
INSTANTIATE_TEST_SUITE_P(Values, GradeTenthsTextTest,
                         ::testing::Values(TenthsCase{30, "3.0"}, TenthsCase{27, "2.7"},
                                           TenthsCase{90, "9.0"}, TenthsCase{5, "0.5"}, TenthsCase{0, "0.0"},
                                           TenthsCase{100, "10.0"}));

// The target is a whole grade but the result is in tenths, so target 3 is met by a result up to
// 30. The status is set as given, not worked out from the two, and reward fields stay empty until
// the test adds them.
QuestSaveData GradeSlot(int s, int target, int result, QuestStatus status) {
  QuestSaveData slot;
  slot.QuestIndex = 80;
  slot.Qtype = QuestType::ClassGrade;
  slot.QuestGiver = s;
  slot.MainValues = {target};
  slot.NowValues = {result};
  slot.Queststatus = status;
  return slot;
}

TEST(ApplyGradeResultsTest, RewardsCompletedStudentsOnEverySubject) {
  GameData data = testdata::Table();
  // Entries 16 to 25 are the subjects of student 1, who owns slot 2.
  Set(data, 16, 95);
  Set(data, 19, 100);
  Set(data, 22, 60);
  Set(data, 25, 70);
  for (int s = 0; s < 5; ++s)
    data.CurrentQuestList[static_cast<size_t>(s)] = GradeSlot(s, 4, 45, QuestStatus::Fail);
  QuestSaveData won = GradeSlot(2, 3, 27, QuestStatus::Complete);
  won.RewardDeltaValues = {20, 20, 20, 20};
  data.CurrentQuestList[2] = won;

  const auto rows = ApplyGradeResults(data, GradeQuest({5, 5, 3, 5, 5}));

  EXPECT_EQ(data.Para(16), 115);
  // Subject values have no upper limit of 100, so the full 20 is added.
  EXPECT_EQ(data.Para(19), 120);
  EXPECT_EQ(data.Para(22), 80);
  EXPECT_EQ(data.Para(25), 90);
  EXPECT_EQ(rows[2].ResultText, "목표\n3.0등급\n결과\n2.7등급");
  EXPECT_EQ(rows[2].beforText, "국어 95\n수학 100\n영어 60\n탐구 70");
  EXPECT_EQ(rows[2].AfterText, "국어 115\n수학 120\n영어 80\n탐구 90");
  EXPECT_EQ(rows[2].RewardList, "전과목+20");
  EXPECT_TRUE(rows[2].met);
  // A slot that is not complete shows only its result and earns nothing.
  EXPECT_FALSE(rows[1].met);
  // The 4.0 comes from the slot's own target; the definition passed in says 5 for this slot.
  EXPECT_EQ(rows[1].ResultText, "목표\n4.0등급\n결과\n4.5등급");
  EXPECT_EQ(rows[1].beforText, "");
  EXPECT_EQ(rows[1].RewardList, "");
  EXPECT_EQ(data.Para(0), 0);
  // Results are handed out once: afterwards all slots are cleared, the failed ones included.
  for (const QuestSaveData& slot : data.CurrentQuestList) EXPECT_EQ(slot.Queststatus, QuestStatus::none);
}

TEST(ApplyGradeResultsTest, GivesTheClassItsDrawnItemsUpToTheCapacity) {
  GameData data = testdata::Table();
  const std::vector<int> counts{14, 0, 0, 3, 0, 0};
  for (int i = 0; i < 6; ++i) Set(data, 133 + i, counts[static_cast<size_t>(i)]);
  // Entry 143 holds the capacity, the 15 shown after each slash.
  Set(data, 143, 15);
  QuestSaveData won = GradeSlot(0, 3, 30, QuestStatus::Complete);
  // Entry 136 is drawn twice, so it goes from 3 to 5; 133 goes from 14 to 15 and is then full; -1
  // adds nothing. The texts list each drawn entry once, in table order.
  won.RewardItemIndex = {136, 136, 137, 133, -1};
  // The reward list repeats this text unchanged. It says two general items although just one is
  // drawn here.
  won.RewardText = "고급아이템3 일반아이템2";
  data.CurrentQuestList[0] = won;

  const auto rows = ApplyGradeResults(data, GradeQuest({3, 5, 5, 5, 5}));

  EXPECT_EQ(data.Para(133), 15);
  EXPECT_EQ(data.Para(134), 0);
  EXPECT_EQ(data.Para(135), 0);
  EXPECT_EQ(data.Para(136), 5);
  EXPECT_EQ(data.Para(137), 1);
  EXPECT_EQ(data.Para(138), 0);
  EXPECT_EQ(rows[0].beforText, "우유 14/15\n초콜릿 3/15\n비타민 0/15\n");
  EXPECT_EQ(rows[0].AfterText, "우유 15/15\n초콜릿 5/15\n비타민 1/15\n");
  EXPECT_EQ(rows[0].RewardList, "고급아이템3 일반아이템2");
  EXPECT_EQ(rows[0].ResultText, "목표\n3.0등급\n결과\n3.0등급");
}

TEST(ApplyGradeResultsTest, AGradeQuestTooShortToNameTheSubjectsGivesNoReward) {
  testdata::LogCapture log;
  GameData data = testdata::Table();
  Set(data, 0, 50);
  QuestSaveData won = GradeSlot(1, 3, 20, QuestStatus::Complete);
  won.RewardDeltaValues = {20};
  data.CurrentQuestList[1] = won;
  QuestData quest = GradeQuest({3, 3, 3, 3, 3});
  // Two indices and a single delta cannot cover four subjects. The reward is dropped as a whole,
  // so entry 0 keeps its 50, but the slot is still cleared and the log gets a line.
  quest.LevelObjs[1].RewardParaIndex = {0, 3};

  const auto rows = ApplyGradeResults(data, quest);

  EXPECT_EQ(data.Para(0), 50);
  EXPECT_EQ(rows[1].beforText, "");
  EXPECT_EQ(data.CurrentQuestList[1].Queststatus, QuestStatus::none);
  EXPECT_FALSE(log.lines.empty());
}

}  // namespace
}  // namespace game
