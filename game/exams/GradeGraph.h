// The geometry of a student's grade graph: how many exams a grade record holds, the four subjects'
// lists of grades, and where each point and each connecting line of a subject stands. Coordinates are
// the graph frame's own: origin at the frame's centre, x to the right, y upwards (grade 1 at the top),
// so the widget only flips y into the canvas. Pure rules over a record handed in; the exam graph widget
// (screens/ExamGraphManager.h) shows what they return.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "game/core/GameData.h"

namespace game::graph {

// Eleven exams (quarter indices 0–10) of four subjects.
inline constexpr int kExamSlots = 11;
static_assert(kGradeReportLength == kExamSlots * kSubjectCount);

// Point 0 of grade 1 sits at (kLeftX, kTopY); each exam moves kStepX right, each grade kStepY down.
inline constexpr float kLeftX = -235.3f;
inline constexpr float kTopY = 125.6f;
inline constexpr float kStepX = 57.26f;
inline constexpr float kStepY = 38.78f;
inline constexpr float kLineThickness = 20;

// The number of complete exams: the index of the first 0 divided by 4, so an exam whose subjects are
// only partly graded does not count. Without any 0 it is every exam the record holds (11 for a full
// record; a shorter, damaged record counts only its whole exams).
int ExamCount(std::span<const int> grades);

// List j holds the grade of subject j in each complete exam: slot 4q + j for q = 0 … ExamCount − 1.
std::array<std::vector<int>, kSubjectCount> SubjectGradeLists(std::span<const int> grades);

struct Point {
  float x = 0;
  float y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// Where the point of exam `index` with `grade` stands.
Point PointPosition(int index, int grade);

// A connecting line: it starts at `position` (point `index`, where its pivot — the middle of its left
// end — sits), runs `length` long and is turned `angleDegrees` counter-clockwise from the x axis.
struct Line {
  Point position;
  float length = 0;
  float angleDegrees = 0;
  Point pivot{0, 0.5f};
};

// The line from point `index` (grade `preGrade`) to point index + 1 (grade `nextGrade`).
Line LineBetween(int index, int preGrade, int nextGrade);

// One subject's drawing: no grade draws nothing, one grade a single point, n grades n points and
// n − 1 lines.
struct SubjectGraph {
  std::vector<Point> points;
  std::vector<Line> lines;
};
SubjectGraph LayOutSubject(std::span<const int> grades);

}  // namespace game::graph
