// The parameter table's rules: the clamping kind an authored maxValueType gives, the clamped change of
// an entry, items against the storage capacity, last week's copy of the subject values and the class
// levels from acquisition, with indexes and authored tables that do not fit.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/GameData.h"

namespace game {
namespace {

// Catches the engine log for the length of a test, so a test can see that a bad index was reported.
class LogCapture {
 public:
  // The sink is installed while previous_ is being initialised. Members are built in declaration
  // order and lines comes first, so the vector already exists when a log line can arrive. Swapping
  // the two declarations would let the lambda write into a vector that is not built yet.
  LogCapture()
      : previous_(engine::SetLogSink(
            [this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); })) {}
  // The installed lambda points at this object, so the old sink has to be back before lines is
  // destroyed. A destructor body runs before the members go, which gives that order.
  ~LogCapture() { engine::SetLogSink(previous_); }
  std::vector<std::string> lines;

 private:
  engine::LogSink previous_;
};

// A full table whose every value is its own index (so a stray write shows), all of one kind.
GameData TableOf(ParaType kind, int size = kParameterCount) {
  GameData data;
  for (int index = 0; index < size; ++index) data.StudentParaList.push_back({"tag", "이름", index, kind});
  return data;
}

// Copies ParaValue alone. Comparing two of these lists shows a write to a wrong entry, but a
// changed tag or kind would go unnoticed.
std::vector<int> Values(const GameData& data) {
  std::vector<int> values;
  for (const ParaItems& entry : data.StudentParaList) values.push_back(entry.ParaValue);
  return values;
}

struct KindCase {
  std::string name;
  int maxValueType;
  ParaType kind;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name when a
// case fails. Without it the struct would be printed as raw bytes.
void PrintTo(const KindCase& row, std::ostream* out) { *out << row.name; }

class ParaTypeFromMaxValueTypeTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(ParaTypeFromMaxValueTypeTest, GivesTheKind) {
  EXPECT_EQ(ParaTypeFromMaxValueType(GetParam().maxValueType), GetParam().kind);
}

// The numbers 1 to 4 each pick a kind. 0, 5 and -1 probe both sides of that range and give
// hundred, so an unknown authored number ends with the 0 to 100 clamp instead of an error.
INSTANTIATE_TEST_SUITE_P(Kinds, ParaTypeFromMaxValueTypeTest,
                         ::testing::Values(KindCase{"One_Stress", 1, ParaType::stress},
                                           KindCase{"Two_NoLimit", 2, ParaType::noLimit},
                                           KindCase{"Three_ThreeStep", 3, ParaType::threestep},
                                           KindCase{"Four_Special", 4, ParaType::special},
                                           KindCase{"Zero_Hundred", 0, ParaType::hundred},
                                           KindCase{"Five_Hundred", 5, ParaType::hundred},
                                           KindCase{"Negative_Hundred", -1, ParaType::hundred}),
                         [](const auto& info) { return info.param.name; });

struct ChangeCase {
  std::string name;
  ParaType kind;
  int start;
  int delta;
  int expected;
};

void PrintTo(const ChangeCase& row, std::ostream* out) { *out << row.name; }

class ParaChangeTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ParaChangeTest, ClampsByKind) {
  const ChangeCase& c = GetParam();
  GameData data = TableOf(c.kind);
  // Every row uses this one entry, whatever kind it tests, because the clamp has to follow the
  // kind stored in the entry and not its index. That is why this entry may reach 503 in one row
  // and stop at 100 in another.
  const int index = para::Stress(2);
  data.StudentParaList[index].ParaValue = c.start;
  // Taken after the start value is set, so the expectation differs from the table in one element
  // and any second write fails the comparison.
  std::vector<int> expected = Values(data);
  expected[index] = c.expected;

  data.afterParaValuecheckAndChange(index, c.delta);

