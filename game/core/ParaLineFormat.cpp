/*
 * Turns names, levels and experience into display strings and bar fills. The two public teacher
 * functions each supply a top level, an experience requirement and an effect text; one shared
 * helper assembles the line and takes its fill from FillRatio while the level is below the top.
 */
#include "game/core/ParaLineFormat.h"

#include <algorithm>

#include "engine/core/Format.h"

namespace game {
namespace {

constexpr std::string_view kMaxText = "Max";

// The common shape of both teacher lines. A level above the top (the upgrade screens never make one,
// but the entries are not clamped) still reads as the top rather than as a bar that cannot fill.
TeacherLineTexts TeacherLine(std::string_view name, int level, int experience, int topLevel,
                             int experienceNeeded, std::string info) {
  TeacherLineTexts line;
  line.title = engine::Format("{0} Lv.{1}", name, level);
  line.info = std::move(info);
  if (level >= topLevel) {
    line.value = kMaxText;
    line.fill = 1;
    return line;
  }
  line.value = engine::Format("{0} / {1}", experience, experienceNeeded);
  line.fill = FillRatio(experience, experienceNeeded);
  return line;
}

}  // namespace

// Only the upper end is capped. The excess test has to come first: 5 against 0 gives 1, while 0
// against 0 falls to the second test and gives 0.
float FillRatio(int value, int reference) {
  if (value > reference) return 1;
  if (reference <= 0) return 0;
  // Casting before the division keeps the fraction: 3 of 10 gives 0.3, where integer division
  // would give 0.
  return static_cast<float>(value) / static_cast<float>(reference);
}

std::string_view StudentTag(int studentIndex) {
  // Tested while still signed, since a negative index cast to size_t would become a huge one.
  if (studentIndex < 0 || studentIndex >= kStudentCount) return {};
  return kStudentTags[static_cast<size_t>(studentIndex)];
}

std::string TaggedName(int studentIndex, std::string_view name) {
  return engine::Format("{0}{1}", StudentTag(studentIndex), name);
}

std::string NameWithValue(std::string_view name, int value) { return engine::Format("{0} {1}", name, value); }

std::string AcquisitionInterestText(int acquisition, int interest) {
  return engine::Format("(습{0}/흥{1})", acquisition, interest);
}

int RegularTeacherMaxExperience(int level) { return std::min(level, kTeacherSubjectExperienceCap); }

TeacherLineTexts RegularTeacherLine(std::string_view subjectName, int level, int experience) {
  // Level 5 with experience 3 reads "3 / 5", fills 0.6 of the bar and shows 18%.
  return TeacherLine(subjectName, level, experience, kTeacherSubjectTopLevel,
                     RegularTeacherMaxExperience(level), engine::Format("수업성공률 : {0}%", 2 * level + 8));
}

TeacherLineTexts ActivityTeacherLine(std::string_view activityName, int level, int experience) {
  return TeacherLine(activityName, level, experience, kTeacherActivityTopLevel, level,
                     engine::Format("수업최대효과 : {0}", level));
}

}  // namespace game
