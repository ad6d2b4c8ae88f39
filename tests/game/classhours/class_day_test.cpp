// The class day's loading from the parameter table: working stress and trust once per visit, and the
// class room's catalogue copy filled where the periods read it.
#include <gtest/gtest.h>

#include "tests/game/classhours/ClassHourTestData.h"

namespace game {
namespace {

using classtest::ClassRoomFixture;

TEST_F(ClassRoomFixture, StressAndTrustAreLoadedOncePerVisit) {
  for (int s = 0; s < kStudentCount; ++s) {
    Set(para::Stress(s), 10 + s);
    Set(para::Trust(s), 60 + s);
  }
  EXPECT_TRUE(day_.LoadStressAndTrust(data_));
  EXPECT_EQ(day_.stressValues, (StudentInts{10, 11, 12, 13}));
  EXPECT_EQ(day_.trustValues, (StudentInts{60, 61, 62, 63}));
  // Later periods carry the working values on; a table change in between is not read again.
  day_.stressValues[1] = 40;
  Set(para::Stress(1), 0);
  EXPECT_FALSE(day_.LoadStressAndTrust(data_));
  EXPECT_EQ(day_.stressValues[1], 40);
}

TEST_F(ClassRoomFixture, CatalogueTakesLevelsAcquisitionsAndInterests) {
  for (int s = 0; s < kStudentCount; ++s) {
    for (int k = 0; k < kSubjectCount; ++k) {
      Set(para::ClassLevel(s, k), 1 + (s + k) % 3);
      Set(para::Acquisition(s, k), 10 * s + k);
      Set(para::Interest(s, k), 50 + 10 * s + k);
    }
  }
  ClassHourDataSetting(catalogue_, data_);
  const ClassCodeItem& maths = catalogue_.ClassList[6];  // 수학 기초
  ASSERT_EQ(maths.ClassCode, "m1");
  const ClassCodeItem& yeseul = catalogue_.ClassList[classpos::kFirstStudent + 1];
  for (int s = 0; s < kStudentCount; ++s) {
    EXPECT_EQ(maths.ParaLevelValue[s], 1 + (s + 1) % 3) << "student " << s;
    EXPECT_EQ(maths.subjectGetValue[s], 10 * s + 1);
    EXPECT_EQ(maths.subjectLikeValue[s], 50 + 10 * s + 1);
    // Student 1's own entry lists her four subjects.
    EXPECT_EQ(yeseul.subjectGetValue[s], 10 + s);
    EXPECT_EQ(yeseul.subjectLikeValue[s], 60 + s);
  }
  // An activity entry's gauge maxima are the activity set-up's, untouched here.
  EXPECT_EQ(catalogue_.ClassList[9].ParaLevelValue,
            classtest::ShippedCatalogue().ClassList[9].ParaLevelValue);
}

}  // namespace
}  // namespace game