  EXPECT_EQ(Values(data), expected);  // the entry changed, and nothing else
}

// The sum is clamped, not the delta: 3 - 10 = -7 becomes 0 for stress, 98 + 5 = 103 becomes 100
// for hundred, and -1 + 0 is lifted to 0 although nothing was added. Special keeps 5 - 10 = -5. In
// the last two rows the plain int sum would overflow, which is undefined behaviour in C++, so the
// result has to stop at INT_MAX or INT_MIN.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ParaChangeTest,
    ::testing::Values(ChangeCase{"StressStopsAtZero", ParaType::stress, 3, -10, 0},
                      ChangeCase{"StressHasNoCap", ParaType::stress, 3, 500, 503},
                      ChangeCase{"HundredStopsAtHundred", ParaType::hundred, 98, 5, 100},
                      ChangeCase{"HundredStopsAtZero", ParaType::hundred, 2, -5, 0},
                      ChangeCase{"HundredInside", ParaType::hundred, 40, 60, 100},
                      ChangeCase{"HundredBelowZeroRisesBack", ParaType::hundred, -1, 0, 0},
                      ChangeCase{"NoLimitHasNoCap", ParaType::noLimit, 350, 60, 410},
                      ChangeCase{"SpecialGoesNegative", ParaType::special, 5, -10, -5},
                      ChangeCase{"ThreeStepHasNoCap", ParaType::threestep, 3, 1, 4},
                      ChangeCase{"HugeValueDoesNotWrap", ParaType::noLimit, INT_MAX - 1, 5, INT_MAX},
                      ChangeCase{"HugeNegativeDoesNotWrap", ParaType::special, INT_MIN + 1, -5, INT_MIN}),
    [](const auto& info) { return info.param.name; });

// The indexes are one before the table, the first one past its end and one far beyond it. Both
// changing methods get each index, so neither can rely on the other's bounds check.
TEST(ParaChangeGuards, IndexOutsideTheTableChangesNothingAndIsLogged) {
  for (const int index : {-1, kParameterCount, 1000}) {
    GameData data = TableOf(ParaType::noLimit);
    const std::vector<int> before = Values(data);
    // Created after the table is built and just before the two calls, so the count below holds
    // only what these calls report.
    LogCapture log;
    data.afterParaValuecheckAndChange(index, 5);
    data.IncreaseItemsOne(index);
    EXPECT_EQ(Values(data), before) << index;
    // One line for each call. The check is an ASSERT because the next line reads lines[0], which
    // must exist.
    ASSERT_EQ(log.lines.size(), 2u) << index;
    EXPECT_NE(log.lines[0].find(std::to_string(index)), std::string::npos) << log.lines[0];
  }
}

struct ItemCase {
  std::string name;
  int count;
  int capacity;
  int expected;
};

void PrintTo(const ItemCase& row, std::ostream* out) { *out << row.name; }

class IncreaseItemsOneTest : public ::testing::TestWithParam<ItemCase> {};

TEST_P(IncreaseItemsOneTest, AddsOneUpToTheCapacity) {
  const ItemCase& c = GetParam();
  // Each item entry gets a fresh table, so a count left by the previous item cannot hide a write
  // to the wrong one.
  for (int item = para::kFirstItem; item <= para::kLastItem; ++item) {
    GameData data = TableOf(ParaType::noLimit);
    data.StudentParaList[item].ParaValue = c.count;
    data.StudentParaList[para::kItemCapacity].ParaValue = c.capacity;
    std::vector<int> expected = Values(data);
    expected[item] = c.expected;

    data.IncreaseItemsOne(item);

    EXPECT_EQ(Values(data), expected) << "item " << item;
  }
}

// The new count is the smaller of count + 1 and the capacity. 4 of 5 becomes 5 and 5 of 5 stays. 8
// of 5 drops to 5, so a stock above the capacity is cut down and not merely kept from growing.
// With capacity 0 nothing can be added.
INSTANTIATE_TEST_SUITE_P(Capacity, IncreaseItemsOneTest,
                         ::testing::Values(ItemCase{"BelowCapacity", 3, 5, 4},
                                           ItemCase{"OneBelowCapacity", 4, 5, 5},
                                           ItemCase{"AtCapacity", 5, 5, 5},
                                           ItemCase{"AboveCapacity", 8, 5, 5},
                                           ItemCase{"NoCapacity", 0, 0, 0}),
                         [](const auto& info) { return info.param.name; });

