/*
 * Decides which students qualify for a talk event and builds the quest record for one of them.
 * SettingEventCondition derives a stage from the calendar's quarter, then refreshes the values and
 * the flag in each record. QualifyingStudents only reads those flags, so it gives current answers
 * only after that pass. MakeTalkEventQuest keeps no link to the records: stage and student index
 * come from its caller.
 */
#include "game/quests/TalkEvent.h"

#include <algorithm>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/quests/WeeklyQuest.h"

namespace game {

int TalkEventStage(int quarterIndex) {
  // C++ division truncates toward zero, so quarter 0 gives (−1) / 2 = 0, as the stages want.
  return std::clamp((quarterIndex - 1) / 2, 0, kTalkEventStageCount - 1);
}

int LastGradeAverage(std::span<const int> gradeReport, int quarterIndex) {
  // Quarter 0 has had no exam: reading "the exam before it" would start before the record.
  if (quarterIndex <= 0 || gradeReport.size() < static_cast<size_t>(4 * quarterIndex))
    return talkevent::kNoGradeAverage;
  // Quarter 3 reads elements 8 to 11, so the guard above asks for at least 12.
  const size_t first = static_cast<size_t>(4 * quarterIndex - 4);
  const int sum =
      gradeReport[first] + gradeReport[first + 1] + gradeReport[first + 2] + gradeReport[first + 3];
  // Multiplying before dividing keeps one decimal digit: a sum of 13 gives 130 / 4 = 32, which
  // stands for 3.2.
  return sum * 10 / 4;
}

bool SettingEventCondition(const GameData& data, std::vector<EventCondition>& conditions,
                           std::span<const std::vector<int>> gradeReports) {
  const int quarter = data.Dayinfo.size() > day::kQuarter ? data.Dayinfo[day::kQuarter] : 0;
  const size_t stage = static_cast<size_t>(TalkEventStage(quarter));
  bool anyone = false;
  for (size_t s = 0; s < conditions.size(); ++s) {
    EventCondition& student = conditions[s];
    student.condition = false;
    // Values of an earlier pass are dropped. An entry that stays -1 fails its test below, since
    // the thresholds are all positive.
    student.paravalue.assign(3, -1);
    for (size_t k = 0; k < student.paravalue.size() && k < student.paraindex.size(); ++k)
      if (data.HasEntry(student.paraindex[k], "SettingEventCondition"))
        student.paravalue[k] = data.Para(student.paraindex[k]);
    student.GradeAvg =
        s < gradeReports.size() ? LastGradeAverage(gradeReports[s], quarter) : talkevent::kNoGradeAverage;
    const int potential = talkevent::potencondition[stage];
    // paravalue holds the two potentials at 0 and 1 and trust at 2. GradeConditionsUpper is the
    // numerically smaller bound and GradeConditionsLower the larger, both inclusive. The default
    // average of 90 goes through the same range test as a real one.
    student.condition = student.paravalue[2] >= talkevent::trustCondition[stage] &&
                        student.paravalue[0] >= potential && student.paravalue[1] >= potential &&
                        student.GradeConditionsUpper[stage] <= student.GradeAvg &&
                        student.GradeAvg <= student.GradeConditionsLower[stage];
    // The loop does not stop at the first match, because the records after it need their flags
    // refreshed too.
    anyone = anyone || student.condition;
  }
  return anyone;
}

std::vector<int> QualifyingStudents(std::span<const EventCondition> conditions) {
  std::vector<int> students;
  for (size_t s = 0; s < conditions.size(); ++s)
    if (conditions[s].condition) students.push_back(static_cast<int>(s));
  return students;
}

QuestSaveData MakeTalkEventQuest(const QuestData& quest83, int stage, int s, std::string_view studentname) {
  QuestSaveData slot = MakeQuestSaveData(quest83);
  // Copied out first, because the next statement replaces the whole description list.
  const std::string first = slot.QuestShortDesc.empty() ? std::string() : slot.QuestShortDesc.front();
  slot.QuestShortDesc = {engine::Format("{0}({1})", first, studentname)};
  slot.TargetIndex = {stage};
  slot.NowValues = {s};
  return slot;
}

}  // namespace game
