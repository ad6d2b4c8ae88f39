// The grade graph's geometry: how many exams a record holds (a half-graded exam does not count), the
// four subject lists, and the points and lines of a subject — nothing for no exam, a lone point for
// one, n points and n − 1 lines otherwise — with each line's start, length, angle and pivot.
#include "game/exams/GradeGraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace game::graph {
namespace {

// A record whose first `written` slots hold the grades given (cycled), the rest 0.
std::vector<int> Record(int written, std::vector<int> grades = {3}) {
  // A 0 marks a slot without a grade, so the zero fill makes everything after the written slots
  // read as ungraded.
  std::vector<int> record(kGradeReportLength, 0);
  // Needs `written` at most kGradeReportLength and `grades` not empty, because the index is
  // unchecked and the modulo divides by its size. Record(8, {2, 4, 6, 8, 9, 1, 3}) starts 2, 4, 6,
  // 8, 9, 1, 3, 2.
  for (int i = 0; i < written; ++i)
    record[static_cast<size_t>(i)] = grades[static_cast<size_t>(i) % grades.size()];
  return record;
}

// The expected count is the index of the first zero divided by the four subjects, rounded down: 10
// written slots give 10 / 4 = 2 and 43 give 10. Without a zero the record's length takes that
// place, so 44 gives 11 and the short record of 9 gives 2.
TEST(GradeGraph, ExamCountStopsAtTheFirstUngradedSlot) {
  const struct {
    const char* name;
    std::vector<int> record;
    int exams;
  } cases[] = {
      {"all zeros", Record(0), 0},
      {"one subject of the first exam", Record(1), 0},
      {"the first exam", Record(4), 1},
      {"two exams and half the third", Record(10), 2},
      {"ten exams and three subjects of the last", Record(43), 10},
      {"every exam (no zero at all)", Record(44), 11},
      {"a zero early hides later grades",
       [] {
         // Slot 5 is subject 1 of the second exam, so only the first exam stays whole (5 / 4 = 1)
         // although 38 grades follow.
         auto r = Record(44);
         r[5] = 0;
         return r;
       }(),
       1},
      {"a short damaged record counts its whole exams", std::vector<int>(9, 2), 2},
  };
  for (const auto& c : cases) EXPECT_EQ(ExamCount(c.record), c.exams) << c.name;
}

TEST(GradeGraph, SubjectListsTakeEachSubjectsSlotOfEveryCompleteExam) {
  // Subject 0 has 3, 5, 2 in exams 0–2, but exam 2 is only half written: n = 2.
  std::vector<int> record(kGradeReportLength, 0);
  // Slots run exam by exam, subject j of exam e at 4 × e + j. Subject 0 therefore owns slots 0, 4
  // and 8, and its 2 in slot 8 must be dropped because slots 10 and 11 are still 0.
  const std::vector<int> written{3, 4, 6, 7, 5, 1, 8, 9, 2, 2};
  std::copy(written.begin(), written.end(), record.begin());
  const auto lists = SubjectGradeLists(record);
  EXPECT_EQ(lists[0], (std::vector<int>{3, 5}));
  EXPECT_EQ(lists[1], (std::vector<int>{4, 1}));
  EXPECT_EQ(lists[2], (std::vector<int>{6, 8}));
  EXPECT_EQ(lists[3], (std::vector<int>{7, 9}));
  const SubjectGraph graph = LayOutSubject(lists[0]);
  ASSERT_EQ(graph.points.size(), 2u) << "only the two complete exams are drawn";
  EXPECT_EQ(graph.lines.size(), 1u);
}

TEST(GradeGraph, PointsAndLinesFollowTheNumberOfExams) {
  const struct {
    const char* name;
    int written;
    size_t points, lines;
  } cases[] = {
      {"no complete exam draws nothing", 3, 0, 0},
      {"one exam draws a single point", 4, 1, 0},
      {"two exams", 8, 2, 1},
      {"every exam", 44, 11, 10},
  };
  for (const auto& c : cases) {
    // Seven grades cycled over four subjects give the subjects different lists, and none is 0, so
    // only `written` ends the count. With 3 written slots, subjects 0 to 2 have a grade and must
    // still draw nothing.
    const auto lists = SubjectGradeLists(Record(c.written, {2, 4, 6, 8, 9, 1, 3}));
    for (int j = 0; j < kSubjectCount; ++j) {
      const SubjectGraph graph = LayOutSubject(lists[static_cast<size_t>(j)]);
      EXPECT_EQ(graph.points.size(), c.points) << c.name << ", subject " << j;
      EXPECT_EQ(graph.lines.size(), c.lines) << c.name << ", subject " << j;
    }
  }
}

TEST(GradeGraph, PointsStandByExamAndGrade) {
  const struct {
    int index, grade;
    Point at;
  } cases[] = {
      {0, 1, {-235.3f, 125.6f}},
      {0, 9, {-235.3f, 125.6f - 8 * 38.78f}},
      {10, 5, {-235.3f + 10 * 57.26f, 125.6f - 4 * 38.78f}},
  };
  // x grows by 57.26 per exam and y falls by 38.78 per grade below 1, so better grades stand
  // higher. Index 10 with grade 5 gives (337.3, −29.52).
  for (const auto& c : cases) {
    const Point p = PointPosition(c.index, c.grade);
    EXPECT_NEAR(p.x, c.at.x, 1e-3) << c.index << "/" << c.grade;
    EXPECT_NEAR(p.y, c.at.y, 1e-3) << c.index << "/" << c.grade;
  }
}

struct LineCase {
  // Becomes the test's name suffix, so it must be unique among the cases and hold only letters,
  // digits and underscores.
  std::string name;
  int index, preGrade, nextGrade;
  float x, y, length, angle;
};

class GradeGraphLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(GradeGraphLine, RunsFromItsPointToTheNext) {
  const LineCase& c = GetParam();
  // The line spans one exam step across and the grade difference up or down. From grade 1 to 2
  // that is 57.26 and −38.78: length √(57.26² + 38.78²) = 69.156, angle −34.108°, negative because
  // the line falls.
  const Line line = LineBetween(c.index, c.preGrade, c.nextGrade);
  EXPECT_NEAR(line.position.x, c.x, 1e-3);
  EXPECT_NEAR(line.position.y, c.y, 1e-3);
  EXPECT_NEAR(line.length, c.length, 1e-2);
  EXPECT_NEAR(line.angleDegrees, c.angle, 1e-2);
  EXPECT_EQ(line.pivot, (Point{0, 0.5f})) << "pivoted at the middle of its left end";
  // The line's far end lands on the next point.
  const Point next = PointPosition(c.index + 1, c.nextGrade);
  // This follows the line from its start, which is only right with the pivot at the left end. For
  // one_grade_worse, 69.156 at −34.108° adds (57.26, −38.78) and reaches (−178.04, 86.82), the
  // point of exam 1 with grade 2.
  const float radians = line.angleDegrees * 3.14159265f / 180;
  EXPECT_NEAR(line.position.x + line.length * std::cos(radians), next.x, 1e-2);
  EXPECT_NEAR(line.position.y + line.length * std::sin(radians), next.y, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, GradeGraphLine,
    ::testing::Values(LineCase{"level", 0, 1, 1, -235.3f, 125.6f, 57.26f, 0},
                      LineCase{"one_grade_worse", 0, 1, 2, -235.3f, 125.6f, 69.156f, -34.108f},
                      LineCase{"from_nine_to_one", 3, 9, 1, -63.52f, -184.64f, 315.48f, 79.543f},
                      LineCase{"last_line", 9, 5, 8, 280.04f, -29.52f, 129.668f, -63.795f}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace game::graph