// A table of kItemCapacity entries ends just before the capacity entry. Without a capacity to
// compare with, the item must not be raised, and the refusal is logged once.
TEST(IncreaseItemsOneGuards, TableWithoutTheCapacityEntryChangesNothing) {
  GameData data = TableOf(ParaType::noLimit, para::kItemCapacity);
  const std::vector<int> before = Values(data);
  LogCapture log;
  data.IncreaseItemsOne(para::kFirstItem);
  EXPECT_EQ(Values(data), before);
  EXPECT_EQ(log.lines.size(), 1u);
}

// Each source value names its student and subject, for example 1021 for student 2 and subject 1,
// so swapped pairs show up. The values start at 1000, above the indexes that fill the other
// entries.
TEST(PrevoiusRegularValue, CopiesTheSixteenSubjectValuesAndNothingElse) {
  GameData data = TableOf(ParaType::noLimit);
  for (int s = 0; s < kStudentCount; ++s)
    for (int k = 0; k < kSubjectCount; ++k)
      data.StudentParaList[para::SubjectValue(s, k)].ParaValue = 1000 + 10 * s + k;
  std::vector<int> expected = Values(data);
  for (int s = 0; s < kStudentCount; ++s)
    for (int k = 0; k < kSubjectCount; ++k) expected[para::LastWeekValue(s, k)] = 1000 + 10 * s + k;

  data.PrevoiusRegularValue();

  EXPECT_EQ(Values(data), expected);
}

struct LevelCase {
  std::string name;
  int acquisition;
  int level;
};

void PrintTo(const LevelCase& row, std::ostream* out) { *out << row.name; }

class LevelTest : public ::testing::TestWithParam<LevelCase> {};

// justlevelcalculate reads the live acquisition; GetLevelValueCalculate first takes it from the
// authored table of the current quarter. Both must give the same level for the same acquisition.
TEST_P(LevelTest, JustLevelCalculateUsesTheLiveAcquisition) {
  GameData data = TableOf(ParaType::hundred);
  // All the acquisition entries get the same number, so one expected level fits every level entry.
  // The snapshot below is taken after this, which also proves that the acquisitions themselves are
  // left as they were.
  for (const int q : GameData::queatervalueindex) data.StudentParaList[q].ParaValue = GetParam().acquisition;
  std::vector<int> expected = Values(data);
  for (const int level : GameData::getleveindex) expected[level] = GetParam().level;

  data.justlevelcalculate();

  EXPECT_EQ(Values(data), expected);
}

TEST_P(LevelTest, GetLevelValueCalculateTakesTheQuarterFromTheAuthoredTable) {
  constexpr int kQuarter = 7;
  ParameterList definitions;
  definitions.Parameterlist.resize(kParameterCount);
  for (const int q : GameData::queatervalueindex) {
    // Every other quarter holds a value that would give another level, so reading the wrong element shows.
    definitions.Parameterlist[q].FixedValue.assign(11, GetParam().level == 1 ? 90 : 0);
    definitions.Parameterlist[q].FixedValue[kQuarter] = GetParam().acquisition;
  }
  GameData data = TableOf(ParaType::hundred);
  // The table keeps a pointer to definitions. That local is declared first and so outlives data.
  data.StudentsParaAsset = &definitions;
  data.Dayinfo = {2, kQuarter, 5, 1, 3, 400};
  std::vector<int> expected = Values(data);
  // The method writes the authored number into the live acquisition entries too. They held their
  // own index before, so a load that is skipped fails here even where the level happens to agree.
  for (const int q : GameData::queatervalueindex) expected[q] = GetParam().acquisition;
  for (const int level : GameData::getleveindex) expected[level] = GetParam().level;

  data.GetLevelValueCalculate();

  EXPECT_EQ(Values(data), expected);
}

