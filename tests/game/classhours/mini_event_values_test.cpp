// The value operations the pre-class mini events use: each changes exactly the entries it names, through
// the table's clamped change; the subject raise reaches the subject it is asked for (a 수학 event raises
// 수학, never 영어); a trust change is written to the save file at once.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "game/classhours/ClassEffects.h"
#include "game/core/DataManager.h"
#include "tests/fixtures/StoreOnDisk.h"

namespace game {
namespace {

// A table whose kinds are those the index map gives (stress entries clamp at 0, interests and trust at
// 0–100, subject values and potentials unbounded), every value 50.
GameData Table() {
  GameData data;
  for (int index = 0; index < kParameterCount; ++index) {
    // Each index is compared with what the index map returns, so the table follows the map without
    // repeating its numbers here. An index that matches no test below keeps noLimit, and
    // acquisition entries share the hundred kind with interests.
    ParaType kind = ParaType::noLimit;
    for (int s = 0; s < kStudentCount; ++s) {
      if (index == para::Stress(s)) kind = ParaType::stress;
      if (index == para::Trust(s)) kind = ParaType::hundred;
      for (int k = 0; k < kSubjectCount; ++k) {
        if (index == para::Interest(s, k) || index == para::Acquisition(s, k)) kind = ParaType::hundred;
      }
    }
    // Entries are appended in index order, so a position in the list equals its parameter index;
    // the para:: lookups rely on that.
    data.StudentParaList.push_back({"tag" + std::to_string(index), "항목", 50, kind});
  }
  return data;
}

struct OperationCase {
  std::string name;
  // Holds a plain function or a lambda that fixes the extra arguments, so operations with
  // different parameter lists fit one row type.
  std::function<void(GameData&)> operation;
  std::map<int, int> changed;  // entry → value after; every other entry keeps 50
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const OperationCase& row, std::ostream* out) { *out << row.name; }

class MiniEventValues : public ::testing::TestWithParam<OperationCase> {};

TEST_P(MiniEventValues, ChangeExactlyTheirEntries) {
  const OperationCase& c = GetParam();
  GameData data = Table();
  // Two entries start away from 50 so that clamping shows: interest 99 plus 3 would be 102 and
  // must stop at 100, while 99 minus 3 gives a plain 96. The expectations in the loop below must
  // repeat both starting values.
  data.StudentParaList[para::Stress(2)].ParaValue = 30;
  data.StudentParaList[para::Interest(1, 3)].ParaValue = 99;
  c.operation(data);
  // The whole table is walked, not just the named entries, so a write to a wrong student or
  // subject fails too.
  for (int index = 0; index < kParameterCount; ++index) {
    int expected = 50;
    if (index == para::Stress(2)) expected = 30;
    if (index == para::Interest(1, 3)) expected = 99;
    // Looked up last so that a row's own value wins over the two special starts, as with the 96 in
    // OneStudentsInterests.
    if (const auto it = c.changed.find(index); it != c.changed.end()) expected = it->second;
    EXPECT_EQ(data.Para(index), expected) << "entry " << index;
  }
}

// The index function maps a student to her entry; it must give a different entry per student, or
// the map would merge them.
std::map<int, int> ForEveryStudent(const std::function<int(int)>& index, int value) {
  std::map<int, int> changed;
  for (int s = 0; s < kStudentCount; ++s) changed[index(s)] = value;
  return changed;
}

// The expected 60 is the starting 50 plus a raise of 10, for all four students in subject k alone.
std::map<int, int> SubjectRaised(int k) {
  return ForEveryStudent([k](int s) { return para::SubjectValue(s, k); }, 60);
}

// The last argument turns each row's name into the test's suffix, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Operations, MiniEventValues,
    ::testing::Values(
        OperationCase{
            "ReduceStressStopsAtZero",
            ReduceStressValues,
            {{para::Stress(0), 0}, {para::Stress(1), 0}, {para::Stress(2), 0}, {para::Stress(3), 0}}},
        OperationCase{"ReduceOneStudentsStress",
                      [](GameData& d) { ReduceStressTargetValue(d, 3, -5); },
                      {{para::Stress(3), 45}}},
        OperationCase{"ReduceStressOfNoStudent", [](GameData& d) { ReduceStressTargetValue(d, 4, -5); }, {}},
        OperationCase{"EveryInterestPlusThree", [](GameData& d) { IncreaseLikeValues(d); },
                      [] {
                        std::map<int, int> changed;
                        for (int s = 0; s < kStudentCount; ++s)
                          for (int k = 0; k < kSubjectCount; ++k) changed[para::Interest(s, k)] = 53;
                        // Must come after the loop, which would otherwise overwrite it with 53.
                        changed[para::Interest(1, 3)] = 100;  // clamped at 100
                        return changed;
                      }()},
        OperationCase{"OneStudentsInterests",
                      [](GameData& d) { IncreaseLikeValues(d, 1, -3); },
                      {{para::Interest(1, 0), 47},
                       {para::Interest(1, 1), 47},
                       {para::Interest(1, 2), 47},
                       {para::Interest(1, 3), 96}}},
        OperationCase{"InterestsOfNoStudent", [](GameData& d) { IncreaseLikeValues(d, -1, 5); }, {}},
        OperationCase{"BothPotentials",
                      [](GameData& d) { IncreasePotentValues(d, 2); },
                      {{para::Potential1(2), 65}, {para::Potential2(2), 65}}},
        OperationCase{"Subject0Korean", [](GameData& d) { IncreaseSubjectValue(d, 0); }, SubjectRaised(0)},
        OperationCase{"Subject1Maths", [](GameData& d) { IncreaseSubjectValue(d, 1); }, SubjectRaised(1)},
        OperationCase{"Subject2English", [](GameData& d) { IncreaseSubjectValue(d, 2); }, SubjectRaised(2)},
        OperationCase{"Subject3Inquiry", [](GameData& d) { IncreaseSubjectValue(d, 3); }, SubjectRaised(3)},
        OperationCase{"Subject4Nothing", [](GameData& d) { IncreaseSubjectValue(d, 4); }, {}},
        OperationCase{"SubjectMinus1Nothing", [](GameData& d) { IncreaseSubjectValue(d, -1); }, {}}),
    [](const auto& info) { return info.param.name; });

class TrustChange : public ::testing::Test {
 protected:
  // Fills the table in memory only; nothing is saved here, which the missing-key check in the last
  // test depends on.
  TrustChange() { store_->StudentParaList = Table().StudentParaList; }

