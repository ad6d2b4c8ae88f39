/*
 * Turns a subject value into a percentage of a reference, the percentage into a grade on a fixed
 * descending scale, and four grades into an average in tenths. ForecastStudent chains these steps
 * for one student, reading values and reference from the game data; the text functions only format
 * a finished grade or average.
 */
#include "game/exams/ExamForecast.h"

#include <cstdint>
#include <limits>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace game::forecast {

int ForecastScore(int value, int reference) {
  if (reference <= 0) {
    engine::LogError(engine::Format("exam forecast: reference value {0} cannot grade; scored 0", reference));
    return 0;
  }
  // The product is taken in 64 bits: a subject value has no upper bound, and a score above the int
  // range is still grade 1.
  const int64_t score = static_cast<int64_t>(value) * 100 / reference;
  if (score > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (score < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(score);
}

int ForecastGrade(int score) {
  // The scan relies on the boundaries descending, so the first one met gives the best grade: 90
  // misses 94, meets 89 and returns 2.
  for (size_t k = 0; k < kGradeBoundaries.size(); ++k) {
    if (score >= kGradeBoundaries[k]) return static_cast<int>(k) + 1;
  }
  return kWorstGrade;
}

int AverageGradeTenths(const SubjectGrades& grades) {
  int sum = 0;
  for (int grade : grades) sum += grade;
  // Multiplying before dividing keeps one decimal: grades 1, 2, 2, 2 give 70 / 4 = 17, shown as
  // 1.7.
  return sum * 10 / kSubjectCount;
}

std::string GradeText(int grade) { return engine::Format("{0} 등급", grade); }

std::string AverageGradeText(int tenths) { return engine::Format("{0}.{1} 등급", tenths / 10, tenths % 10); }

StudentForecast ForecastStudent(const GameData& data, int student) {
  StudentForecast forecast;
  // With too short a Dayinfo the reference is 0, so each subject scores 0 and gets grade 9.
  const int reference =
      data.Dayinfo.size() > static_cast<size_t>(day::kReference) ? data.Dayinfo[day::kReference] : 0;
  for (int k = 0; k < kSubjectCount; ++k) {
    const int index = para::SubjectValue(student, k);
    const int value = data.HasEntry(index, "exam forecast") ? data.Para(index) : 0;
    forecast.grades[static_cast<size_t>(k)] = ForecastGrade(ForecastScore(value, reference));
  }
  forecast.averageTenths = AverageGradeTenths(forecast.grades);
  return forecast;
}

}  // namespace game::forecast
