// The student detail panel's values: arrows by the week's change, bar colours at exact fractions of the
// reference (integer comparisons), potential labels and gauges around 100 and 500, trust and stress
// colours, the four status messages with their boundaries, and the whole detail read from a table and
// from a store on disk (weekly changes missing or present).
#include "game/exams/StudentDetail.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "game/content/ParameterLoader.h"
#include "game/core/ParameterTable.h"
#include "game/core/StoredKeys.h"
#include "tests/fixtures/StoreOnDisk.h"

namespace game::detail {
namespace {

// Checks the student detail panel from its rules up to its stored data. The first tests call the
// pure functions with literal values on both sides of each threshold; those after them build gauge
// lines and weekly changes by hand and pass them to StatusMessages. The StudentDetailStore tests
// go through a store on disk, where ReadStudentDetail combines the parameter table with a grade
// record, and the Load functions fall back to a marker when nothing is saved. The shipped
// definitions are loaded once, on first use, and shared by reference.
const ParameterList& ShippedDefinitions() {
  static const ParameterLoadResult loaded =
      LoadParameterList(std::filesystem::path(CHALKBLOOM_SOURCE_DIR) / kParameterFile);
  return loaded.definitions;
}

TEST(StudentDetail, ArrowsFollowTheChange) {
  // Index 2 starts at exactly 20. A fall has no index of its own: -40 gives 1, the same as a rise
  // of 19.
  const int cases[][2] = {{0, 0}, {1, 1}, {19, 1}, {-1, 1}, {-40, 1}, {20, 2}, {75, 2}};
  for (const auto& c : cases) EXPECT_EQ(ArrowIndex(c[0]), c[1]) << c[0];
}

TEST(StudentDetail, SubjectColoursCompareExactFractionsOfTheReference) {
  // On every reference whose tenths are whole, a value of exactly 3/10 is no longer red and exactly 7/10
  // is green; one less stays below. A float product (0.3f × 10 = 3.0000001) gets some of these wrong.
  for (int reference = 10; reference <= 3000; reference += 10) {
    // Multiples of ten keep both divisions exact, so red and green are the true boundaries: a
    // reference of 250 gives 75 and 175.
    const int red = 3 * reference / 10;
    const int green = 7 * reference / 10;
    ASSERT_EQ(SubjectBarColor(red - 1, reference), BarColor::Red) << reference;
    ASSERT_EQ(SubjectBarColor(red, reference), BarColor::Yellow) << reference;
    ASSERT_EQ(SubjectBarColor(green - 1, reference), BarColor::Yellow) << reference;
    ASSERT_EQ(SubjectBarColor(green, reference), BarColor::Green) << reference;
  }
  // References that are not multiples of ten: 3/10 of 7 is 2.1.
  EXPECT_EQ(SubjectBarColor(2, 7), BarColor::Red);
  // With a reference of 7 the boundaries are 2.1 and 4.9, so 3 is the first yellow value and 5 the
  // first green one.
  EXPECT_EQ(SubjectBarColor(3, 7), BarColor::Yellow);
  EXPECT_EQ(SubjectBarColor(4, 7), BarColor::Yellow);
  EXPECT_EQ(SubjectBarColor(5, 7), BarColor::Green);
  EXPECT_EQ(SubjectBarColor(900, 250), BarColor::Green) << "above the reference";
}

// Both gauges change at 30 and 70. Only the meaning of the ends is swapped: low trust is red, low
// stress is green.
TEST(StudentDetail, TrustAndStressColoursAreMirrored) {
  const struct {
    int value;
    BarColor trust, stress;
  } cases[] = {{0, BarColor::Red, BarColor::Green},      {29, BarColor::Red, BarColor::Green},
               {30, BarColor::Yellow, BarColor::Yellow}, {69, BarColor::Yellow, BarColor::Yellow},
               {70, BarColor::Green, BarColor::Red},     {100, BarColor::Green, BarColor::Red}};
  for (const auto& c : cases) {
    EXPECT_EQ(TrustColor(c.value), c.trust) << c.value;
    EXPECT_EQ(StressColor(c.value), c.stress) << c.value;
  }
}

// Below 100 the label is a numbered placeholder, counted from 1 while `which` counts from 0, and
// the real name stays hidden. The maximum steps up as soon as a value reaches it: 100 is measured
// against 500, and 500 against 1000.
TEST(StudentDetail, PotentialsAreNamedOnceDiscovered) {
  const struct {
    int which, value;
    const char* label;
    int maximum;
  } cases[] = {{0, 0, "잠재력1", 100},  {1, 99, "잠재력2", 100}, {0, 100, "리더십", 500},
               {1, 119, "리더십", 500}, {0, 499, "리더십", 500}, {0, 500, "리더십", 1000}};
  for (const auto& c : cases) {
    const GaugeLine line = PotentialLine(c.which, c.value, "리더십");
    EXPECT_EQ(line.label, c.label) << c.value;
    EXPECT_EQ(line.maximum, c.maximum) << c.value;
    EXPECT_EQ(line.value, c.value);
    EXPECT_EQ(line.color, BarColor::Blue);
  }
}

// Builds the flat list of weekly changes, four per student: student 2 owns entries 8 to 11. The
// filler 15 lies between the falling limit (below 10) and the rising limit (above 20), so it names
// no subject.
std::vector<int> Deltas(int student, std::array<int, 4> own) {
  std::vector<int> deltas(16, 15);  // everyone else: no message
  for (int j = 0; j < 4; ++j) deltas[static_cast<size_t>(4 * student + j)] = own[static_cast<size_t>(j)];
  return deltas;
}

TEST(StudentDetail, StatusMessagesListFallingAndRisingSubjects) {
  const std::array<GaugeLine, 2> undiscovered{PotentialLine(0, 5, "a"), PotentialLine(1, 0, "b")};
  const std::array<std::string, 2> names{"리더십", "글솜씨"};
  const struct {
    const char* name;
    std::vector<int> deltas;
    StatusLine fall, rise;
  } cases[] = {
      {"exactly 10 and 20 name nothing", Deltas(2, {10, 20, 10, 20}), {}, {}},
      {"below 10 and above 20",
       Deltas(2, {9, 21, -3, 15}),
       {true, "흥미도 하락과목 : 국어 영어 "},
       {true, "흥미도 상승과목 : 수학 "}},
      {"every subject rising",
       Deltas(2, {30, 21, 22, 99}),
       {},
       {true, "흥미도 상승과목 : 국어 수학 영어 탐구 "}},
      {"no weekly changes yet", {-1}, {}, {}},
      {"another student's changes are not hers", Deltas(1, {0, 0, 50, 50}), {}, {}},
  };
  for (const auto& c : cases) {
    // The list {-1} stands for missing changes and has no entries 8 to 11 for student 2, so it
    // must be recognised before indexing.
    const auto lines = StatusMessages(2, c.deltas, 1, undiscovered, names);
    EXPECT_EQ(lines[0].shown, c.fall.shown) << c.name;
    // A hidden line must also have empty text. In a shown one a space follows each subject, the
    // last included.
    EXPECT_EQ(lines[0].text, c.fall.text) << c.name;
    EXPECT_EQ(lines[1].shown, c.rise.shown) << c.name;
    EXPECT_EQ(lines[1].text, c.rise.text) << c.name;
    EXPECT_FALSE(lines[2].shown) << c.name;
    EXPECT_FALSE(lines[3].shown) << c.name;
  }
}

// A discovery is news only from 101 to 119. Both ends are excluded: 100 already has its name but
// is not announced, and 120 is too far along. Two names are joined without a separator, unlike the
// subject lists.
TEST(StudentDetail, StressAndDiscoveryLines) {
  const std::array<std::string, 2> names{"리더십", "글솜씨"};
  const struct {
    const char* name;
    int stressStatus, potential1, potential2;
    bool stressShown;
    StatusLine discovery;
  } cases[] = {
      {"chronic stress", 0, 5, 0, true, {}},
      {"no chronic stress", 1, 5, 0, false, {}},
      {"exactly 100 is discovered but not just now", 1, 100, 0, false, {}},
      {"101 and 119 are just discovered", 1, 101, 119, false, {true, "잠재력 발견 : 리더십글솜씨"}},
      {"120 is no news", 1, 120, 110, false, {true, "잠재력 발견 : 글솜씨"}},
  };
  for (const auto& c : cases) {
    const std::array<GaugeLine, 2> potentials{PotentialLine(0, c.potential1, names[0]),
                                              PotentialLine(1, c.potential2, names[1])};
    // Changes of 15 keep the subject lines quiet. Stress status 0 is the chronic case that shows
    // the line.
    const auto lines = StatusMessages(0, Deltas(0, {15, 15, 15, 15}), c.stressStatus, potentials, names);
    EXPECT_EQ(lines[2].shown, c.stressShown) << c.name;
    EXPECT_EQ(lines[3].shown, c.discovery.shown) << c.name;
    EXPECT_EQ(lines[3].text, c.discovery.text) << c.name;
  }
}

class StudentDetailStore : public ::testing::Test {
 protected:
  StudentDetailStore() : disk("student-detail", ShippedDefinitions()) {
    Store().StudentParaList = BuildStudentParaList(disk.Definitions());
    // A reference of 200 puts the subject colour boundaries at 60 and 140.
    Store().Dayinfo[day::kReference] = 200;
  }
  DataManager& Store() { return disk.Store(); }
  // Changes only the table in memory; nothing is saved.
  void Set(int index, int value) { Store().StudentParaList[static_cast<size_t>(index)].ParaValue = value; }

