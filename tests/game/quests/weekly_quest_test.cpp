// The staff meeting's weekly dispatch: the slot made from objective 0, the general draw and its counter,
// the quiz festival's subject by quarter, and what each kind of week hands out and which chat it finds.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/quests/ChatScript.h"
#include "game/quests/WeeklyQuest.h"
#include "tests/game/quests/QuestTestData.h"

namespace game {
namespace {

// The number lists hold different values, so a list copied into the wrong slot field fails the
// comparison. The first description has two "Q"s and a second line follows it, which the quiz
// festival test needs to show that one "Q" is replaced and the other line dropped.
Objective SampleObjective() {
  Objective o;
  o.qType = QuestType::ExceptClass;
  o.QuestShortDesc = {"Q 퀴즈 준비 Q", "둘째 줄"};
  o.RewardText = "보상";
  o.PenaltyText = "벌칙";
  o.RewardItemindex = {1, 2};
  o.RewardParaIndex = {3};
  o.RewardDeltaValues = {4};
  o.PenaltyParaIndex = {5};
  o.PenaltyDeltaValues = {-6};
  o.TargetIndex = {7};
  o.relatedString = {"re", "e1"};
  o.Subvalues = {8};
  o.Mainvalues = {9};
  o.NowValues = {10};
  return o;
}

// Giver 0 is the teacher. Together with the kind it decides whether the general draw may pick the
// quest.
QuestData Quest(int id, int giver, QuestPublishDay kind) {
  QuestData q;
  q.QuestID = id;
  q.QuestName = "퀘스트" + std::to_string(id);
  q.Questgiver = giver;
  q.QuestDateType = kind;
  q.LevelObjs = {SampleObjective()};
  return q;
}

TEST(MakeQuestSaveDataTest, TakesObjectiveZeroAsAnOpenTeacherSlot) {
  QuestData quest = Quest(12, 0, QuestPublishDay::General);
  // The second objective differs from the first in its reward text alone, so a slot made from the
  // wrong objective still fails the comparison.
  Objective second = SampleObjective();
  second.RewardText = "다른 단계";
  quest.LevelObjs.push_back(second);

  // The whole record is compared, so a field not set here is expected to keep its default. A new
  // field in QuestSaveData that the conversion fills must be added here too.
  QuestSaveData expected;
  expected.QuestIndex = 12;
  expected.questtitle = "퀘스트12";
  expected.ObjectLevel = 0;
  expected.QuestShortDesc = {"Q 퀴즈 준비 Q", "둘째 줄"};
  expected.RewardText = "보상";
  expected.PenaltyText = "벌칙";
  expected.Qtype = QuestType::ExceptClass;
  expected.Queststatus = QuestStatus::Inprogress;
  expected.QuestDeadLine = 9999;
  expected.QuestGiver = 0;
  expected.TargetIndex = {7};
  expected.relatedString = {"re", "e1"};
  expected.SubValues = {8};
  expected.MainValues = {9};
  expected.NowValues = {10};
  expected.RewardItemIndex = {1, 2};
  expected.RewardParaIndex = {3};
  expected.RewardDeltaValues = {4};
  expected.PenaltyParaIndex = {5};
  expected.PenaltyDeltaValues = {-6};
  EXPECT_EQ(MakeQuestSaveData(quest), expected);
}

TEST(MakeQuestSaveDataTest, AQuestWithoutObjectivesStillGivesAnOpenSlot) {
  // The capture has to exist before the call, since the test also expects the missing objective to
  // be logged.
  testdata::LogCapture log;
  QuestData quest = Quest(3, 0, QuestPublishDay::General);
  quest.LevelObjs.clear();
  const QuestSaveData slot = MakeQuestSaveData(quest);
  EXPECT_EQ(slot.QuestIndex, 3);
  EXPECT_EQ(slot.Queststatus, QuestStatus::Inprogress);
  EXPECT_FALSE(log.lines.empty());
}

// Candidates are the general teacher quests in list order; others in between are not counted.
QuestDataList DrawList() {
  QuestDataList list;
  // The candidates are quests 0, 2 and 4, at candidate positions 0, 1 and 2. Quest 1 has another
  // giver and quest 3 is special.
  list.QuestList = {Quest(0, 0, QuestPublishDay::General), Quest(1, 2, QuestPublishDay::General),
                    Quest(2, 0, QuestPublishDay::General), Quest(3, 0, QuestPublishDay::Special),
                    Quest(4, 0, QuestPublishDay::General)};
  return list;
}

struct DrawCase {
  std::string name;
  // Also the index into qcount, because the counters go by candidate position and not by quest id.
  int scripted;  // the random draw
  int drawnId;
  int counterBefore;  // qcount at the candidate position
  int counterAfter;
};

void PrintTo(const DrawCase& c, std::ostream* out) { *out << c.name; }

class GeneralDrawTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(GeneralDrawTest, PicksACandidateAndCountsIt) {
  const DrawCase& c = GetParam();
  GameData data = testdata::Table();
  // Set before the draw so that the count afterwards shows one step from a known start. With a
  // scripted 1 the draw gives quest 2, yet it is qcount[1] that goes from 3 to 4.
  data.qcount[static_cast<size_t>(c.scripted)] = c.counterBefore;
  engine::Random random;
  random.Script(c.scripted);
  const QuestDataList list = DrawList();

