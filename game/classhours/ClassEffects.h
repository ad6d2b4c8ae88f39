// What each kind of period does to the students: the set-up, the three tries and the final write of
// regular classes, activity classes, rest periods and after-school periods, on the working state of the
// class day (ClassDay.h) and the parameter table. The class room's controller owns one ClassEffects next
// to its ClassDay for the length of a visit; it calls a set-up when a period starts and the period's try
// controller once at the start and once after each try has been shown. Every draw goes through the one
// random source in the order the comments give, so scripted draws reproduce a period exactly.
//
// The small value operations the pre-class mini events use are free functions below: they change the
// parameter table, not the working arrays (working stress is only loaded at the first period of a visit,
// so a change made before it is seen by that day's periods).
#pragma once

#include <array>
#include <string_view>

#include "engine/core/Random.h"
#include "game/classhours/ClassDay.h"
#include "game/core/DataManager.h"
#include "game/core/GameData.h"
#include "game/planning/ClassCode.h"

namespace game {

// Participation chances of a regular period in percent: row = class level 1–3 (the digit of the class
// code), column = the student's level 1–3 in that subject. Entry 3 × class level + student level − 4.
inline constexpr std::array<int, 9> LevelOneReact{100, 45, 15, 30, 100, 30, 15, 45, 100};

// The chance of LevelOneReact for a class level and a student level. Levels come from the code and the
// parameter table; one outside 1–3 is clamped (and logged) so it can never index past the table.
int LevelOneReactChance(int classLevel, int studentLevel);

class ClassEffects {
 public:
  ClassEffects(ClassDay& day, GameData& data, engine::Random& random);

  // ---- set-ups, each for day.selectedClassItem, each starting the try counter at 0 ----
  // Teacher level, then one participation draw rnd(0..100) per student in order; a chronic student
  // never takes part.
  void RegularClassTime();
  // Teacher level, the count of the class, each student's value and gauge (label and maximum).
  void AcitivityClass();
  void RestClassTime();
  // `slot` is the period's four characters, one per student: a letter of `extraclass` keeps the student
  // in that subject (read from her own entry, catalogue entry 31 + s), any other letter sends her home.
  void ExtraClassTime(const ClassCodeList& catalogue, std::string_view slot);

  // ---- try controllers: tries 1, 2 and 3 (returns true), then the final write (returns false) ----
  bool RegularOrderCotroller();
  bool ActivityOrderController();
  bool RestOrderController();
  bool ExtraOrderController();

  // One regular try: the teacher roll rnd(0..100) ≤ 2L + 8 first, then per student in order
  // rnd(0..100) ≤ influencePara[s]. With `CheckParticipate` only non-participants collect 1 stress;
  // otherwise every student collects `stress`.
  void RegularClassProgress(const StudentInts& influencePara, int stress, bool CheckParticipate);
  // The activity gain of featured student ParaLevelIndex[index] with `multiple` 0.2 (try 2) or 0.1
  // (try 3), computed in single precision as the class always has.
  void ActivityLevelGetValue(int index, float multiple);

  // ---- final writes: values stored as they are, without clamping ----
  void SaveReguralValues();
  void SaveActivityParaValue();
  void SaveRestParaValue();
  void SaveExtraParaValue();

 private:
  void RestTry(int tryNumber);
  void ExtraTry(int tryNumber);
  void WriteStress();
  // 1 when the draw `draw` of 0..100 is ≤ chance.
  int Roll(engine::DrawName draw, int chance);

  ClassDay& day_;
  GameData& data_;
  engine::Random& random_;
};

// ---- value operations of the pre-class mini events, through the clamped change of the table ----
// Every student's stress − 50.
void ReduceStressValues(GameData& data);
// One student's stress + delta.
void ReduceStressTargetValue(GameData& data, int student, int delta);
// Every student's four subject interests + 3.
void IncreaseLikeValues(GameData& data);
// One student's four subject interests + delta.
void IncreaseLikeValues(GameData& data, int studentindex, int delta);
// One student's trust + delta; then the store writes the parameter table to the save file.
void IncreaseTrustValues(DataManager& store, int studentindex, int delta);
// One student's two potentials + 15 each.
void IncreasePotentValues(GameData& data, int studentindex);
// Subject `subjectindex` (0 국어, 1 수학, 2 영어, 3 탐구) + 10 for every student; any other value does
// nothing.
void IncreaseSubjectValue(GameData& data, int subjectindex);

}  // namespace game
