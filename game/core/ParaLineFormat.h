// The text formats and bar fills of the shared value lines (student subject lines, teacher level lines,
// the short information lines). Pure rules with no widget behind them: the line widgets of
// game/core/screens show what these return, and the teacher-level screen reuses the teacher lines.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/core/GameData.h"

namespace game {

// The students' tags in front of a value's name, in student order.
inline constexpr std::array<std::string_view, kStudentCount> kStudentTags{"[다온]", "[예슬]", "[찬란]",
                                                                          "[태리]"};

// The top levels of a teacher's regular subject and of an activity; a line at its top reads "Max".
inline constexpr int kTeacherSubjectTopLevel = 41;
inline constexpr int kTeacherActivityTopLevel = 10;
// A regular subject level never needs more experience than this for the next level.
inline constexpr int kTeacherSubjectExperienceCap = 10;

// How full a bar of `value` against `reference` is: 1 if the value exceeds the reference, otherwise
// value / reference. A reference of 0 or below has no fraction to show: the bar is full when the value
// exceeds it and empty otherwise, so a missing reference never divides by zero.
float FillRatio(int value, int reference);

// "[다온]" for student 0 ...; an index outside the class has no tag (empty).
std::string_view StudentTag(int studentIndex);
// "{0}{1}": the student's tag and the value's name, "[다온]국어".
std::string TaggedName(int studentIndex, std::string_view name);
// "{0} {1}": a name and its value, "국어 120".
std::string NameWithValue(std::string_view name, int value);
// "(습{0}/흥{1})": a subject's acquisition and interest.
std::string AcquisitionInterestText(int acquisition, int interest);

// What a teacher's level line shows.
struct TeacherLineTexts {
  std::string title;  // "{0} Lv.{1}"
  std::string info;   // the effect of the level
  std::string value;  // "{0} / {1}" of experience, or "Max" at the top level
  float fill = 0;
  friend bool operator==(const TeacherLineTexts&, const TeacherLineTexts&) = default;
};

// The experience a regular subject level needs for the next one: min(level, 10).
int RegularTeacherMaxExperience(int level);
// A regular subject: "수업성공률 : {0}%" with 2 × level + 8; experience out of min(level, 10).
TeacherLineTexts RegularTeacherLine(std::string_view subjectName, int level, int experience);
// An activity: "수업최대효과 : {0}" with the level; experience out of the level.
TeacherLineTexts ActivityTeacherLine(std::string_view activityName, int level, int experience);

}  // namespace game