  chalkbloom::testing::StoreOnDisk disk_{"chalkbloom-trust"};
  // Points into disk_, so it has to be declared after it: members are initialised in declaration
  // order.
  DataManager* store_ = &disk_.Store();
};

TEST_F(TrustChange, RaisesOneStudentsTrustAndSavesTheTable) {
  IncreaseTrustValues(*store_, 1, 60);
  EXPECT_EQ(store_->Para(para::Trust(1)), 100) << "trust is clamped at 100";
  EXPECT_EQ(store_->Para(para::Trust(0)), 50);
  // Read back under the same settingpre prefix and compared as a whole table, so the save must
  // hold every entry and not just the changed trust.
  const auto saved = disk_.Saves().Load<std::vector<ParaItems>>("StudentList", store_->settingpre);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(*saved, store_->StudentParaList);
}

TEST_F(TrustChange, NoStudentChangesAndSavesNothing) {
  // Students run from 0 to 3, so 4 is the first index past the end.
  IncreaseTrustValues(*store_, 4, 3);
  EXPECT_EQ(store_->StudentParaList, Table().StudentParaList);
  // An absent key proves that no save took place; comparing values alone could not tell that from
  // saving an unchanged table.
  EXPECT_FALSE(disk_.Saves().KeyExists("StudentList", store_->settingpre));
}

}  // namespace
}  // namespace game
