// The rules of an exam day in the exam hall "1Exam": the grade boundaries of a drawn difficulty, the
// scores and grades of the four students and of the class, the five grade records "GradeReport{n}" (44
// slots, 4 × quarter + subject; n 0–3 the students, 4 the class), the exam's step dispatcher and its
// resumption from "ClassOrder", the grade-quest verdicts, the texts the hall shows and what leaving the
// hall writes. Plain rules over the game-data store; the exam hall (screens/ExamManager.h) runs their
// timing and shows what they return.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "game/core/DataManager.h"
#include "game/core/GameData.h"
#include "game/exams/ExamContent.h"

namespace game::exam {

inline constexpr int kClassReport = 4;
static_assert(kGradeReportLength == kSubjectCount * kQuarterCount);
inline constexpr int kWorstGrade = 9;
// "ClassOrder" during an exam: the next subject 0–3, 4 all subjects done, 5 the report confirmed.
inline constexpr int kResultsOrder = 4;
inline constexpr int kConfirmedOrder = 5;
inline constexpr int kFullScore = 100;
// The exam week's calendar moves on by a whole school week when the hall is left.
inline constexpr int kDaysOfTheExamWeek = 5;

using GradeBoundaries = std::array<int, kBoundaryCount>;
using SubjectInts = std::array<int, kSubjectCount>;
// [subject i][student s]: the parameter entry of student s's value in exam subject i.
using RelatedParaIndexes = std::array<std::array<int, kStudentCount>, kSubjectCount>;

// Boundary k of difficulty d (0–2): mean ± ZRefValues[k] × spread (+ for k = 0–3, − for 4–7) plus
// ModifiyFactor[k], in single precision, truncated towards zero. A difficulty outside 0–2 is read as 1
// (logged).
GradeBoundaries DetermineExamLevelOfDifficulty(const ExamConstants& constants, int difficulty);
// The drawn difficulty, 0–2.
int DrawDifficulty(engine::Random& random);
// 1 + the first k with score ≥ boundary[k]; 9 below all eight. A score on a boundary gets the better grade.
int DeterminStudentGrade(int score, const GradeBoundaries& boundaries);
// value × 100 / reference (truncated), kept within 0-100. A reference of 0 or less measures nothing: 0
// (logged).
int ConvertedScore(int value, int reference);

// "{1} {0}": the subject name, a space, the difficulty word.
std::string ExamMessage(std::string_view subjectName, std::string_view difficultyWord);
// "평균 {0}.{1}등급" with the two digits of ten times the average grade (37 → "평균 3.7등급").
std::string AverageText(int tenths);
// "제 {0} 회 수학능력시험을 시작하시겠습니까?" with the play count.
std::string FinalExamQuestion(int playCount);
// Student s's farewell line with every "P" replaced by the player's name.
std::string FarewellLine(const ExamContent& content, int student, std::string_view playerName);
// The gauge colour of a subject value on the farewell panel: green above 0.7 of the reference, red below
// 0.3, yellow otherwise (the store's colour list).
engine::Color FarewellGaugeColor(const ParaColorList& colors, int value, int reference);

// One report row: the exam's scores, this quarter's grades (0 while not yet examined) and the whole grade
// record of the game.
struct GradeReport {
  SubjectInts ConvertedSubjectValue{};
  SubjectInts NowGrade{};
  std::vector<int> totalGrade = std::vector<int>(kGradeReportLength, 0);
};
using GradeReportList = std::array<GradeReport, kGradeReportCount>;

// "GradeReport{n}".
// The five records (a missing or mis-sized one is read as 44 zeros, logged; grades outside 0-9 are clamped
// into them) and NowGrade of `quarter`.
GradeReportList LoadGradeReports(DataManager& store, int quarter);
// Writes all five records at once; true when every one reached the disk.
bool SaveGradeValues(DataManager& store, const GradeReportList& reports);
// The scores of the quarter: per subject i and student s, ConvertedScore of the value at
// related[i][s]; the class row gets the four scores' sum / 4 (truncated), not an average of grades.
void SubjectValueCalculate(GradeReportList& reports, const GameData& data, const RelatedParaIndexes& related,
                           int reference);
// Grades subject `subject` for all five rows (the class row on its own score): NowGrade[subject] and
// totalGrade[subject + 4 × quarter].
void GradeSubject(GradeReportList& reports, int subject, int quarter, const GradeBoundaries& boundaries);
// The four students' grades of one subject (what their reactions are judged by).
SubjectInts GradeShort(const GradeReportList& reports, int subject);

// What the dispatcher does at "ClassOrder" `classindex`: a subject while below 4, the results at 4, and
// leaving the hall from 5 on. An exam closed half-way opens at the first subject whose steps had not begun.
enum class ExamStep { subject, results, leave };
ExamStep MainExamStep(int classindex);

// Ten times each row's average grade (sum × 10 / 4); row n's goes to NowValues[0] of quest slot n + 1 and
// the class's to slot 0, and each such slot is then Complete, or Fail when MainValues[0] × 10 < it. Only
// grade-quest slots (type ClassGrade) are touched, and none at the final exam (quarter 10): any other
// slot keeps its values and status. The caller saves the slots.
std::array<int, kGradeReportCount> QuestValueUpdate(GameData& data, const GradeReportList& reports,
                                                    int quarter);

// Leaving the hall: "DDay" ← −1; after the final exam "FinalExam" ← 1 (the calendar stays); otherwise the
// calendar moves on five days and "ClassOrder" ← 0. Returns whether it was the final exam.
bool LeaveExamDay(DataManager& store, int quarter);

}  // namespace game::exam
