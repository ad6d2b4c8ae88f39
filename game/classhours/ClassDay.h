// The working state of one visit of the class room: the per-student arrays the periods read and change
// (working stress and trust, the value the running period moves, each try's gains, participation, the
// stress status, who stays after school), the running period's catalogue entry and counters. The class
// room's controller owns one for the length of a visit; the class effects (ClassEffects.h) change it and
// write the period's results back into the parameter table. Plain data and rules: no screen or widget.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/core/GameData.h"
#include "game/planning/ClassCode.h"

namespace game {

using StudentInts = std::array<int, kStudentCount>;

struct ClassDay {
  // Parameter indexes of each student's stress and trust.
  StudentInts Stressindex{para::Stress(0), para::Stress(1), para::Stress(2), para::Stress(3)};
  StudentInts Trustindex{para::Trust(0), para::Trust(1), para::Trust(2), para::Trust(3)};
  // The after-school subject letters, in subject order.
  static constexpr std::array<std::string_view, kSubjectCount> extraclass{"k", "m", "e", "p"};

  // Try counter of the running period: 0 before try 1, then 1, 2, 3. Every set-up starts it at 0; which
  // period comes next ("ClassOrder") is the class room's flow, not kept here.
  int tryOrder = 0;
  // The catalogue entry of the running period; its set-up writes working values into this copy.
  ClassCodeItem selectedClassItem;
  int teacherlevel = 1;
  // How often the running activity class was held before.
  int classCount = 0;
  // 0 or 1: the teacher roll of the current regular try.
  int teacherScore = 0;

  StudentInts stressValues{};
  StudentInts trustValues{};
  StudentInts subjectValues{};
  StudentInts ClassGetValue{};
  StudentInts StressGetValue{};
  StudentInts ClassParticipate{1, 1, 1, 1};
  // 1 normal, 0 chronic stress. Read once per visit (StressStatus.h); a change decided at the end of the
  // day applies from the next visit.
  StudentInts stressStatus{1, 1, 1, 1};
  std::array<bool, kStudentCount> ExtraInSchool{true, true, true, true};

  // Whether stress and trust were loaded during this visit.
  bool UpdateStTr = false;
  // The student of the open in-class action pop, or -1.
  int EventValues = -1;

  // Takes working stress and trust from the parameter table, once per visit: the first period loads
  // them, later calls keep what the day's periods made of them. Returns whether it loaded.
  bool LoadStressAndTrust(const GameData& data);
};

// Fills the working copies of the class room's own catalogue from the parameter table when the screen
// opens: for every regular entry each student's level in the subject, acquisition and interest; for
// every student entry the acquisitions and interests.
void ClassHourDataSetting(ClassCodeList& catalogue, const GameData& data);

}  // namespace game
