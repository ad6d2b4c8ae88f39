// The pre-class mini events: the fixed Wednesdays pick their record and student whatever the exam
// countdown, other days pop a general event of the day's student and year on a 46-in-101 chance, and
// accepting, refusing or answering a birthday changes exactly what the announced text says — on the
// student the event is about, also when StudentsIndex is no student. And the in-class action pop's roll.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/classhours/MiniEventRules.h"
#include "game/content/MiniEventLoader.h"
#include "tests/game/classhours/ClassHourTestData.h"

namespace game {
namespace {

// Runs the pre-class event rules against a hand-built list, scripted random draws and a parameter
// table filled with 50. MiniEventCheck takes list, day, countdown and class order and returns the
// list position, a record, the student and the mode. The accept, refusal and birthday functions
// then take such a record, change the table, and have matching text functions whose wording is
// compared with the same numbers. Scripted draws are consumed in order, so the count left over
// shows how many a rule took. The in-class pop is checked the same way at the end.
MiniEventItem Event(int studentsIndex, int eventPeriod, std::string title,
                    MiniEventType type = MiniEventType::none) {
  MiniEventItem item;
  item.EventTitle = std::move(title);
  item.StudentsIndex = studentsIndex;
  item.EventPeriod = eventPeriod;
  // The first selection carries the event's effect and the result text \"결과\" that the accept
  // tests expect; the second, the refusal, has no effect type.
  item.Selections = {{"하자", "좋아요", "결과", type}, {"말자", "아쉬워요", "거절", MiniEventType::none}};
  return item;
}

// General events 0–15 of student i % 4 in year (i / 4) (0 = every year), the birthday, fixed events 17–20
// over students 3, 2, 1, 0, lectures 21–24 over students 0–3, and two general events after them.
MiniEventList Events() {
  // The tests name events by list position, so the order of these pushes is part of the data.
  // Position 5, for example, is student 1 in year 1, because 5 % 4 = 1 and 5 / 4 = 1.
  MiniEventList list;
  for (int i = 0; i < 16; ++i) list.minieventlist.push_back(Event(i % 4, i / 4, "g" + std::to_string(i)));
  list.minieventlist.push_back(Event(minievent::kBirthdayStudentsIndex, 0, "birthday"));
  // For fixed events EventPeriod holds the student and not a year, running backwards: 17 gives 3
  // and 20 gives 0. StudentsIndex 5 lies outside the students 0–3.
  for (int i = 17; i <= 20; ++i) list.minieventlist.push_back(Event(5, 20 - i, "fixed" + std::to_string(i)));
  for (int i = 21; i <= 24; ++i)
    list.minieventlist.push_back(Event(6, i - 21, "lecture" + std::to_string(i)));
  // These two stand behind the special blocks to show that general candidates are gathered from
  // the whole list. Position 25 counts for student 2 in year 2, and 26 belongs to year 1 and must
  // be left out there.
  list.minieventlist.push_back(Event(2, 2, "g25"));
  list.minieventlist.push_back(Event(2, 1, "g26"));
  return list;
}

// The argument order differs from nothing in the array except for the fixed second and last slots:
// year, month, week and weekday land in slots 0, 2, 3 and 4.
std::array<int, 6> Day(int year, int month, int week, int weekday) {
  return {year, 0, month, week, weekday, 100};
}

// draws holds the values the rule is expected to consume and is empty where the date alone
// decides. entry is the position in Events(), student the one the event must be about.
struct FixedCase {
  std::string name;
  int month;
  int week;
  std::vector<int> draws;
  int entry;
  int student;
  MiniEventMode mode;
};
void PrintTo(const FixedCase& row, std::ostream* out) { *out << row.name; }

class FixedDates : public ::testing::TestWithParam<FixedCase> {};

// The Wednesday table applies with and without an exam countdown and draws only for a lecture.
TEST_P(FixedDates, PickTheirRecordAndStudent) {
  const FixedCase& c = GetParam();
  const MiniEventList events = Events();
  for (int dday : {-1, 0, 6}) {
    // A new source for each countdown value keeps unused scripted draws from leaking into the next
    // round.
    engine::Random random;
    for (int draw : c.draws) random.Script(draw);
    random.Script(0);  // one more, which no fixed date may take
    const auto pick = MiniEventCheck(events, Day(2, c.month, c.week, 2), dday, 0, random);
    ASSERT_TRUE(pick.has_value()) << dday;
    EXPECT_EQ(pick->entry, c.entry);
    EXPECT_EQ(pick->item.EventTitle, events.minieventlist[c.entry].EventTitle);
    EXPECT_EQ(pick->student, c.student);
    // The picked record must carry the student in EventPeriod, since the effects read it from
    // there. For a birthday this differs from the list: record 16 holds 0, yet the birthday of
    // student 1 must come back with 1.
    EXPECT_EQ(pick->item.EventPeriod, c.student);
    EXPECT_EQ(pick->mode, c.mode);
    // Exactly the one extra draw may remain. A fixed date that drew needlessly would leave none,
    // and a lecture that skipped its draw would leave two.
    EXPECT_EQ(random.ScriptedLeft(), 1u);
  }
}

// The digits in each name are month and week, so Fixed72 is month 7, week 2. A lecture's draw is
// the list position itself, held to 21–24: 99 becomes 24 and 0 becomes 21. Its student follows
// from the record, so 23 gives student 2.
INSTANTIATE_TEST_SUITE_P(
    Wednesdays, FixedDates,
    ::testing::Values(FixedCase{"Lecture1", 0, 1, {21}, 21, 0, MiniEventMode::special},
                      FixedCase{"Lecture20", 2, 0, {23}, 23, 2, MiniEventMode::special},
                      FixedCase{"Lecture40DrawTopIs24", 4, 0, {99}, 24, 3, MiniEventMode::special},
                      FixedCase{"Lecture52DrawBottomIs21", 5, 2, {0}, 21, 0, MiniEventMode::special},
                      FixedCase{"Lecture61", 6, 1, {22}, 22, 1, MiniEventMode::special},
                      FixedCase{"Fixed10", 1, 0, {}, 19, 1, MiniEventMode::special},
                      FixedCase{"Fixed22", 2, 2, {}, 17, 3, MiniEventMode::special},
                      FixedCase{"Fixed50", 5, 0, {}, 18, 2, MiniEventMode::special},
                      FixedCase{"Fixed72", 7, 2, {}, 20, 0, MiniEventMode::special},
                      FixedCase{"Birthday12", 1, 2, {}, 16, 0, MiniEventMode::birthday},
                      FixedCase{"Birthday32", 3, 2, {}, 16, 1, MiniEventMode::birthday},
                      FixedCase{"Birthday42", 4, 2, {}, 16, 2, MiniEventMode::birthday},
                      FixedCase{"Birthday71", 7, 1, {}, 16, 3, MiniEventMode::birthday}),
    [](const auto& info) { return info.param.name; });

TEST(MiniEventCheck, NoEventWithoutItsDayOrOnceTheOrderMoved) {
  const MiniEventList events = Events();
  struct Row {
    const char* name;
    std::array<int, 6> day;
    int dday;
    int classOrder;
  };
  // Each row breaks one condition. The first two are Wednesdays without an entry in the date
  // table, the third has a countdown running on an ordinary day, and the last two have a class
  // order other than 0, one of them on a birthday date.
  for (const Row& row :
       {Row{"OtherWednesday", Day(1, 1, 1, 2), -1, 0}, Row{"Wednesday02", Day(1, 0, 2, 2), -1, 0},
        Row{"CountdownThursday", Day(1, 1, 1, 3), 0, 0}, Row{"OrderMovedBirthday", Day(1, 1, 2, 2), -1, 1},
        Row{"OrderMovedMonday", Day(1, 1, 1, 0), -1, 8}}) {
    engine::Random random;
    // A 0 would pass the chance roll, so an empty result below has to come from the day's
    // conditions and not from bad luck.
    random.Script(0);
    random.Script(0);
    EXPECT_EQ(MiniEventCheck(events, row.day, row.dday, row.classOrder, random), std::nullopt) << row.name;
    // Both draws must remain, which means these days are turned away before the chance roll.
    EXPECT_EQ(random.ScriptedLeft(), 2u) << row.name;
  }
}

// candidates lists the positions in Events() that fit the student and year, in list order, because
// the pick draw counts through them in that order.
struct RandomCase {
  std::string name;
  int weekday;
  int year;
  int student;
  std::vector<int> candidates;
};
void PrintTo(const RandomCase& row, std::ostream* out) { *out << row.name; }

class RandomEvents : public ::testing::TestWithParam<RandomCase> {};

// Chance draw 45 lets the event pop; pick draw k gives the k-th candidate, a clamped draw the last one.
TEST_P(RandomEvents, PopTheDaysStudentsEventOfTheYear) {
  const RandomCase& c = GetParam();
  const MiniEventList events = Events();
  const int count = static_cast<int>(c.candidates.size());
  // The loop runs one step past the last candidate, and that extra step scripts 99 to test the
  // clamp. With candidates 2, 10 and 25, draws 0, 1 and 2 give those positions and 99 gives 25
  // again.
  for (int draw = 0; draw <= count; ++draw) {
    engine::Random random;
    random.Script(45);
    random.Script(draw == count ? 99 : draw);
    const auto pick = MiniEventCheck(events, Day(c.year, 3, 1, c.weekday), -1, 0, random);
    ASSERT_TRUE(pick.has_value());
    EXPECT_EQ(pick->entry, c.candidates[std::min(draw, count - 1)]) << "draw " << draw;
    EXPECT_EQ(pick->student, c.student);
    EXPECT_EQ(pick->mode, MiniEventMode::general);
  }
  engine::Random random;
  // 46 is the first chance draw that fails; 0 to 45 are the 46 that pass.
  random.Script(46);
  random.Script(0);
  EXPECT_EQ(MiniEventCheck(events, Day(c.year, 3, 1, c.weekday), -1, 0, random), std::nullopt);
  // The pick draw stays unused when the chance roll fails.
  EXPECT_EQ(random.ScriptedLeft(), 1u);
}

// The weekday after the free Wednesday shifts by one: weekdays 0 and 1 belong to students 0 and 1,
// weekdays 3 and 4 to students 2 and 3. In year 3 student 1 gets position 1, which fits every
// year, and 13, since 13 / 4 = 3.
INSTANTIATE_TEST_SUITE_P(Weekdays, RandomEvents,
                         ::testing::Values(RandomCase{"Weekday0Year1", 0, 1, 0, {0, 4}},
                                           RandomCase{"Weekday1Year3", 1, 3, 1, {1, 13}},
                                           RandomCase{"Weekday3Year2", 3, 2, 2, {2, 10, 25}},
                                           RandomCase{"Weekday4Year2", 4, 2, 3, {3, 11}}),
                         [](const auto& info) { return info.param.name; });

// Every Wednesday of the shipped list shows a record of the right kind over a student.
TEST(MiniEventCheck, ShippedWednesdaysShowTheirKind) {
  const std::filesystem::path root(CHALKBLOOM_SOURCE_DIR);
  const MiniEventLoadResult loaded = LoadMiniEvents(root / kMiniEventFile, root);
  ASSERT_TRUE(loaded.Ok());
  // Each key is month times ten plus week, split again below: 52 is month 5, week 2, and 1 is
  // month 0, week 1. They are the same thirteen dates as in the fixed-date cases above.
  for (int key : {1, 20, 40, 52, 61, 10, 22, 50, 72, 12, 32, 42, 71}) {
    // The draws here come from a seeded source, so a lecture's choice is the same on each run.
    engine::Random random{static_cast<uint64_t>(key)};
    const auto pick = MiniEventCheck(loaded.list, Day(1, key / 10, key % 10, 2), -1, 0, random);
    ASSERT_TRUE(pick.has_value()) << key;
    EXPECT_GE(pick->student, 0) << key;
    EXPECT_LT(pick->student, kStudentCount) << key;
    const bool birthday = key == 12 || key == 32 || key == 42 || key == 71;
    EXPECT_EQ(pick->mode, birthday ? MiniEventMode::birthday : MiniEventMode::special) << key;
  }
}

// A table of the shipped kinds with every value 50, so a change in either direction shows.
GameData Fifties() {
  GameData data;
  // Building from the shipped definitions gives each entry its real kind, so the changes are
  // clamped as in the game.
  data.StudentParaList = BuildStudentParaList(classtest::ShippedDefinitions());
  for (ParaItems& item : data.StudentParaList) item.ParaValue = 50;
  return data;
}

// Every entry not in `changed` must still hold 50.
void ExpectChanged(const GameData& data, const std::map<int, int>& changed, const std::string& name) {
  // Walking the whole table, and not just the expected entries, catches an effect that also
  // touches a neighbour.
  for (int index = 0; index < kParameterCount; ++index) {
    const auto it = changed.find(index);
    EXPECT_EQ(data.Para(index), it == changed.end() ? 50 : it->second) << name << " entry " << index;
  }
}

// entry maps a student to a table index. It is a plain function pointer, so a lambda passed here
// must not capture anything.
std::map<int, int> EveryStudent(int (*entry)(int), int value) {
  std::map<int, int> changed;
  for (int s = 0; s < kStudentCount; ++s) changed[entry(s)] = value;
  return changed;
}

std::map<int, int> Interests(int student, int value) {
  std::map<int, int> changed;
  for (int k = 0; k < kSubjectCount; ++k) changed[para::Interest(student, k)] = value;
  return changed;
}

// appended is the text expected after the selection's own result text, and changed maps a table
// index to its value after accepting, starting from 50.
struct AcceptCase {
  std::string name;
  MiniEventItem item;
  std::string appended;
  std::map<int, int> changed;
};
void PrintTo(const AcceptCase& row, std::ostream* out) { *out << row.name; }

class Accepting : public ::testing::TestWithParam<AcceptCase> {};

TEST_P(Accepting, AppliesWhatItsTextAnnounces) {
  const AcceptCase& c = GetParam();
  GameData data = Fifties();
  ApplyMiniEventAccept(data, c.item);
  ExpectChanged(data, c.changed, c.name);
  EXPECT_EQ(MiniEventAcceptText(c.item), "결과" + c.appended);
}

std::map<int, int> AllInterests(int value) {
  std::map<int, int> changed;
  // merge keeps an existing key, which does no harm here because the students' interest entries do
  // not overlap.
  for (int s = 0; s < kStudentCount; ++s) changed.merge(Interests(s, value));
  return changed;
}

// Stress, like, trust and subject reach all students even when the record names one. The subject
// comes from the title: one holding 수학 raises subject 1 from 50 to 60. Potential goes to
// StudentsIndex when it is 0–3, otherwise to EventPeriod, so the record with 3 and 2 raises
// student 3, and the one with 4 and 0 raises student 0.
INSTANTIATE_TEST_SUITE_P(
    Effects, Accepting,
    ::testing::Values(AcceptCase{"Stress", Event(0, 1, "e", MiniEventType::stress),
                                 "\n모든 학생의 스트레스가 50 감소하였습니다", EveryStudent(para::Stress, 0)},
                      AcceptCase{"Like", Event(1, 0, "e", MiniEventType::like),
                                 "\n모든 학생의 전과목 흥미도가 3 상승하였습니다", AllInterests(53)},
                      AcceptCase{"Trust", Event(2, 0, "e", MiniEventType::trust),
                                 "\n모든 학생의 신뢰도가 3 상승하였습니다", EveryStudent(para::Trust, 53)},
                      AcceptCase{"Subject", Event(3, 1, "수학 경시 준비", MiniEventType::subject),
                                 "\n모든 학생의 [수학]이/가 10 상승하였습니다",
                                 EveryStudent([](int s) { return para::SubjectValue(s, 1); }, 60)},
                      AcceptCase{"PotenOfGeneralEvent",
                                 Event(3, 2, "e", MiniEventType::poten),
                                 "\n태리의 잠재력1, 잠재력2가 15 상승하였습니다",
                                 {{para::Potential1(3), 65}, {para::Potential2(3), 65}}},
                      AcceptCase{"PotenOfNoStudentUsesEventPeriod",
                                 Event(10, 1, "e", MiniEventType::poten),
                                 "\n예슬의 잠재력1, 잠재력2가 15 상승하였습니다",
                                 {{para::Potential1(1), 65}, {para::Potential2(1), 65}}},
                      AcceptCase{"PotenOfIndex4UsesEventPeriod",
                                 Event(4, 0, "e", MiniEventType::poten),
                                 "\n다온의 잠재력1, 잠재력2가 15 상승하였습니다",
                                 {{para::Potential1(0), 65}, {para::Potential2(0), 65}}},
                      AcceptCase{"None", Event(0, 0, "e", MiniEventType::none), "", {}}),
    [](const auto& info) { return info.param.name; });

// A poten record naming no student anywhere changes nothing: it never reaches past the student blocks.
TEST(Accepting, PotenWithoutAnyStudentStaysInsideTheTable) {
  GameData data = Fifties();
  // Neither 10 nor 7 is a student, so both the first choice and the fallback fail.
  ApplyMiniEventAccept(data, Event(10, 7, "e", MiniEventType::poten));
  ExpectChanged(data, {}, "poten 10/7");
}

// penalty 0 takes trust and 1 takes the student's interest in all subjects, 3 points in either
// case.
struct RefusalCase {
  std::string name;
  int studentsIndex;
  int eventPeriod;
  int penalty;
  std::string text;
  std::map<int, int> changed;
};
void PrintTo(const RefusalCase& row, std::ostream* out) { *out << row.name; }

class Refusing : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusing, CostsTheEventsStudent) {
  const RefusalCase& c = GetParam();
  const MiniEventItem item = Event(c.studentsIndex, c.eventPeriod, "e");
  GameData data = Fifties();
  ApplyMiniEventRefusal(data, item, c.penalty);
  ExpectChanged(data, c.changed, c.name);
  EXPECT_EQ(MiniEventRefusalText(item, c.penalty), c.text);
}

// The student is found as for potentials: with 1 and 3 it is student 1, although 3 would also be
// one, while with 6 and 2 it is student 2 from EventPeriod.
INSTANTIATE_TEST_SUITE_P(
    Penalties, Refusing,
    ::testing::Values(RefusalCase{"GeneralTrust",
                                  1,
                                  3,
                                  0,
                                  "제안을 거절당해 예슬의 신뢰도가 3 감소하였습니다",
                                  {{para::Trust(1), 47}}},
                      RefusalCase{"GeneralInterest", 3, 0, 1,
                                  "제안을 거절당해 태리의 전과목 흥미도가 3 감소하였습니다",
                                  Interests(3, 47)},
                      RefusalCase{"SpecialTrust",
                                  6,
                                  2,
                                  0,
                                  "제안을 거절당해 찬란의 신뢰도가 3 감소하였습니다",
                                  {{para::Trust(2), 47}}},
                      RefusalCase{"Index4UsesEventPeriod", 4, 0, 1,
                                  "제안을 거절당해 다온의 전과목 흥미도가 3 감소하였습니다",
                                  Interests(0, 47)}),
    [](const auto& info) { return info.param.name; });

// With a seeded source the shares come out as the rules give them: trust one time in two in year 1,
// one time in three later.
TEST(PenaltyIndex, TrustShareByYear) {
  for (const auto& [year, share] : {std::pair{1, 0.5}, std::pair{2, 1.0 / 3}, std::pair{3, 1.0 / 3}}) {
    // The fixed seed makes the counts repeat exactly. Over 6000 draws the share scatters by well
    // under 0.01, so a tolerance of 0.03 leaves room yet still tells one half from one third.
    engine::Random random{static_cast<uint64_t>(year)};
    constexpr int kDraws = 6000;
    int trust = 0;
    for (int i = 0; i < kDraws; ++i) {
      const int penalty = DrawPenaltyIndex(year, random);
      ASSERT_TRUE(penalty == 0 || penalty == 1) << penalty;
      trust += penalty == 0 ? 1 : 0;
    }
    EXPECT_NEAR(static_cast<double>(trust) / kDraws, share, 0.03) << year;
  }
}

// present is the button's index 0–3 and trust the expected gain, not the resulting value.
struct PresentCase {
  std::string name;
  int student;
  int present;
  int trust;
  std::string_view reply;
  std::string text;
};
void PrintTo(const PresentCase& row, std::ostream* out) { *out << row.name; }

class BirthdayPresents : public ::testing::TestWithParam<PresentCase> {};

TEST_P(BirthdayPresents, GiveTheTrustOfTheStudentsTaste) {
  const PresentCase& c = GetParam();
  const MiniEventItem item = Event(minievent::kBirthdayStudentsIndex, c.student, "birthday");
  GameData data = Fifties();
  ApplyBirthdayPresent(data, item, c.present);
  ExpectChanged(data, {{para::Trust(c.student), 50 + c.trust}}, c.name);
  EXPECT_EQ(BirthdayPresentText(item, c.present), c.text);
  // Replies lie in one flat list with four per student, so student 2 with present 1 reads entry 4
  // * 2 + 1 = 9.
  EXPECT_EQ(birthday::PresentReaction[4 * c.student + c.present], c.reply);
}

INSTANTIATE_TEST_SUITE_P(
    Presents, BirthdayPresents,
    ::testing::Values(PresentCase{"DaonBear", 0, 0, 10,
                                  "정말 좋아하는 거예요! 제가 받아도 될까요? 너무 기뻐요!",
                                  "다온의 신뢰도가 10 상승하였습니다"},
                      PresentCase{"YeseulNotebook", 1, 3, 3, "감사합니다만...저는 따로 쓰는 노트가 있어요..",
                                  "예슬의 신뢰도가 3 상승하였습니다"},
                      PresentCase{"ChanranBread", 2, 1, 3, "오~ 빵이군요! 이따 친구들이랑 나눠 먹을게요.",
                                  "찬란의 신뢰도가 3 상승하였습니다"},
                      PresentCase{"TaeriMask", 3, 2, 5,
                                  "한정판 가면이네요. 이건 집에 없는 거니까 잘 보관해둘게요.",
                                  "태리의 신뢰도가 5 상승하였습니다"}),
    [](const auto& info) { return info.param.name; });

TEST(Birthday, NoPresentRelievesStressAndStoredPresentIsChecked) {
  const MiniEventItem item = Event(minievent::kBirthdayStudentsIndex, 3, "birthday");
  GameData data = Fifties();
  // Giving nothing leaves trust alone and takes 5 stress from the birthday student, 50 to 45.
  ApplyBirthdayNoPresent(data, item);
  ExpectChanged(data, {{para::Stress(3), 45}}, "no present");
  EXPECT_EQ(BirthdayNoPresentText(item), "태리의 스트레스가 5 감소하였습니다");
  EXPECT_EQ(birthday::Nopresent[3], "쌤 입으로 대충 때우는 게 어딨어요. 다음부터는 선물 꼭 주세요.");

  // A stored present counts only when it is 0–3; a missing or outside number comes back empty and
  // is not clamped to a neighbouring present.
  EXPECT_EQ(BirthdayPresent(std::nullopt), std::nullopt);
  EXPECT_EQ(BirthdayPresent(2), 2);
  EXPECT_EQ(BirthdayPresent(4), std::nullopt);
  EXPECT_EQ(BirthdayPresent(-1), std::nullopt);
  EXPECT_EQ(PresentButtonText(1), "고소한 빵을 선물한다");

  GameData untouched = Fifties();
  // First a present outside the range for a real student, then a real present for a record naming
  // no student; both must leave the table as it was.
  ApplyBirthdayPresent(untouched, item, 4);
  ApplyBirthdayPresent(untouched, Event(10, 5, "birthday"), 0);
  ExpectChanged(untouched, {}, "no such present or student");
}

TEST(ActionPop, RollsOncePerPeriodAndPicksThePopByParticipation) {
  struct Row {
    const char* name;
    std::vector<int> draws;
    std::array<int, kStudentCount> participate;
    std::optional<ActionPop> pop;
  };
  // The first draw is the chance, where 90 still pops and 91 does not; the second is the student,
  // with 99 held to 3. The chosen student's participation then decides: 1 gives the raised hand, 0
  // the warning, so draw 1 with {1, 0, 1, 1} warns student 1.
  for (const Row& row : {Row{"RaisedHand", {90, 2}, {1, 1, 1, 1}, ActionPop{2, ActionPopKind::raisedHand}},
                         Row{"Warning", {0, 1}, {1, 0, 1, 1}, ActionPop{1, ActionPopKind::warning}},
                         Row{"TopStudentIs3", {10, 99}, {1, 1, 1, 0}, ActionPop{3, ActionPopKind::warning}},
                         Row{"NoPop", {91, 0}, {1, 1, 1, 1}, std::nullopt}}) {
    engine::Random random;
    for (int draw : row.draws) random.Script(draw);
    EXPECT_EQ(RollActionPop(row.participate, random), row.pop) << row.name;
    // Without a pop the student draw must stay untaken.
    EXPECT_EQ(random.ScriptedLeft(), row.pop ? 0u : 1u) << row.name;
  }
}

}  // namespace
}  // namespace game
