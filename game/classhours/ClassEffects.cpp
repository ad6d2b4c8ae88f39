#include "game/classhours/ClassEffects.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace game {
namespace {

// An activity gauge: below this value the student's potential is still hidden behind "잠재력{0}".
constexpr int kHiddenPotentialBelow = 100;
constexpr int kMiddleGaugeBelow = 500;
constexpr int kHiddenGaugeMax = 100;
constexpr int kMiddleGaugeMax = 500;
constexpr int kTopGaugeMax = 1000;
// The character of a potential's tag ("doPot1") that numbers it on the hidden gauge.
constexpr size_t kPotentialNumberPosition = 5;
// The activity multiple below which a gain is capped at half the teacher's level (try 3's 0.1).
constexpr float kHalfCapBelow = 0.15f;

// Slot i of an authored index array, or -1 (no parameter) when the array is shorter.
int IndexAt(const std::vector<int>& indexes, int i) {
  return i >= 0 && static_cast<size_t>(i) < indexes.size() ? indexes[static_cast<size_t>(i)] : -1;
}

// The first four working values of an entry (chances in percent), 0 for slots a short array lacks.
StudentInts FourOf(const std::vector<int>& values) {
  StudentInts four{};
  for (size_t s = 0; s < four.size() && s < values.size(); ++s) four[s] = values[s];
  return four;
}

int ParaOrZero(const GameData& data, int index, std::string_view operation) {
  return data.HasEntry(index, operation) ? data.Para(index) : 0;
}

// Stores a value as it is: the final writes of a period keep what the period made, unclamped.
void StoreAsItIs(GameData& data, int index, int value, std::string_view operation) {
  if (data.HasEntry(index, operation)) data.StudentParaList[static_cast<size_t>(index)].ParaValue = value;
}

// The loader sizes the working copies of every entry for four students; hand-built entries may be
// shorter, and the set-ups write by student.
void EnsureStudentSlots(ClassCodeItem& item) {
  const size_t four = static_cast<size_t>(kStudentCount);
  if (item.RelatedParaIndex.size() < four) item.RelatedParaIndex.resize(four, -1);
  if (item.ParaLevelValue.size() < four) item.ParaLevelValue.resize(four, 1);
  if (item.paraname.size() < four) item.paraname.resize(four);
  if (item.subjectGetValue.size() < four) item.subjectGetValue.resize(four, 0);
  if (item.subjectLikeValue.size() < four) item.subjectLikeValue.resize(four, 0);
}

void ClampStressAtZero(StudentInts& stressValues) {
  for (int& stress : stressValues) stress = std::max(stress, 0);
}

bool IsStudent(int student, std::string_view operation) {
  if (student >= 0 && student < kStudentCount) return true;
  engine::LogError(std::string(operation) + ": " + std::to_string(student) + " is no student (0-3)");
  return false;
}

}  // namespace

int LevelOneReactChance(int classLevel, int studentLevel) {
  const int c = std::clamp(classLevel, 1, 3);
  const int l = std::clamp(studentLevel, 1, 3);
  if (c != classLevel || l != studentLevel) {
    engine::LogWarning(
        engine::Format("LevelOneReact: class level {0} and student level {1} read as {2} and {3}", classLevel,
                       studentLevel, c, l));
  }
  return LevelOneReact[static_cast<size_t>(3 * c + l - 4)];
}

ClassEffects::ClassEffects(ClassDay& day, GameData& data, engine::Random& random)
    : day_(day), data_(data), random_(random) {}

int ClassEffects::Roll(engine::DrawName draw, int chance) {
  return random_.Range(draw, 0, 100) <= chance ? 1 : 0;
}

void ClassEffects::WriteStress() {
  for (int s = 0; s < kStudentCount; ++s)
    StoreAsItIs(data_, day_.Stressindex[s], day_.stressValues[s], "WriteStress");
}

// ---- regular periods ----

void ClassEffects::RegularClassTime() {
  ClassCodeItem& item = day_.selectedClassItem;
  EnsureStudentSlots(item);
  day_.tryOrder = 0;
  day_.teacherlevel = ParaOrZero(data_, item.teacherclassindex, "RegularClassTime");
  const int classLevel = RegularClassLevel(item.ClassCode);
  for (int s = 0; s < kStudentCount; ++s) {
    day_.ClassParticipate[s] =
        Roll("participation", LevelOneReactChance(classLevel, item.ParaLevelValue[s])) * day_.stressStatus[s];
    day_.subjectValues[s] = ParaOrZero(data_, IndexAt(item.RelatedParaIndex, s), "RegularClassTime");
  }
}

