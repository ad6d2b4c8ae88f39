// The exam forecast: the score of a subject value against the reference value, the fixed grade
// boundaries with a score on a boundary taking the better grade, the average in tenths and its text, and
// the forecast of one student read from the right entries of the table.
#include "game/exams/ExamForecast.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace game::forecast {
namespace {

TEST(ExamForecast, ScoresAreValuePercentOfTheReferenceUncapped) {
  const struct {
    int value, reference, score;
  } cases[] = {
      {70, 70, 100},
      {69, 70, 98},
      {0, 70, 0},
      {140, 70, 200},  // above the reference: not capped
      {-35, 70, -50},
      {1, 3, 33},
      {500, 0, 0},
      {500, -10, 0},  // no reference to measure by
      {std::numeric_limits<int>::max(), 1, std::numeric_limits<int>::max()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ForecastScore(c.value, c.reference), c.score) << c.value << " / " << c.reference;
  }
}

TEST(ExamForecast, GradesFollowTheFixedBoundaries) {
  // Each boundary and the score just below it: a score on the boundary gets the better grade.
  const int boundaries[] = {94, 89, 79, 68, 57, 46, 35, 23};
  for (int g = 0; g < 8; ++g) {
    EXPECT_EQ(ForecastGrade(boundaries[g]), g + 1) << boundaries[g];
    EXPECT_EQ(ForecastGrade(boundaries[g] - 1), g + 2) << boundaries[g] - 1;
  }
  EXPECT_EQ(ForecastGrade(250), 1);
  EXPECT_EQ(ForecastGrade(0), 9);
  EXPECT_EQ(ForecastGrade(-40), 9);
}

TEST(ExamForecast, AverageIsInTenthsTruncated) {
  const struct {
    SubjectGrades grades;
    int tenths;
    const char* text;
  } cases[] = {
      {{1, 1, 1, 1}, 10, "1.0 등급"}, {{1, 2, 3, 4}, 25, "2.5 등급"},
      {{2, 2, 2, 3}, 22, "2.2 등급"},  // 9 × 10 / 4
      {{9, 9, 9, 9}, 90, "9.0 등급"}, {{3, 3, 3, 4}, 32, "3.2 등급"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AverageGradeTenths(c.grades), c.tenths) << c.text;
    EXPECT_EQ(AverageGradeText(AverageGradeTenths(c.grades)), c.text);
  }
  EXPECT_EQ(GradeText(3), "3 등급");
}

TEST(ExamForecast, StudentForecastReadsHerOwnSubjectValues) {
  GameData data;
  for (int index = 0; index < kParameterCount; ++index)
    data.StudentParaList.push_back({"tag", "항목", 0, ParaType::noLimit});
  data.Dayinfo = {2, 5, 2, 1, 3, 200};
  // Student 2's block: 국어 190 (95), 수학 178 (89), 영어 100 (50), 탐구 20 (10); her acquisitions and the
  // next student's 국어 are set high to catch a wrong offset.
  const int values[] = {190, 178, 100, 20};
  for (int k = 0; k < kSubjectCount; ++k) {
    data.StudentParaList[para::SubjectValue(2, k)].ParaValue = values[k];
    data.StudentParaList[para::Acquisition(2, k)].ParaValue = 1000;
  }
  data.StudentParaList[para::SubjectValue(3, 0)].ParaValue = 1000;
  const StudentForecast forecast = ForecastStudent(data, 2);
  EXPECT_EQ(forecast.grades, (SubjectGrades{1, 2, 6, 9}));
  EXPECT_EQ(forecast.averageTenths, 45);
  EXPECT_EQ(ForecastStudent(data, 0).grades, (SubjectGrades{9, 9, 9, 9}));
}

}  // namespace
}  // namespace game::forecast
