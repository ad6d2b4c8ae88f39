// The students' own quests over the shipped quest list: the quest weeks of the three years, the request
// button by weekday and slot status, the offer's draw with its completed texts and item draws, the level
// texts, acceptance with its baselines and deadline, progress through the status check, the result
// panel, collecting a success or a failure exactly once, and the restart that forgets a pending offer.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "game/content/QuestListLoader.h"
#include "game/core/DataManager.h"
#include "game/core/NewGame.h"
#include "game/quests/QuestProgress.h"
#include "game/quests/StudentQuests.h"
#include "tests/fixtures/TestFolder.h"
#include "tests/game/quests/QuestTestData.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testdata::Set;

// The count entries of the ten catalogue items, in catalogue order.
constexpr std::array<int, 10> kItemEntries{133, 134, 135, 136, 137, 138, 139, 140, 141, 142};
// 다온 asks on Tuesday (slot 1); her quests are ids 20-34.
constexpr int kTuesday = 1;

// The list is read from disk on the first call and kept in a function-local static, so the
// returned reference stays valid for the rest of the run. The check on the load is repeated on
// each call, so a broken list shows up in each test that asks for it.
const QuestDataList& ShippedQuests() {
  static const QuestListLoadResult loaded =
      LoadQuestList(fs::path(CHALKBLOOM_TEST_DIR).parent_path() / kQuestListFile);
  // EXPECT is used because ASSERT would need a void function. The conditional keeps front() from
  // being called on an empty error list.
  EXPECT_TRUE(loaded.Ok()) << (loaded.errors.empty() ? "" : loaded.errors.front());
  return loaded.list;
}

// The members are declared last but are still initialised before the constructor body runs, so the
// body may write into data. Tests set their values first, then call Tuesday, then Draw, because
// each step works from the state the earlier ones left.
class StudentQuestTest : public ::testing::Test {
 protected:
  StudentQuestTest() {
    // The names given here come back word for word in the expected texts: the potential in the
    // offer texts, trust, stress and the maths interest in the result panel. The capacity of 5 is
    // the "/5" behind each item there.
    data.StudentParaList[para::Potential2(0)].ParaTag = "doPot2";
    data.StudentParaList[para::Potential2(0)].ParaName = "글솜씨";
    data.StudentParaList[para::Trust(0)].ParaName = "신뢰도";
    data.StudentParaList[para::Stress(0)].ParaName = "스트레스";
    data.StudentParaList[para::Interest(0, 1)].ParaName = "수학 흥미";
    Set(data, para::kItemCapacity, 5);
  }

  // Tuesday of week `week` in month index `month`; the status check sets nowday from it.
  void Tuesday(int month, int week, int year = 1) {
    // In year 1 a month counts 28 days and a week 7, so month 1, week 0 gives 28 + 0 + 1 = day 29,
    // and week 1 gives day 36. The status check also moves a running quest on, so values that
    // should count on that day must be set before this call.
    data.Dayinfo = {year, 0, month, week, kTuesday, 100};
    CheckQuestStatus(data);
  }
  // Draws 다온's quest `id` with the item draws `items` (nine: one, three and five for the levels).
  void Draw(int id, std::vector<int> items = std::vector<int>(9, 0)) {
    // The first scripted number is the position among her own quests, not the quest id: quest 26
    // is scripted as 6. The item numbers follow in level order, so the order of these two lines
    // has to match the order in which the offer draws.
    random.Script(id - 20);
    for (int item : items) random.Script(item);
    // ASSERT leaves only this helper, not the test that called it, so a caller still runs on after
    // a failed draw.
    ASSERT_TRUE(GenerateStudentNewQuest(data, ShippedQuests(), kTuesday, random));
    ASSERT_EQ(data.selectedQuest.QuestID, id);
  }
  const QuestSaveData& Slot1() const { return data.CurrentQuestList[1]; }

  GameData data = testdata::Table();
  engine::Random random{11};
};

// ---- quest weeks and whose day it is ----

struct QuestWeekCase {
  const char* name;
  // Fields 0, 2, 3 and 4 are the year, the month index, the week index and the weekday, with
  // months, weeks and weekdays counted from zero.
  std::vector<int> dayinfo;
  int nowperiod;
  bool questWeek;
  // Google Test finds this friend through the argument's type and prints the row's name in a
  // failure instead of the raw bytes of the struct.
  friend void PrintTo(const QuestWeekCase& row, std::ostream* os) { *os << row.name; }
};

