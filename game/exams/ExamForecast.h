// The exam forecast of the home screen: the grade each student would get in each subject on a fixed
// scale, from her subject value measured against the quarter's reference value (Dayinfo[5]), and her
// average grade. Unlike a real exam there is no drawn difficulty: the grade boundaries are fixed. Pure
// rules over values handed in; the home screen spends the teacher point (or the rewarded video) and
// shows the texts, and the whole-run simulation grades its students with the same rule.
#pragma once

#include <array>
#include <string>

#include "game/core/GameData.h"

namespace game::forecast {

// The score a grade needs, best grade first: grade 1 from 94, grade 2 from 89, … grade 8 from 23; a
// score below all of them is grade 9. A score exactly on a boundary gets the better grade.
inline constexpr std::array<int, 8> kGradeBoundaries{94, 89, 79, 68, 57, 46, 35, 23};
inline constexpr int kWorstGrade = 9;

using SubjectGrades = std::array<int, kSubjectCount>;

// value × 100 / reference, truncated towards zero and not capped, so a value above the reference
// still scores above 100. A reference of 0 or less cannot measure anything: it scores 0 (logged).
int ForecastScore(int value, int reference);
// The grade 1–9 of a score.
int ForecastGrade(int score);
// (sum of the four grades × 10) / 4: the average in tenths of a grade (25 stands for 2.5).
int AverageGradeTenths(const SubjectGrades& grades);

// "{0} 등급" with the grade.
std::string GradeText(int grade);
// "{0}.{1} 등급" with the two digits of the average in tenths ("2.5 등급").
std::string AverageGradeText(int tenths);

struct StudentForecast {
  SubjectGrades grades{};
  int averageTenths = 0;
};

// The forecast of student s: her four subject values (16·s + 3·k) against Dayinfo[5].
StudentForecast ForecastStudent(const GameData& data, int student);

}  // namespace game::forecast
