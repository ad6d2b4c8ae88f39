// The authored content of the exams (data/exams/exams.json): the numbers that turn a drawn difficulty into
// grade boundaries, the catalogue entries of the four exam subjects, and the texts the exam hall shows —
// the subject names, the difficulty words, the exam title of every quarter and the students' farewell
// lines before the final exam. Loaded and checked by game/content/ExamContentLoader.h; the exam rules
// (ExamRules.h) and the exam hall read it. Plain data.
#pragma once

#include <array>
#include <string>

#include "game/core/GameData.h"

namespace game::exam {

inline constexpr int kDifficultyCount = 3;
inline constexpr int kBoundaryCount = 8;
// Quarter indices 0–10; the exam of quarter 10 is the final exam of the third year.
inline constexpr int kQuarterCount = 11;
inline constexpr int kFinalQuarter = 10;

// The numbers of the grade boundaries. Difficulty 0 is the easiest paper: its boundaries stand highest.
struct ExamConstants {
  // The class catalogue entry of exam subject i; its RelatedParaIndex[s] is student s's value.
  std::array<int, kSubjectCount> subjectindex{0, 6, 3, 19};
  std::array<int, kDifficultyCount> meanValueList{71, 66, 61};
  std::array<int, kDifficultyCount> sigmalist{15, 16, 17};
  std::array<int, kBoundaryCount> ModifiyFactor{0, 3, 1, -2, -5, -8, -11, -15};
  // Distance of boundary k from the mean in spreads: added for k = 0–3, taken off for k = 4–7.
  std::array<float, kBoundaryCount> ZRefValues{1.75f, 1.25f, 0.75f, 0.25f, 0.25f, 0.75f, 1.25f, 1.75f};
};

struct ExamContent {
  ExamConstants constants;
  std::array<std::string, kSubjectCount> subjectname;
  // The word for difficulty 0, 1, 2 (easiest first).
  std::array<std::string, kDifficultyCount> DifficityMentions;
  std::array<std::string, kQuarterCount> ExamInfoText;
  // What student s says before the final exam; "P" stands for the teacher's name.
  std::array<std::string, kStudentCount> FarewellLines;
};

}  // namespace game::exam