void ClassEffects::RegularClassProgress(const StudentInts& influencePara, int stress, bool CheckParticipate) {
  day_.teacherScore = Roll("teacherScore", 2 * day_.teacherlevel + 8);
  for (int s = 0; s < kStudentCount; ++s) {
    day_.ClassGetValue[s] =
        (day_.teacherScore + Roll("studentGain", influencePara[s])) * day_.ClassParticipate[s];
    day_.subjectValues[s] += day_.ClassGetValue[s];
  }
  for (int s = 0; s < kStudentCount; ++s) {
    if (CheckParticipate) {
      day_.StressGetValue[s] = day_.ClassParticipate[s] == 0 ? 1 : 0;
    } else {
      day_.StressGetValue[s] = stress;
    }
    day_.stressValues[s] += day_.StressGetValue[s];
  }
}

bool ClassEffects::RegularOrderCotroller() {
  const ClassCodeItem& item = day_.selectedClassItem;
  switch (day_.tryOrder) {
    case 0:
      day_.tryOrder = 1;
      RegularClassProgress(FourOf(item.subjectGetValue), 1, true);
      return true;
    case 1:
      day_.tryOrder = 2;
      RegularClassProgress(FourOf(item.subjectLikeValue), 1, false);
      return true;
    case 2:
      day_.tryOrder = 3;
      RegularClassProgress(day_.trustValues, 0, false);
      // The in-class action pop belongs to tries 1 and 2 only.
      day_.EventValues = -1;
      return true;
    default:
      SaveReguralValues();
      return false;
  }
}

void ClassEffects::SaveReguralValues() {
  for (int s = 0; s < kStudentCount; ++s) {
    StoreAsItIs(data_, IndexAt(day_.selectedClassItem.RelatedParaIndex, s), day_.subjectValues[s],
                "SaveReguralValues");
  }
  WriteStress();
}

// ---- activity periods ----

void ClassEffects::AcitivityClass() {
  ClassCodeItem& item = day_.selectedClassItem;
  EnsureStudentSlots(item);
  day_.tryOrder = 0;
  day_.teacherlevel = ParaOrZero(data_, item.teacherclassindex, "AcitivityClass");
  day_.classCount = ParaOrZero(data_, item.ClassCountIndex, "AcitivityClass");
  for (int s = 0; s < kStudentCount; ++s) {
    const int index = IndexAt(item.RelatedParaIndex, s);
    if (index == -1 || !data_.HasEntry(index, "AcitivityClass")) {
      // The student has no value in this class; her line stays hidden.
      day_.subjectValues[s] = -1;
      continue;
    }
    const ParaItems& entry = data_.StudentParaList[static_cast<size_t>(index)];
    const int v = entry.ParaValue;
    day_.subjectValues[s] = v;
    if (v < kHiddenPotentialBelow) {
      item.paraname[s] =
          engine::Format("잠재력{0}", engine::CodePointAt(entry.ParaTag, kPotentialNumberPosition));
      item.ParaLevelValue[s] = kHiddenGaugeMax;
    } else {
      item.paraname[s] = entry.ParaName;
      item.ParaLevelValue[s] = v < kMiddleGaugeBelow ? kMiddleGaugeMax : kTopGaugeMax;
    }
  }
}

void ClassEffects::ActivityLevelGetValue(int index, float multiple) {
  day_.ClassGetValue.fill(0);
  const int t = IndexAt(day_.selectedClassItem.ParaLevelIndex, index);
  if (!IsStudent(t, "ActivityLevelGetValue")) return;
  const int level = day_.teacherlevel;
  const bool halfCap = multiple < kHalfCapBelow;
  // The class's own rounding guard. In single precision 0.2 and 0.1 lie just above their true values, so
  // no count lands below a whole number and the guard changes no result; it stays as the rule gives it.
  const int b = static_cast<int>(static_cast<float>(day_.classCount) * multiple + 0.005f);
  int gain = 0;
  if (b < level) {
    gain = b + 1;
    if (halfCap) gain = std::min(gain, level / 2);
  } else {
    gain = halfCap ? level / 2 : level;
  }
  day_.ClassGetValue[t] = gain * day_.stressStatus[t];
  day_.subjectValues[t] += day_.ClassGetValue[t];
}