class QuestWeekTest : public ::testing::TestWithParam<QuestWeekCase> {};

// The period is ten times the month index plus the week index: month 6, week 1 gives 61. The
// period alone does not decide the answer, since 61 is a quest week in year 1 but not in year 3.
// The weekday is passed through unchanged.
TEST_P(QuestWeekTest, TheWeekAndMonthIndexNameTheQuestWeeks) {
  const StudentQuestDay day = CheckQuestDayInfo(GetParam().dayinfo);
  EXPECT_EQ(day.nowperiod, GetParam().nowperiod);
  EXPECT_EQ(day.ItisQuestWeek, GetParam().questWeek);
  EXPECT_EQ(day.todayindex, GetParam().dayinfo[4]);
}

// The lambda turns each row's name into part of the test name, so names must be unique within the
// suite and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Years, QuestWeekTest,
    ::testing::Values(QuestWeekCase{"Year1MarchFirstWeek", {1, 0, 0, 0, 2, 100}, 0, true},
                      QuestWeekCase{"Year1MarchSecondWeek", {1, 0, 0, 1, 2, 100}, 1, false},
                      QuestWeekCase{"Year1MayThirdWeek", {1, 1, 2, 2, 3, 100}, 22, true},
                      QuestWeekCase{"Year1AprilThirdWeek", {1, 1, 1, 2, 3, 100}, 12, false},
                      QuestWeekCase{"Year1NovemberSecondWeek", {1, 3, 6, 1, 1, 100}, 61, true},
                      QuestWeekCase{"Year2DecemberFirstWeek", {2, 7, 7, 0, 4, 100}, 70, true},
                      QuestWeekCase{"Year2SeptemberThirdWeek", {2, 6, 4, 2, 4, 100}, 42, true},
                      QuestWeekCase{"Year3SeptemberThirdWeek", {3, 9, 4, 2, 1, 100}, 42, true},
                      QuestWeekCase{"Year3NovemberSecondWeek", {3, 10, 6, 1, 1, 100}, 61, false},
                      QuestWeekCase{"Year3DecemberFirstWeek", {3, 10, 7, 0, 1, 100}, 70, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the request button ----

struct ButtonCase {
  const char* name;
  int weekday;
  bool questWeek;
  int classOrder;
  QuestStatus status;
  // Compared with day 30: a completed quest with deadline 31 still waits, and one with deadline 30
  // can be collected.
  int deadline;  // today is day 30
  RequestButtonState state;
  friend void PrintTo(const ButtonCase& row, std::ostream* os) { *os << row.name; }
};

// The fixture already derives from the Google Test base class, so the parameter is added through
// WithParamInterface. TestWithParam would bring in that base a second time.
class RequestButtonTest : public StudentQuestTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(RequestButtonTest, ShowsWhatTodaysStudentsSlotNeeds) {
  const ButtonCase& row = GetParam();
  data.nowday = 30;
  // The slots all get the same status and deadline, so a row's outcome depends on the weekday, the
  // quest week, the class order and the status, not on which slot is read.
  for (QuestSaveData& slot : data.CurrentQuestList) {
    slot.Queststatus = row.status;
    slot.QuestDeadLine = row.deadline;
  }
  // The day is filled in by hand instead of coming from CheckQuestDayInfo, so a row can pair a
  // weekday with a quest week freely and can even use weekday -1.
  StudentQuestDay day;
  day.todayindex = row.weekday;
  day.ItisQuestWeek = row.questWeek;
  const RequestButtonState state = RefreshQuestRequestButton(data, day, row.classOrder);
  EXPECT_EQ(state, row.state);
  // Waiting does not count as a pending result: the quest is complete, but classes may start until
  // its deadline arrives.
  const bool resultWaits =
      row.state == RequestButtonState::Success || row.state == RequestButtonState::Failure;
  EXPECT_EQ(QuestRewardIsdone(state), !resultWaits) << "the start is refused exactly while a result waits";
}

INSTANTIATE_TEST_SUITE_P(
    Slots, RequestButtonTest,
    ::testing::Values(
        ButtonCase{"MondayHasNobody", 0, true, 0, QuestStatus::none, 0, RequestButtonState::NoButton},
        ButtonCase{"SaturdayHasNobody", 5, true, 0, QuestStatus::Complete, 20, RequestButtonState::NoButton},
        ButtonCase{"NegativeWeekdayHasNobody", -1, true, 0, QuestStatus::none, 0,
                   RequestButtonState::NoButton},
        ButtonCase{"EmptySlotInAQuestWeekAsks", 2, true, 0, QuestStatus::none, 0,
                   RequestButtonState::Request},
        ButtonCase{"EmptySlotOutsideAQuestWeekIsHidden", 2, false, 0, QuestStatus::none, 0,
                   RequestButtonState::Hidden},
        ButtonCase{"ClassesBegunLeaveTheButton", 3, true, 1, QuestStatus::none, 0,
                   RequestButtonState::NoButton},
        ButtonCase{"InProgressIsHidden", 4, true, 0, QuestStatus::Inprogress, 37, RequestButtonState::Hidden},
        ButtonCase{"CompleteBeforeTheDeadlineWaits", 1, true, 0, QuestStatus::Complete, 31,
                   RequestButtonState::Waiting},
        ButtonCase{"CompleteOnTheDeadlineIsCollected", 1, true, 0, QuestStatus::Complete, 30,
                   RequestButtonState::Success},
        ButtonCase{"FailedOutsideAQuestWeekIsStillCollected", 2, false, 0, QuestStatus::Fail, 30,
                   RequestButtonState::Failure}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the offer ----

TEST_F(StudentQuestTest, APlainOfferCopiesTheQuestAndDrawsMoreItemsForHarderLevels) {
  Tuesday(0, 0);
  // The nine numbers are dealt out as one, three and five: level 0 gets {2}, level 1 gets {0, 1,
  // 2} and level 2 gets {1, 1, 0, 2, 2}.
  Draw(21, {2, 0, 1, 2, 1, 1, 0, 2, 2});
  // The shipped list is indexed by quest id here, so an entry inserted into the middle of it would
  // shift the quests these tests compare with.
  const QuestData& authored = ShippedQuests().QuestList[21];
  const QuestData& offer = data.selectedQuest;
  EXPECT_EQ(offer.QuestName, authored.QuestName);
  EXPECT_EQ(offer.Questgiver, kTuesday);
  EXPECT_EQ(offer.EventDays, 1);
  EXPECT_EQ(offer.Queststatus, QuestStatus::none);
  ASSERT_EQ(offer.LevelObjs.size(), 3u);
  const std::vector<std::vector<int>> items{{2}, {0, 1, 2}, {1, 1, 0, 2, 2}};
  for (size_t level = 0; level < 3; ++level) {
    // The expected level is the authored one with nothing but its items replaced. Comparing whole
    // objectives therefore also catches a change to a text, target or reward of a quest that has
    // nothing to complete.
    Objective expected = authored.LevelObjs[level];
    expected.RewardItemindex = items[level];
    EXPECT_EQ(offer.LevelObjs[level], expected) << "level " << level;
  }
  EXPECT_EQ(random.ScriptedLeft(), 0u) << "one quest draw and nine item draws";

  // Levels are counted from 0 in the call but from 1 in the button text, so level 0 reads "레벨 1"
  // and level 2 reads "레벨 3".
  const LevelContents first = LevelContentsSetting(offer, 0);
  EXPECT_EQ(first.objective, "국어 5점 올리기, 스트레스 40 이하");
  EXPECT_EQ(first.reward, "신뢰 +2, 스트레스 -5");
  EXPECT_EQ(first.penalty, "신뢰 -2");
  EXPECT_EQ(first.items, std::vector<int>{2});
  EXPECT_EQ(first.okText, "퀘스트 레벨 1 선택");
  const LevelContents last = LevelContentsSetting(offer, 2);
  EXPECT_EQ(last.items.size(), 5u);
  EXPECT_EQ(last.okText, "퀘스트 레벨 3 선택");
}

struct PotentialCase {
  const char* name;
  int value;
  const char* word;
  friend void PrintTo(const PotentialCase& row, std::ostream* os) { *os << row.name; }
};

class PotentialOfferTest : public StudentQuestTest, public ::testing::WithParamInterface<PotentialCase> {};

TEST_P(PotentialOfferTest, NamesThePotentialOnlyOnceItIsDiscovered) {
  // The value has to be in place before the draw, because the texts are completed while the offer
  // is drawn and are then read from the held offer. At 100 the general word is still used; at 150
  // the student's own name for the potential appears.
  Set(data, para::Potential2(0), GetParam().value);
  Tuesday(0, 0);
  Draw(22);
  const std::string word = GetParam().word;
  const std::vector<Objective>& levels = data.selectedQuest.LevelObjs;
  EXPECT_EQ(levels[0].QuestShortDesc[0], "독서 수업을 2번 듣고 싶어요") << "level 0 does not name it";
  EXPECT_EQ(levels[1].QuestShortDesc[0], "제 " + word + " +3, 키워 보고 싶어요");
  EXPECT_EQ(levels[1].RewardText, "신뢰 +4, " + word + " +6");
  EXPECT_EQ(levels[2].QuestShortDesc[0], "제 " + word + " +6, 키워 보고 싶어요");
  EXPECT_EQ(levels[2].RewardText, "신뢰 +6, " + word + " +10");
}

INSTANTIATE_TEST_SUITE_P(Values, PotentialOfferTest,
                         ::testing::Values(PotentialCase{"Hidden", 80, "잠재력2"},
                                           PotentialCase{"JustHidden", 100, "잠재력2"},
                                           PotentialCase{"Discovered", 150, "글솜씨"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LevelCase {
  int level;
  const char* word;
  const char* code;
  friend void PrintTo(const LevelCase& row, std::ostream* os) { *os << "level " << row.level; }
};

class ClassLevelOfferTest : public StudentQuestTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(ClassLevelOfferTest, AsksForTheClassOfTheStudentsLevel) {
  // Set before the draw for the same reason: the level picks both the word in the text and the
  // class code the quest will count. Level 2 gives "일반" and "k2", whichever difficulty of the
  // quest is looked at.
  Set(data, para::ClassLevel(0, 0), GetParam().level);
  Tuesday(0, 0);
  Draw(24);
  const std::array<const char*, 3> counts{"3", "5", "8"};
  for (size_t i = 0; i < 3; ++i) {
    const Objective& objective = data.selectedQuest.LevelObjs[i];
    EXPECT_EQ(objective.QuestShortDesc[0],
              std::string(GetParam().word) + " 국어 수업을 " + counts[i] + "번 듣고 싶어요");
    EXPECT_EQ(objective.relatedString, std::vector<std::string>{GetParam().code});
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, ClassLevelOfferTest,
                         ::testing::Values(LevelCase{1, "기초", "k1"}, LevelCase{2, "일반", "k2"},
                                           LevelCase{3, "심화", "k3"}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// The press itself only says which window is due; it draws nothing. The second press finds the
// offer that Draw left for day 1, while on day 8 that offer's day no longer matches and a new one
// is due.
TEST_F(StudentQuestTest, PressingTwiceOnADayShowsTheSameOffer) {
  Tuesday(0, 0);
  EXPECT_EQ(QuestStatusDifferentWindow(data, kTuesday), RequestPress::DrawOffer);
  Draw(26);
  EXPECT_EQ(QuestStatusDifferentWindow(data, kTuesday), RequestPress::ShowHeldOffer);

  Tuesday(0, 1);
  EXPECT_EQ(QuestStatusDifferentWindow(data, kTuesday), RequestPress::DrawOffer)
      << "a week later: a new offer";
}

struct HeldOfferCase {
  const char* name;
  int eventDays;
  int giver;
  size_t levels;
  // The weekday index asked about, which has to equal the offer's giver. Today is day 8 in each
  // row.
  int todayindex;
  bool held;
  friend void PrintTo(const HeldOfferCase& row, std::ostream* os) { *os << row.name; }
};

class HeldOfferTest : public ::testing::TestWithParam<HeldOfferCase> {};

// Starting from the first row, the next three each change one thing: the day, the student or the
// number of levels. The last two cover a default offer whose day happens to match, and a giver
// that matches a weekday on which no student asks.
TEST_P(HeldOfferTest, OnlyTodaysWholeOfferOfThisStudentIsShownAgain) {
  const HeldOfferCase& row = GetParam();
  QuestData offer;
  offer.EventDays = row.eventDays;
  offer.Questgiver = row.giver;
  offer.LevelObjs.resize(row.levels);
  EXPECT_EQ(OfferHeldToday(offer, 8, row.todayindex), row.held);
}

INSTANTIATE_TEST_SUITE_P(Offers, HeldOfferTest,
                         ::testing::Values(HeldOfferCase{"DrawnTodayForThisStudent", 8, 2, 3, 2, true},
                                           HeldOfferCase{"DrawnAnotherDay", 1, 2, 3, 2, false},
                                           HeldOfferCase{"AnotherStudentsOffer", 8, 3, 3, 2, false},
                                           HeldOfferCase{"WithoutItsThreeLevels", 8, 2, 2, 2, false},
                                           HeldOfferCase{"TheEmptyOfferOnItsDay", 8, 0, 0, 1, false},
                                           HeldOfferCase{"ADayWithoutAStudent", 8, 5, 3, 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Giver 4 is both the weekday, Friday, and student index 3, one lower because Monday has no
// student. A count of -1 leaves out the line with the successes; a count of 2 adds it below the
// deadline.
TEST(OfferTextTest, TheDeadlineNamesTheStudentsDayAndTheSuccessesOnceMet) {
  QuestData offer;
  offer.QuestName = "영어 패스는 그만";
  offer.Questgiver = 4;
  const OfferView unmet = QuestRequestSetup(offer, -1);
  EXPECT_EQ(unmet.name, "태리");
  EXPECT_EQ(unmet.studentindex, 3);
  EXPECT_EQ(unmet.title, "영어 패스는 그만");
  EXPECT_EQ(unmet.chat, "쌤 진짜 해줄거예요?");
  EXPECT_EQ(unmet.deadline, "기한 : 다음주 금요일 수업 직전");
  EXPECT_EQ(QuestRequestSetup(offer, 2).deadline,
            "기한 : 다음주 금요일 수업 직전\n<size=25>성공횟수 : 2회</size>");

  // The second argument is used when no level is stored. A stored 7 becomes 2, the highest level
  // index, and does not fall back to the 0 passed beside it.
  EXPECT_EQ(OfferLevel(std::nullopt, 1), 1);
  EXPECT_EQ(OfferLevel(2, 0), 2) << "the last accepted level comes first";
  EXPECT_EQ(OfferLevel(7, 0), 2) << "a damaged preference still shows a level";
}

// ---- acceptance and progress ----

TEST_F(StudentQuestTest, AcceptingSetsTheBaselinesAndADeadlineAWeekOn) {
  Set(data, para::SubjectValue(0, 0), 40);
  Set(data, para::SubjectValue(0, 1), 55);
  Set(data, para::SubjectValue(0, 2), 60);
  Set(data, para::SubjectValue(0, 3), 70);
  Set(data, para::Stress(0), 33);
  struct Row {
    int id;
    int level;
    std::vector<int> mainValues;
  };
  // TwoPara keeps its cap; MultyPara takes all four baselines; ClassOrder keeps its count target.
  const Row rows[] = {{21, 1, {40, 35}}, {26, 2, {40, 55, 60, 70}}, {22, 0, {2}}, {20, 0, {55}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    // The slot is emptied first because a running quest blocks acceptance, and because the status
    // check inside Tuesday would otherwise work on the quest from the previous row.
    data.CurrentQuestList[1] = QuestSaveData{};
    Tuesday(1, 0);  // day 29
    Draw(row.id);
    ASSERT_TRUE(AcceptNewStudentQuest(data, kTuesday, row.level));
    // Acceptance copies the chosen level into the slot and leaves the offer in place, so the offer
    // can still serve as the expected value here.
    const Objective& objective = data.selectedQuest.LevelObjs[static_cast<size_t>(row.level)];
    EXPECT_EQ(Slot1().QuestIndex, row.id);
    EXPECT_EQ(Slot1().ObjectLevel, row.level);
    EXPECT_EQ(Slot1().Queststatus, QuestStatus::Inprogress);
    EXPECT_EQ(Slot1().QuestDeadLine, 36);
    EXPECT_EQ(Slot1().QuestGiver, 1);
    EXPECT_EQ(Slot1().MainValues, row.mainValues);
    EXPECT_EQ(Slot1().SubValues, objective.Subvalues);
    EXPECT_EQ(Slot1().NowValues, std::vector<int>(objective.NowValues.size(), 0));
    EXPECT_EQ(Slot1().QuestShortDesc, objective.QuestShortDesc);
    EXPECT_EQ(Slot1().RewardItemIndex, objective.RewardItemindex);
    EXPECT_EQ(Slot1().PenaltyParaIndex, objective.PenaltyParaIndex);
    EXPECT_EQ(data.qcount[static_cast<size_t>(row.id)], 0) << "the quest is now known";
  }
}

// Each refused call differs from a valid one in a single point, and the valid call afterwards
// shows that the refusals left the offer and the slot usable. The day is moved by hand so that no
// status check runs in between.
TEST_F(StudentQuestTest, AcceptingNeedsTodaysOfferAndAnEmptySlot) {
  testdata::LogCapture log;
  Tuesday(1, 0);
  Draw(20);
  EXPECT_FALSE(AcceptNewStudentQuest(data, kTuesday, 3)) << "no such level";
  EXPECT_FALSE(AcceptNewStudentQuest(data, 2, 0)) << "another student's day";
  data.nowday += 1;
  EXPECT_FALSE(AcceptNewStudentQuest(data, kTuesday, 0)) << "yesterday's offer";
  data.nowday -= 1;
  ASSERT_TRUE(AcceptNewStudentQuest(data, kTuesday, 0));
  // A copy, not a reference, so that the comparison after the refused call would notice a change
  // to the slot.
  const QuestSaveData running = Slot1();
  EXPECT_FALSE(AcceptNewStudentQuest(data, kTuesday, 2)) << "a running quest is never overwritten";
  EXPECT_EQ(Slot1(), running);
}

TEST_F(StudentQuestTest, AQuestAcceptedAtFortyCompletesAtFiftyAndIsCollectedAWeekLater) {
  Set(data, para::SubjectValue(0, 1), 40);
  Tuesday(1, 0);  // day 29
  Draw(20);
  // The shipped level asks for a gain of 8. The offer is changed after the draw, which would
  // overwrite it, and before acceptance, which copies the target into the slot.
  data.selectedQuest.LevelObjs[0].Subvalues = {10};
  ASSERT_TRUE(AcceptNewStudentQuest(data, kTuesday, 0));
  // The day is worked out anew at each call, so the button follows the changes made to Dayinfo
  // below.
  const auto button = [&] { return RefreshQuestRequestButton(data, CheckQuestDayInfo(data.Dayinfo), 0); };

  Set(data, para::SubjectValue(0, 1), 50);
  CheckQuestStatus(data);
  EXPECT_EQ(Slot1().Queststatus, QuestStatus::Complete);
  EXPECT_EQ(button(), RequestButtonState::Waiting) << "complete on day 29, collected from day 36 on";
  EXPECT_TRUE(QuestRewardIsdone(button()));

  data.Dayinfo[day::kDay] = 3;  // Thursday, day 31: the value drops again
  // Progress is the present value less the baseline: 49 - 40 = 9, one short of 10. Before the
  // deadline a completed quest can therefore fall back to running.
  Set(data, para::SubjectValue(0, 1), 49);
  CheckQuestStatus(data);
  EXPECT_EQ(Slot1().NowValues, std::vector<int>{9});
  EXPECT_EQ(Slot1().Queststatus, QuestStatus::Inprogress);

  // The value is raised before the move to day 36, because the status check on the deadline
  // settles the quest with the value it finds: 52 - 40 = 12 is enough.
  Set(data, para::SubjectValue(0, 1), 52);
  Tuesday(1, 1);  // day 36, the deadline
  EXPECT_EQ(Slot1().NowValues, std::vector<int>{12});
  EXPECT_EQ(Slot1().Queststatus, QuestStatus::Complete);
  EXPECT_EQ(button(), RequestButtonState::Success);
  EXPECT_FALSE(QuestRewardIsdone(button())) << "classes cannot start before the result is collected";
  EXPECT_EQ(QuestStatusDifferentWindow(data, kTuesday), RequestPress::ShowSuccess);
}

TEST_F(StudentQuestTest, AQuestShortOfItsGainFailsOnTheDeadline) {
  Set(data, para::SubjectValue(0, 1), 40);
  Tuesday(1, 0);
  Draw(20);
  ASSERT_TRUE(AcceptNewStudentQuest(data, kTuesday, 0));  // a gain of 8
  // The gain is 47 - 40 = 7, one short of 8. The same shortfall before the deadline would leave
  // the quest running.
  Set(data, para::SubjectValue(0, 1), 47);
  Tuesday(1, 1);
  EXPECT_EQ(Slot1().Queststatus, QuestStatus::Fail);
  EXPECT_EQ(RefreshQuestRequestButton(data, CheckQuestDayInfo(data.Dayinfo), 0), RequestButtonState::Failure);
  EXPECT_EQ(QuestStatusDifferentWindow(data, kTuesday), RequestPress::ShowFailure);
}

// ---- results and collection ----

// 다온's "수학 따라잡기" at level 1 (+15 maths), accepted at 40 on day 29 with items 0, 0, 2.
class CollectTest : public StudentQuestTest {
 protected:
  // The quest is already accepted when a test body starts. Trust at 98 and the first item at 4 of
  // 5 sit just below their caps, so the reward runs into both.
  CollectTest() {
    Set(data, para::SubjectValue(0, 1), 40);
    Set(data, para::Trust(0), 98);
    Set(data, para::Stress(0), 3);
    Set(data, para::Interest(0, 1), 20);
    Set(data, 133, 4);
    Set(data, 135, 1);
    Tuesday(1, 0);
    // The second to fourth item numbers belong to level 1, the level accepted below, which gives
    // 0, 0 and 2. These are catalogue positions that kItemEntries turns into entries 133, 133 and
    // 135.
    Draw(20, {1, 0, 0, 2, 1, 1, 1, 1, 1});
    // EXPECT, because Google Test's fatal assertions cannot be used in a constructor.
    EXPECT_TRUE(AcceptNewStudentQuest(data, kTuesday, 1));
  }
  void ReachDeadlineWithMaths(int value) {
    Set(data, para::SubjectValue(0, 1), value);
    Tuesday(1, 1);
  }
  Collected Collect() { return QuestFinishOnClick(data, kTuesday, kItemEntries); }
};

TEST_F(CollectTest, ASuccessShowsAndGivesItsRewardsAndCountsOnce) {
  // 56 - 40 = 16 against a target of 15; the 16 is also the number in brackets behind the
  // objective text.
  ReachDeadlineWithMaths(56);
  // The view is worked out before anything is given: its count already includes this success, and
  // its "after" text must match what Collect then does. Trust goes from 98 + 4 to the cap of 100,
  // and two of the first item take 4 to 5, not 6.
  const std::optional<ResultView> view = QuestFinishSettup(data, 1, kItemEntries);
  ASSERT_TRUE(view.has_value());
  EXPECT_TRUE(view->success);
  EXPECT_EQ(view->picture, 4);
  EXPECT_EQ(view->stamp, "성공");
  EXPECT_EQ(view->stampColor, engine::Color(0, 0, 255));
  EXPECT_EQ(view->objective, "혹시 수학 15점만 올려 주실 수 있을까요?(16)");
  EXPECT_EQ(view->countText, "성공횟수 : 1회");
  EXPECT_EQ(view->rewardOrPenalty, "신뢰 +4, 수학 흥미 +6");
  EXPECT_EQ(view->chat, "선생님 감사합니다");
  EXPECT_EQ(view->items, (std::vector<int>{0, 0, 2}));
  EXPECT_EQ(view->before, "신뢰도 98, 수학 흥미 20\n우유 4/5\n차 1/5");
  EXPECT_EQ(view->after, "신뢰도 100, 수학 흥미 26\n우유 5/5\n차 2/5")
      << "trust and the milk stop at their caps";

  EXPECT_EQ(Collect(), Collected::Reward);
  EXPECT_EQ(data.Para(para::Trust(0)), 100);
  EXPECT_EQ(data.Para(para::Interest(0, 1)), 26);
  EXPECT_EQ(data.Para(133), 5);
  EXPECT_EQ(data.Para(135), 2);
  EXPECT_EQ(data.Para(para::Stress(0)), 3) << "no penalty";
  EXPECT_EQ(Slot1().Queststatus, QuestStatus::none);
  EXPECT_EQ(data.qcount[20], 1);
  // With the slot empty the button may be Request or Hidden, depending on the week; what matters
  // is that classes can start again.
  EXPECT_TRUE(QuestRewardIsdone(RefreshQuestRequestButton(data, CheckQuestDayInfo(data.Dayinfo), 0)));

  // The first collection emptied the slot's status, and that is what makes the second one do
  // nothing.
  EXPECT_EQ(Collect(), Collected::Nothing) << "a result is collected once";
  EXPECT_EQ(data.Para(para::Interest(0, 1)), 26);
  EXPECT_EQ(data.qcount[20], 1);

  // The next offer of the same quest shows the success.
  EXPECT_EQ(QuestRequestSetup(data.selectedQuest, data.qcount[20]).deadline,
            "기한 : 다음주 화요일 수업 직전\n<size=25>성공횟수 : 1회</size>");
}

TEST_F(CollectTest, AFailureShowsAndTakesItsPenaltyOnly) {
  // 54 - 40 = 14, one short of the 15 asked for. The penalty takes trust from 98 to 95 and stress
  // from 3 to 8, and the count of successes stays at the 0 that acceptance set.
  ReachDeadlineWithMaths(54);
  const std::optional<ResultView> view = QuestFinishSettup(data, 1, kItemEntries);
  ASSERT_TRUE(view.has_value());
  EXPECT_FALSE(view->success);
  EXPECT_EQ(view->picture, 8);
  EXPECT_EQ(view->stamp, "실패");
  EXPECT_EQ(view->stampColor, engine::Color(255, 0, 0));
  EXPECT_EQ(view->countText, "성공횟수 : 0회");
  EXPECT_EQ(view->rewardOrPenalty, "신뢰 -3, 스트레스 +5");
  EXPECT_EQ(view->chat, "괜찮아요...");
  EXPECT_TRUE(view->items.empty());
  EXPECT_EQ(view->before, "신뢰도 98,스트레스 3");
  EXPECT_EQ(view->after, "신뢰도 95,스트레스 8");

  EXPECT_EQ(Collect(), Collected::Penalty);
  EXPECT_EQ(data.Para(para::Trust(0)), 95);
  EXPECT_EQ(data.Para(para::Stress(0)), 8);
  EXPECT_EQ(data.Para(133), 4) << "no items";
  EXPECT_EQ(data.qcount[20], 0);
  EXPECT_EQ(Slot1().Queststatus, QuestStatus::none);
  EXPECT_EQ(Collect(), Collected::Nothing);
  EXPECT_EQ(data.Para(para::Stress(0)), 8) << "the penalty is taken once";
}

TEST_F(CollectTest, AQuestStillRunningOrEmptyIsNotCollected) {
  Set(data, para::SubjectValue(0, 1), 45);
  data.Dayinfo[day::kDay] = 3;
  CheckQuestStatus(data);
  ASSERT_EQ(Slot1().Queststatus, QuestStatus::Inprogress);
  // Copied after the status check, so that differences found below can only come from the attempts
  // to collect.
  const GameData before = data;
  EXPECT_FALSE(QuestFinishSettup(data, 1, kItemEntries).has_value());
  EXPECT_EQ(QuestFinishOnClick(data, 1, kItemEntries), Collected::Nothing);
  // Only the status is cleared and the rest of the slot stays filled, so the refusal must rest on
  // the status and not on an empty record.
  data.CurrentQuestList[1].Queststatus = QuestStatus::none;
  EXPECT_EQ(QuestFinishOnClick(data, 1, kItemEntries), Collected::Nothing);
  EXPECT_EQ(data.StudentParaList, before.StudentParaList) << "no penalty for an unfinished quest";
  EXPECT_EQ(data.qcount, before.qcount);
}

// ---- a restart forgets the pending offer on disk too ----

TEST(StudentQuestRestartTest, TheYearOneRestartWritesTheEmptiedOffer) {
  const fs::path dir = chalkbloom::testing::MakeTestFolder("chalkbloom-student-quest-restart");
  ParameterList definitions;
  for (int index = 0; index < kParameterCount; ++index) {
    Parameter definition;
    definition.tag = "para" + std::to_string(index);
    definition.index = index;
    definition.paraname = "항목";
    definition.FixedValue = {0};
    definition.maxValueType = 2;
    definitions.Parameterlist.push_back(definition);
  }
  {
    // The inner block ends the life of the stores before remove_all deletes the folder they work
    // in.
    engine::Preferences prefs{dir / "preferences.json"};
    engine::SaveStore saves{dir / "saves", prefs};
    DataManager store{saves, prefs, definitions, "test-password"};
    engine::Random random{3};
    InitializeListSetting(store, random);
    store.selectedQuest = ShippedQuests().QuestList[30];
    store.selectedQuest.EventDays = 0;
    // This save has to succeed for the test to mean something: without a filled offer in storage,
    // the reloaded one could be empty even if the restart wrote nothing.
    ASSERT_TRUE(store.SaveSelectedQuest());

    ReStartSetting(store);

    // A second manager over the same storage and with the same password starts without the first
    // one's members, so its offer has to come from what the restart saved.
    DataManager reloaded{saves, prefs, definitions, "test-password"};
    ASSERT_TRUE(reloaded.LoadAll());
    EXPECT_EQ(reloaded.selectedQuest, QuestData{});
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace game
