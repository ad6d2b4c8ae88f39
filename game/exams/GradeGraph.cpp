/*
 * Turns a flat grade record into drawable geometry in two stages. SubjectGradeLists asks ExamCount
 * how many exams are complete and splits the record into one list per subject. LayOutSubject takes
 * one such list and builds its points with PointPosition and its joining lines with LineBetween.
 * Nothing is kept between calls.
 */
#include "game/exams/GradeGraph.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game::graph {

int ExamCount(std::span<const int> grades) {
  const auto firstZero = std::find(grades.begin(), grades.end(), 0);
  // The search stops at the first 0 in the whole record, so grades after a gap are ignored: ten
  // grades before it give 10 / 4 = 2 exams.
  const auto filled = static_cast<int>(firstZero - grades.begin());
  return std::min(filled / kSubjectCount, kExamSlots);
}

std::array<std::vector<int>, kSubjectCount> SubjectGradeLists(std::span<const int> grades) {
  const int exams = ExamCount(grades);
  std::array<std::vector<int>, kSubjectCount> lists;
  for (int j = 0; j < kSubjectCount; ++j) {
    auto& list = lists[static_cast<size_t>(j)];
    list.reserve(static_cast<size_t>(exams));
    for (int q = 0; q < exams; ++q) list.push_back(grades[static_cast<size_t>(kSubjectCount * q + j)]);
  }
  return lists;
}

Point PointPosition(int index, int grade) {
  return {kLeftX + kStepX * static_cast<float>(index), kTopY - kStepY * static_cast<float>(grade - 1)};
}

Line LineBetween(int index, int preGrade, int nextGrade) {
  const Point from = PointPosition(index, preGrade);
  const Point to = PointPosition(index + 1, nextGrade);
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  Line line;
  line.position = from;
  line.length = std::hypot(dx, dy);
  // With y upwards a better grade gives a positive angle: from grade 3 to grade 1, dy is 77.56 and
  // dx 57.26, about 53.6 degrees.
  line.angleDegrees = std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>;
  return line;
}

SubjectGraph LayOutSubject(std::span<const int> grades) {
  SubjectGraph graph;
  const auto count = static_cast<int>(grades.size());
  for (int i = 0; i < count; ++i) graph.points.push_back(PointPosition(i, grades[static_cast<size_t>(i)]));
  // Counting lines from the points (never count − 1 on an unsigned or empty list) keeps an empty graph
  // empty and a single exam a lone point.
  for (int i = 0; i + 1 < count; ++i) {
    graph.lines.push_back(LineBetween(i, grades[static_cast<size_t>(i)], grades[static_cast<size_t>(i + 1)]));
  }
  return graph;
}

}  // namespace game::graph