bool ClassEffects::ActivityOrderController() {
  switch (day_.tryOrder) {
    case 0:
      day_.tryOrder = 1;
      day_.ClassGetValue.fill(0);
      for (int s = 0; s < kStudentCount; ++s) {
        day_.StressGetValue[s] = 1;
        day_.stressValues[s] += 1;
      }
      return true;
    case 1:
      day_.tryOrder = 2;
      ActivityLevelGetValue(0, 0.2f);
      // Students outside the class (no value in it) sit through it and tire a little more.
      for (int s = 0; s < kStudentCount; ++s) {
        day_.StressGetValue[s] = day_.subjectValues[s] < 0 ? 1 : 0;
        day_.stressValues[s] += day_.StressGetValue[s];
      }
      return true;
    case 2:
      day_.tryOrder = 3;
      ActivityLevelGetValue(1, 0.1f);
      day_.StressGetValue.fill(0);
      return true;
    default:
      SaveActivityParaValue();
      return false;
  }
}

void ClassEffects::SaveActivityParaValue() {
  const ClassCodeItem& item = day_.selectedClassItem;
  StoreAsItIs(data_, item.ClassCountIndex, day_.classCount + 1, "SaveActivityParaValue");
  for (int s = 0; s < kStudentCount; ++s) {
    const int index = IndexAt(item.RelatedParaIndex, s);
    if (index >= 0) StoreAsItIs(data_, index, day_.subjectValues[s], "SaveActivityParaValue");
  }
  WriteStress();
}

// ---- rest periods ----

void ClassEffects::RestClassTime() {
  EnsureStudentSlots(day_.selectedClassItem);
  day_.tryOrder = 0;
}

void ClassEffects::RestTry(int tryNumber) {
  if (tryNumber != 2) {
    day_.StressGetValue.fill(0);
    return;
  }
  const std::string& code = day_.selectedClassItem.ClassCode;
  if (code == "rr") {
    // One draw for the whole class.
    const int r = random_.Range("recreation", 0, 100);
    day_.StressGetValue.fill(r < 50 ? -5 : r < 75 ? -10 : -20);
  } else if (code == "rm") {
    // Two different students get the longer meditation.
    const int a = random_.Range("meditation", 0, 3);
    int b = random_.Range("meditation", 0, 3);
    while (b == a) b = random_.Range("meditation", 0, 3);
    day_.StressGetValue.fill(-5);
    day_.StressGetValue[a] = -15;
    day_.StressGetValue[b] = -15;
  } else {
    day_.StressGetValue.fill(-10);
  }
  for (int s = 0; s < kStudentCount; ++s) day_.stressValues[s] += day_.StressGetValue[s];
  // The inspector still shows the full delta; only the working stress stops at 0.
  ClampStressAtZero(day_.stressValues);
}

bool ClassEffects::RestOrderController() {
  if (day_.tryOrder >= 3) {
    SaveRestParaValue();
    return false;
  }
  day_.tryOrder += 1;
  RestTry(day_.tryOrder);
  return true;
}

void ClassEffects::SaveRestParaValue() { WriteStress(); }

// ---- after-school periods ----

void ClassEffects::ExtraClassTime(const ClassCodeList& catalogue, std::string_view slot) {
  ClassCodeItem& item = day_.selectedClassItem;
  EnsureStudentSlots(item);
  day_.tryOrder = 0;
  for (int s = 0; s < kStudentCount; ++s) {
    const size_t position = static_cast<size_t>(s);
    const int j = position < slot.size() ? ExtraSubject(slot[position]) : kGoesHome;
    const size_t own = static_cast<size_t>(classpos::kFirstStudent + s);
    if (j != kGoesHome && own >= catalogue.ClassList.size()) {
      engine::LogError("ExtraClassTime: the catalogue has no after-school entry for student " +
                       std::to_string(s));
    }
    day_.ExtraInSchool[s] = j != kGoesHome && own < catalogue.ClassList.size();
    if (!day_.ExtraInSchool[s]) continue;
    const ClassCodeItem& student = catalogue.ClassList[own];
    const int related = IndexAt(student.RelatedParaIndex, j);
    item.RelatedParaIndex[position] = related;
    item.paraname[position] = data_.HasEntry(related, "ExtraClassTime")
                                  ? data_.StudentParaList[static_cast<size_t>(related)].ParaName
                                  : std::string();
    item.subjectGetValue[position] =
        ParaOrZero(data_, IndexAt(student.SubjectGetValueIndex, j), "ExtraClassTime");
    item.subjectLikeValue[position] =
        ParaOrZero(data_, IndexAt(student.subjectLikeIndex, j), "ExtraClassTime");
    day_.subjectValues[s] = ParaOrZero(data_, related, "ExtraClassTime");
  }
}