  chalkbloom::testing::StoreOnDisk disk;
};

TEST_F(StudentDetailStore, ReadsTheStudentsValuesChangesAndGraph) {
  const int s = 3;
  // One below and exactly on each boundary for the reference of 200.
  const int values[] = {59, 60, 139, 140};
  const int weekStart[] = {59, 40, 139, 100};
  for (int j = 0; j < 4; ++j) {
    Set(para::SubjectValue(s, j), values[j]);
    Set(para::LastWeekValue(s, j), weekStart[j]);
    // Different numbers per subject and per field, so a mixed-up index or field shows in the
    // expectations.
    Set(para::Acquisition(s, j), 50 + j);
    Set(para::Interest(s, j), 70 + j);
  }
  Set(para::Potential1(s), 100);
  Set(para::Potential2(s), 12);
  Set(para::Trust(s), 29);
  Set(para::Stress(s), 70);
  // One non-zero entry among the 44 is enough for the graph to be drawn.
  std::vector<int> record(44, 0);
  record[0] = 4;

  const StudentDetail detail = ReadStudentDetail(Store(), s, record, std::vector<int>{-1}, 1);
  const BarColor colours[] = {BarColor::Red, BarColor::Yellow, BarColor::Yellow, BarColor::Green};
  const int changes[] = {0, 20, 0, 40};
  const int arrows[] = {0, 2, 0, 2};
  for (int j = 0; j < 4; ++j) {
    const SubjectLine& line = detail.subjects[static_cast<size_t>(j)];
    EXPECT_EQ(line.value, values[j]) << j;
    EXPECT_EQ(line.reference, 200) << j;
    EXPECT_EQ(line.acquisition, 50 + j) << j;
    EXPECT_EQ(line.interest, 70 + j) << j;
    EXPECT_EQ(line.change, changes[j]) << j;
    EXPECT_EQ(line.arrow, arrows[j]) << j;
    EXPECT_EQ(line.color, colours[j]) << j;
  }
  // The potential of 100 counts as discovered, so its label comes from the definitions; the other,
  // at 12, keeps its placeholder.
  EXPECT_EQ(detail.potentials[0].label, disk.Definitions().Parameterlist[para::Potential1(s)].paraname);
  EXPECT_EQ(detail.potentials[0].maximum, 500);
  EXPECT_EQ(detail.potentials[1].label, "잠재력2");
  EXPECT_EQ(detail.trust.label, "신뢰도");
  EXPECT_EQ(detail.trust.color, BarColor::Red);
  EXPECT_EQ(detail.stress.label, "스트레스");
  EXPECT_EQ(detail.stress.color, BarColor::Red);
  EXPECT_TRUE(detail.drawGraph);
  EXPECT_FALSE(ReadStudentDetail(Store(), s, std::vector<int>(44, 0), std::vector<int>{-1}, 1).drawGraph)
      << "a record of all zeros draws no graph";
}

TEST_F(StudentDetailStore, LoadsTheWeeklyChangesOrMarksThemMissing) {
  EXPECT_EQ(LoadWeeklyDelta(Store()), std::vector<int>{-1});
  std::vector<int> deltas(16);
  // The values run from -10 to 35 without repeats, so a lost sign or a changed order would be
  // noticed.
  for (int i = 0; i < 16; ++i) deltas[static_cast<size_t>(i)] = i * 3 - 10;
  Store().Saves().Save(keys::WeeklyDelta.Tag(), deltas, Store().litesettings);
  // Reopening before the read makes the values come back from what was saved. Store() is asked
  // again afterwards, so no reference is held across the reopening.
  disk.Reopen();
  EXPECT_EQ(LoadWeeklyDelta(Store()), deltas);

  EXPECT_EQ(LoadGradeRecord(Store(), 2), std::vector<int>(44, 0)) << "a missing record reads as no exam";
  // Grade records are saved per student, with the number at the end of the key, and under
  // settingpre, while the weekly changes use litesettings.
  Store().Saves().Save("GradeReport2", std::vector<int>(44, 6), Store().settingpre);
  EXPECT_EQ(LoadGradeRecord(Store(), 2), std::vector<int>(44, 6));

  EXPECT_EQ(LoadStressStatus(Store(), 1), 0) << "a missing key reads as chronic";
  // The stress status is kept in the preferences, not in the saves, and its key also ends in the
  // student's number.
  Store().Prefs().SetInt("Stress1", 1);
  EXPECT_EQ(LoadStressStatus(Store(), 1), 1);
}

}  // namespace
}  // namespace game::detail
