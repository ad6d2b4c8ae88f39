// The headless class day: it plays a day exactly as the class room's pieces do when called by hand with
// the same draws (every kind of period, the action pop's roll, the end of the day), resumes a day at its
// stored period, ends a day by a "vvvv" slot, and leaves the store and its keys as the room would.
#include "game/classhours/ClassDayRun.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/classhours/ClassEffects.h"
#include "game/classhours/MiniEventRules.h"
#include "game/classhours/StressStatus.h"
#include "game/core/NewGame.h"
#include "game/core/StoredKeys.h"
#include "tests/fixtures/StoreOnDisk.h"
#include "tests/game/classhours/ClassHourTestData.h"

namespace game {
namespace {

using classtest::ShippedCatalogue;
using classtest::ShippedDefinitions;

// Every kind of period: regular classes at two levels, an activity, the three rests, then an after-school
// period of the four subjects and one in which two students go home.
constexpr std::string_view kPlan =
    "k1nirrm2rmre"
    "kmepgpge";
constexpr uint64_t kSeed = 11;

// A new game on its own disk, with the plan, the class order and the statuses a test gives.
class Day {
 public:
  explicit Day(std::string_view name) : disk_(name, ShippedDefinitions()), random_(kSeed) {
    engine::Random setup(3);
    InitializeListSetting(Store(), setup);
    Store().CurrentTimeTable = std::string(kPlan);
  }
  DataManager& Store() { return disk_.Store(); }
  engine::Random& Random() { return random_; }
  chalkbloom::testing::StoreOnDisk& Disk() { return disk_; }