void ClassEffects::ExtraTry(int tryNumber) {
  const ClassCodeItem& item = day_.selectedClassItem;
  for (int s = 0; s < kStudentCount; ++s) {
    const size_t position = static_cast<size_t>(s);
    if (!day_.ExtraInSchool[s]) {
      day_.ClassGetValue[s] = 0;
      day_.StressGetValue[s] = tryNumber == 1 ? -5 : 0;
    } else {
      // Draws only for the students who stay, in student order.
      int gain = day_.stressStatus[s];
      if (tryNumber == 1) gain *= Roll("extraGain", item.subjectGetValue[position]);
      if (tryNumber == 2) gain *= Roll("extraLike", item.subjectLikeValue[position]);
      day_.ClassGetValue[s] = gain;
      day_.subjectValues[s] += gain;
      day_.StressGetValue[s] = tryNumber == 1 ? 1 : 0;
    }
    day_.stressValues[s] += day_.StressGetValue[s];
  }
  if (tryNumber == 1) ClampStressAtZero(day_.stressValues);
}

bool ClassEffects::ExtraOrderController() {
  if (day_.tryOrder >= 3) {
    SaveExtraParaValue();
    return false;
  }
  day_.tryOrder += 1;
  ExtraTry(day_.tryOrder);
  return true;
}

void ClassEffects::SaveExtraParaValue() {
  for (int s = 0; s < kStudentCount; ++s) {
    if (!day_.ExtraInSchool[s]) continue;
    StoreAsItIs(data_, IndexAt(day_.selectedClassItem.RelatedParaIndex, s), day_.subjectValues[s],
                "SaveExtraParaValue");
  }
  WriteStress();
}

// ---- value operations of the mini events ----

void ReduceStressValues(GameData& data) {
  for (int s = 0; s < kStudentCount; ++s) data.afterParaValuecheckAndChange(para::Stress(s), -50);
}

void ReduceStressTargetValue(GameData& data, int student, int delta) {
  if (IsStudent(student, "ReduceStressTargetValue"))
    data.afterParaValuecheckAndChange(para::Stress(student), delta);
}

void IncreaseLikeValues(GameData& data) {
  for (int s = 0; s < kStudentCount; ++s) IncreaseLikeValues(data, s, 3);
}

void IncreaseLikeValues(GameData& data, int studentindex, int delta) {
  if (!IsStudent(studentindex, "IncreaseLikeValues")) return;
  for (int k = 0; k < kSubjectCount; ++k)
    data.afterParaValuecheckAndChange(para::Interest(studentindex, k), delta);
}

void IncreaseTrustValues(DataManager& store, int studentindex, int delta) {
  if (!IsStudent(studentindex, "IncreaseTrustValues")) return;
  store.afterParaValuecheckAndChange(para::Trust(studentindex), delta);
  store.SaveStudentList();
}

void IncreasePotentValues(GameData& data, int studentindex) {
  if (!IsStudent(studentindex, "IncreasePotentValues")) return;
  data.afterParaValuecheckAndChange(para::Potential1(studentindex), 15);
  data.afterParaValuecheckAndChange(para::Potential2(studentindex), 15);
}

void IncreaseSubjectValue(GameData& data, int subjectindex) {
  // Subject k of student s is entry 16·s + 3·k; the representative catalogue entries are not read here,
  // because their order (국어, 영어, 수학 …) is not the subjects' order.
  if (subjectindex < 0 || subjectindex >= kSubjectCount) return;
  for (int s = 0; s < kStudentCount; ++s)
    data.afterParaValuecheckAndChange(para::SubjectValue(s, subjectindex), 10);
}

}  // namespace game