  const QuestData* drawn = GenerateGeneralQuest(data, list, random);

  // Stops the test here on null, since the next lines dereference the pointer.
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->QuestID, c.drawnId);
  EXPECT_EQ(data.CurrentQuestList[0], MakeQuestSaveData(*drawn));
  EXPECT_EQ(data.qcount[static_cast<size_t>(c.scripted)], c.counterAfter);
}

// A counter of -1 ends at 1, the same as a counter of 0, so the first draw of a quest is not lost
// in stepping from -1 to 0.
INSTANTIATE_TEST_SUITE_P(Draws, GeneralDrawTest,
                         ::testing::Values(DrawCase{"FirstNeverMet", 0, 0, -1, 1},
                                           DrawCase{"SecondSkipsTheStudentsQuest", 1, 2, 3, 4},
                                           DrawCase{"LastSkipsTheSpecialQuest", 2, 4, 0, 1}));

TEST(GeneralDrawTest, DrawsUniformlyOverTheCandidatesOnly) {
  const QuestDataList list = DrawList();
  // The fixed seed makes the run repeatable. Three candidates share 600 draws, about 200 each, so
  // the bound of 150 leaves room for chance but catches a clearly uneven draw.
  engine::Random random(7);
  std::vector<int> seen(5, 0);
  for (int i = 0; i < 600; ++i) {
    // A fresh table for each draw keeps the counters and slot 0 of one round out of the next.
    GameData data = testdata::Table();
    ++seen[static_cast<size_t>(GenerateGeneralQuest(data, list, random)->QuestID)];
  }
  EXPECT_EQ(seen[1], 0);
  EXPECT_EQ(seen[3], 0);
  for (int id : {0, 2, 4}) EXPECT_GT(seen[static_cast<size_t>(id)], 150) << "quest " << id;
}

TEST(GeneralDrawTest, NothingToDrawLeavesSlotZero) {
  testdata::LogCapture log;
  GameData data = testdata::Table();
  QuestDataList list;
  // The only quest has giver 1, so there is no candidate although the list is not empty. The
  // caller gets null and slot 0 stays a default record.
  list.QuestList = {Quest(0, 1, QuestPublishDay::General)};
  engine::Random random;
  EXPECT_EQ(GenerateGeneralQuest(data, list, random), nullptr);
  EXPECT_EQ(data.CurrentQuestList[0], QuestSaveData{});
}

struct QuizCase {
  int quarter;
  std::optional<std::string> subject;
  // Compared only when a subject is expected; the 0 in the rows without one is a filler.
  int index;
};

class QuizFestivalTest : public ::testing::TestWithParam<QuizCase> {};

TEST_P(QuizFestivalTest, NamesTheSubjectOfTheQuarter) {
  const QuizCase& c = GetParam();
  const std::optional<QuestSaveData> slot =
      MakeQuizFestivalQuest(Quest(85, 0, QuestPublishDay::Special), c.quarter);
  // An assertion rather than an expectation: if only one side had a value, the lines below would
  // read an empty optional.
  ASSERT_EQ(slot.has_value(), c.subject.has_value());
  if (!slot) return;
  // Only the first "Q" becomes the subject, and the line stands alone.
  EXPECT_EQ(slot->QuestShortDesc, std::vector<std::string>{*c.subject + " 퀴즈 준비 Q"});
  // The subject's index takes the place of the objective's own NowValues, which hold 10 in the
  // sample.
  EXPECT_EQ(slot->NowValues, std::vector<int>{c.index});
  EXPECT_EQ(slot->QuestIndex, 85);
  EXPECT_EQ(slot->RewardText, "보상");
}

// The quarters do not follow a simple formula: 0 and 5 give index 0, 1 and 6 index 1, but 2 pairs
// with 8 and 4 with 9. Quarter 10 covers all subjects, and 3, 7 and 11 have no quiz, so the result
// is empty there.
INSTANTIATE_TEST_SUITE_P(Quarters, QuizFestivalTest,
                         ::testing::Values(QuizCase{10, "전과목", 4}, QuizCase{0, "국어", 0},
                                           QuizCase{5, "국어", 0}, QuizCase{1, "수학", 1},
                                           QuizCase{6, "수학", 1}, QuizCase{2, "영어", 2},
                                           QuizCase{8, "영어", 2}, QuizCase{4, "탐구", 3},
                                           QuizCase{9, "탐구", 3}, QuizCase{3, std::nullopt, 0},
                                           QuizCase{7, std::nullopt, 0}, QuizCase{11, std::nullopt, 0}));

struct MeetingCase {
  std::string name;
  periodType kind;
  bool qualifies;
  int questId;
  ChatLookup chat;
  // Read according to the lookup beside it: a quest id, a week or a position in the chat list.
  int chatKey;
  bool subject = false;
  bool skips = false;
  bool targets = false;
};

void PrintTo(const MeetingCase& c, std::ostream* out) { *out << c.name; }

class MeetingForPeriodTest : public ::testing::TestWithParam<MeetingCase> {};

TEST_P(MeetingForPeriodTest, SaysWhatTheWeekHandsOut) {
  const MeetingCase& c = GetParam();
  // The week is 42 in every case, a number that no other key uses, so it may turn up as the chat
  // key only where the chat is found by week.
  const WeekMeeting meeting = MeetingForPeriod(c.kind, 42, c.qualifies);
  EXPECT_EQ(meeting.questId, c.questId);
  EXPECT_EQ(meeting.chat, c.chat);
  EXPECT_EQ(meeting.chatKey, c.chatKey);
  EXPECT_EQ(meeting.chatWithSubject, c.subject);
  EXPECT_EQ(meeting.skipsWeek, c.skips);
  EXPECT_EQ(meeting.gradeTargets, c.targets);
}

// TalkEvent is the one kind listed twice, as its chat depends on whether somebody qualifies:
// position 8 if so, 31 if not. A general week has no fixed quest, so its key is -1. Skipping the
// week is expected for school alone, the subject in the chat for Quiz alone and grade targets for
// exam alone.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MeetingForPeriodTest,
    ::testing::Values(
        MeetingCase{"General", periodType::general, false, weeks::kNoFixedQuest, ChatLookup::ByQuestId, -1},
        MeetingCase{"Exam", periodType::exam, false, 80, ChatLookup::ByQuestId, 80, false, false, true},
        MeetingCase{"ExamPreparation", periodType::examPre, false, 81, ChatLookup::ByQuestId, 81},
        MeetingCase{"FreeByWeek", periodType::Free, false, 82, ChatLookup::ByWeek, 42},
        MeetingCase{"TalkEventNobody", periodType::TalkEvent, false, 82, ChatLookup::ByPosition, 31},
        MeetingCase{"TalkEventSomeone", periodType::TalkEvent, true, 82, ChatLookup::ByPosition, 8},
        MeetingCase{"SportsDay", periodType::FestivalEx, false, 84, ChatLookup::ByPosition, 32},
        MeetingCase{"Quiz", periodType::Quiz, false, 85, ChatLookup::ByPosition, 33, true},
        MeetingCase{"NoClassesSkipsTheWeek", periodType::school, false, 86, ChatLookup::ByPosition, 34, false,
                    true},
        MeetingCase{"Discussion", periodType::discussion, false, 87, ChatLookup::ByPosition, 35},
        MeetingCase{"Health", periodType::health, false, 88, ChatLookup::ByPosition, 36},
        MeetingCase{"Picnic", periodType::picnic, false, 89, ChatLookup::ByPosition, 37}));

}  // namespace
}  // namespace game