// The rows sit on both sides of each border: 0 to 30 gives level 1, 31 to 70 level 2 and 71 to 100
// level 3.
INSTANTIATE_TEST_SUITE_P(Thresholds, LevelTest,
                         ::testing::Values(LevelCase{"Zero", 0, 1}, LevelCase{"Thirty", 30, 1},
                                           LevelCase{"ThirtyOne", 31, 2}, LevelCase{"Seventy", 70, 2},
                                           LevelCase{"SeventyOne", 71, 3}, LevelCase{"Hundred", 100, 3}),
                         [](const auto& info) { return info.param.name; });

// An authored table that does not reach the quarter (or a calendar record too short to name one) leaves
// the acquisition as it is and still computes the level from it, instead of reading past an array.
TEST(GetLevelValueCalculateGuards, UnusableAuthoredTablesKeepTheAcquisition) {
  struct Case {
    std::string name;
    int definitions;
    int tableLength;
    std::vector<int> dayinfo;
    bool withAsset;
  };
  // Length 4 with quarter 4 is the first element past the end, since 0 to 3 are valid. A record of
  // {1} has no second element to read a quarter from. With 20 definitions some acquisition entries
  // can still be read and others cannot, so loaded and kept values meet in one run.
  const std::vector<Case> cases = {
      {"TableShorterThanTheQuarter", kParameterCount, 4, {1, 4, 0, 0, 0, 100}, true},
      {"NegativeQuarter", kParameterCount, 11, {1, -1, 0, 0, 0, 100}, true},
      {"DayinfoWithoutQuarter", kParameterCount, 11, {1}, true},
      {"TooFewDefinitions", 20, 11, {1, 2, 0, 0, 0, 100}, true},
      {"NoDefinitions", 0, 0, {1, 2, 0, 0, 0, 100}, false},
  };
  for (const Case& c : cases) {
    ParameterList definitions;
    definitions.Parameterlist.resize(static_cast<size_t>(c.definitions));
    for (Parameter& definition : definitions.Parameterlist) definition.FixedValue.assign(c.tableLength, 99);
    GameData data = TableOf(ParaType::hundred);
    data.StudentsParaAsset = c.withAsset ? &definitions : nullptr;
    data.Dayinfo = c.dayinfo;
    // 50 gives level 2 and the authored 99 gives level 3, so each level entry tells which of the
    // two numbers it was computed from.
    for (const int q : GameData::queatervalueindex) data.StudentParaList[q].ParaValue = 50;
    std::vector<int> expected = Values(data);
    int loaded = 0;
    for (size_t i = 0; i < GameData::queatervalueindex.size(); ++i) {
      const int q = GameData::queatervalueindex[i];
      // This repeats the conditions for a usable table. The size of dayinfo is tested before
      // element 1 is read, because one row has a single element.
      const bool readable =
          q < c.definitions && c.dayinfo.size() > 1 && c.dayinfo[1] >= 0 && c.dayinfo[1] < c.tableLength;
      if (readable) {
        expected[q] = 99;
        ++loaded;
      }
      // The two index arrays run in parallel: position i of getleveindex is the level computed
      // from the acquisition at position i of queatervalueindex.
      expected[GameData::getleveindex[i]] = readable ? 3 : 2;
    }
    LogCapture log;

    data.GetLevelValueCalculate();

    EXPECT_EQ(Values(data), expected) << c.name;
    // Each acquisition that could not be read is logged once, so a fully unusable table gives 16
    // lines and a partly usable one fewer.
    EXPECT_EQ(log.lines.size(), 16u - loaded) << c.name;
  }
}

// 70 entries end at index 69, right after the first student's levels. Those four are still
// computed, while the later levels and the whole copy of last week's values fall outside and must
// be dropped without a write.
TEST(LevelGuards, ShortTableIsLeftAloneBeyondItsEnd) {
  GameData data = TableOf(ParaType::hundred, 70);
  std::vector<int> expected = Values(data);
  // Levels 66–69 belong to student 0, whose acquisition entries 1, 4, 7, 10 hold their own index.
  for (int k = 0; k < kSubjectCount; ++k) expected[para::ClassLevel(0, k)] = 1;
  LogCapture log;

  data.justlevelcalculate();
  data.PrevoiusRegularValue();

  EXPECT_EQ(Values(data), expected);
  EXPECT_FALSE(log.lines.empty());
}

}  // namespace
}  // namespace game