 private:
  chalkbloom::testing::StoreOnDisk disk_;
  engine::Random random_;
};

// The room's steps called one by one, as the class-hour screen calls them.
ClassDay PlayByHand(DataManager& store, engine::Random& random) {
  ClassCodeList room = ShippedCatalogue();
  ClassHourDataSetting(room, store);
  ClassDay day;
  for (int s = 0; s < kStudentCount; ++s) {
    day.stressStatus[s] = StressStatusFromStored(store.Prefs().GetInt(keys::Stress.At(s).Name(), 0), s);
  }
  ClassEffects effects(day, store, random);
  int order = store.Prefs().GetInt("ClassOrder", 0);
  day.LoadStressAndTrust(store);
  for (NextPeriod p = ClassTypeFind(room, store.CurrentTimeTable, order); p.kind != PeriodKind::endOfDay;
       p = ClassTypeFind(room, store.CurrentTimeTable, order)) {
    day.selectedClassItem = room.ClassList[static_cast<size_t>(p.entry)];
    order = p.classOrder + 1;
    switch (p.kind) {
      case PeriodKind::regular:
        effects.RegularClassTime();
        effects.RegularOrderCotroller();
        RollActionPop(day.ClassParticipate, random);
        while (effects.RegularOrderCotroller()) {
        }
        break;
      case PeriodKind::activity:
        effects.AcitivityClass();
        while (effects.ActivityOrderController()) {
        }
        break;
      case PeriodKind::rest:
        effects.RestClassTime();
        while (effects.RestOrderController()) {
        }
        break;
      default:
        effects.ExtraClassTime(room, p.trim);
        while (effects.ExtraOrderController()) {
        }
        break;
    }
  }
  for (const PrefWrite& write : ClassFinished(day.stressStatus, day.stressValues).writes) {
    store.Prefs().SetInt(write.key, write.value);
  }
  return day;
}

std::vector<int> Values(const GameData& data) {
  std::vector<int> values;
  for (const ParaItems& item : data.StudentParaList) values.push_back(item.ParaValue);
  return values;
}

TEST(ClassDayRun, PlaysTheDayAsThePiecesDoByHand) {
  Day headless("class-day-run-headless");
  Day byHand("class-day-run-by-hand");
  // The first draws decide the first regular period: a level-1 student of 국어 out (rnd 100 > 45 and so
  // on), then the teacher roll and the students' rolls; the seeded source goes on from there.
  for (int draw : {0, 100, 0, 100, 5, 0, 100, 0, 100}) {
    headless.Random().Script(draw);
    byHand.Random().Script(draw);
  }
  const ClassDayRunResult result = RunClassDay(headless.Store(), ShippedCatalogue(), headless.Random());
  const ClassDay expected = PlayByHand(byHand.Store(), byHand.Random());

  EXPECT_EQ(Values(headless.Store()), Values(byHand.Store()));
  EXPECT_EQ(result.day.stressValues, expected.stressValues);
  for (std::string key : {"ClassOrder", "PlusOneDay", "Stress0", "Stress1", "Stress2", "Stress3"}) {
    EXPECT_EQ(headless.Store().Prefs().GetInt(key, -1), byHand.Store().Prefs().GetInt(key, -1)) << key;
  }
  // Both sources stand at the same place: the same number of draws was taken.
  EXPECT_EQ(headless.Random().Range("probe", 0, 1000000), byHand.Random().Range("probe", 0, 1000000));

  std::vector<PeriodKind> kinds;
  for (const NextPeriod& p : result.periods) kinds.push_back(p.kind);
  using K = PeriodKind;
  EXPECT_EQ(kinds, (std::vector<K>{K::regular, K::activity, K::rest, K::regular, K::rest, K::rest,
                                   K::afterSchool, K::afterSchool}));
  // The day moved values at all: something was learnt and the stress line moved.
  EXPECT_NE(Values(headless.Store()), Values(Day("class-day-run-untouched").Store()));
  EXPECT_EQ(headless.Store().Prefs().GetInt("PlusOneDay", 0), 1);
  EXPECT_EQ(headless.Store().Prefs().GetInt("ClassOrder", -1), 0);
}

TEST(ClassDayRun, EndOfDayReachesTheSaveFileAndTheStatusKeys) {
  Day day("class-day-run-saved");
  // 다온 starts the day one short of chronic stress; a regular day without rest takes her over the line.
  // 예슬 is chronic and ends the day tired still, so she stays chronic.
  day.Store().StudentParaList[para::Stress(0)].ParaValue = 79;
  day.Store().StudentParaList[para::Stress(1)].ParaValue = 90;
  day.Store().Prefs().SetInt(keys::Stress.At(1).Name(), kChronicStress);
  day.Store().CurrentTimeTable = "k1k2k3m1m2m3kmepkmep";
  std::array<int, kSubjectCount> yeseulBefore{};
  for (int k = 0; k < kSubjectCount; ++k) yeseulBefore[k] = day.Store().Para(para::SubjectValue(1, k));
  const ClassDayRunResult result = RunClassDay(day.Store(), ShippedCatalogue(), day.Random());

  EXPECT_GE(result.day.stressValues[0], kChronicStressFrom);
  EXPECT_EQ(day.Store().Prefs().GetInt(keys::Stress.At(0).Name(), -1), kChronicStress);
  EXPECT_EQ(day.Store().Prefs().GetInt(keys::Stress.At(1).Name(), -1), kChronicStress);
  EXPECT_EQ(result.end.notice.text, "[다온] 만성스트레스 상태에 돌입하였습니다.");
  // A chronic student learns nothing all day.
  for (int k = 0; k < kSubjectCount; ++k)
    EXPECT_EQ(day.Store().Para(para::SubjectValue(1, k)), yeseulBefore[k]) << k;

  const std::vector<int> played = Values(day.Store());
  day.Disk().Reopen();
  ASSERT_TRUE(day.Store().LoadAll());
  EXPECT_EQ(Values(day.Store()), played);
}

TEST(ClassDayRun, ResumesAtTheStoredPeriodAndEndsAtAnEventSlot) {
  const struct {
    const char* name;
    std::string_view plan;
    int classOrder;
    size_t periods;
    PeriodKind last;
  } cases[] = {
      {"resumes at period 4", kPlan, 3, 5, PeriodKind::afterSchool},
      {"day already over", kPlan, 8, 0, PeriodKind::endOfDay},
      {"event slot ends the day", "k1k1k1k1k1k1kmepvvvv", 0, 7, PeriodKind::afterSchool},
  };
  for (const auto& c : cases) {
    Day day(std::string("class-day-run-") + c.name);
    day.Store().CurrentTimeTable = std::string(c.plan);
    day.Store().Prefs().SetInt("ClassOrder", c.classOrder);
    const ClassDayRunResult result = RunClassDay(day.Store(), ShippedCatalogue(), day.Random());
    ASSERT_EQ(result.periods.size(), c.periods) << c.name;
    if (!result.periods.empty()) {
      EXPECT_EQ(result.periods.front().classOrder, c.classOrder) << c.name;
      EXPECT_EQ(result.periods.back().kind, c.last) << c.name;
    }
    // With no talk-event quest in slot 0 the event slot ends the day as an ordinary one.
    EXPECT_EQ(result.end.nextScreen, "1TimeTable") << c.name;
    EXPECT_EQ(day.Store().Prefs().GetInt("ClassOrder", -1), 0) << c.name;
    EXPECT_EQ(day.Store().Prefs().GetInt("PlusOneDay", 0), 1) << c.name;
  }
}

}  // namespace
}  // namespace game
