#include "game/classhours/ClassDayRun.h"

#include "game/classhours/ClassEffects.h"
#include "game/classhours/MiniEventRules.h"
#include "game/classhours/StressStatus.h"
#include "game/core/StoredKeys.h"

namespace game {
namespace {

// Runs one period from its set-up to its write-back. The controllers return false once they wrote the
// period's results into the parameter table.
void PlayPeriod(const NextPeriod& period, const ClassCodeList& catalogue, ClassDay& day,
                ClassEffects& effects, engine::Random& random) {
  switch (period.kind) {
    case PeriodKind::regular:
      effects.RegularClassTime();
      effects.RegularOrderCotroller();
      // The action pop is rolled right after the first try, as the room does; nobody touches it here,
      // and try 3 closes it again.
      if (const auto pop = RollActionPop(day.ClassParticipate, random)) day.EventValues = pop->student;
      while (effects.RegularOrderCotroller()) {
      }
      return;
    case PeriodKind::activity:
      effects.AcitivityClass();
      while (effects.ActivityOrderController()) {
      }
      return;
    case PeriodKind::rest:
      effects.RestClassTime();
      while (effects.RestOrderController()) {
      }
      return;
    case PeriodKind::afterSchool:
      effects.ExtraClassTime(catalogue, period.trim);
      while (effects.ExtraOrderController()) {
      }
      return;
    case PeriodKind::finishByEvent:
    case PeriodKind::endOfDay:
      return;
  }
}

}  // namespace

ClassDayRunResult RunClassDay(DataManager& store, const ClassCodeList& catalogue, engine::Random& random) {
  engine::Preferences& prefs = store.Prefs();
  ClassDayRunResult result;
  ClassDay& day = result.day;

  // The screen's opening: its own copy of the catalogue filled from the table, the class order and the
  // statuses of this visit.
  ClassCodeList room = catalogue;
  ClassHourDataSetting(room, store);
  int classOrder = keys::ClassOrder.Get(prefs);
  for (int s = 0; s < kStudentCount; ++s) {
    day.stressStatus[s] = StressStatusFromStored(keys::Stress.At(s).Get(prefs), s);
  }

  ClassEffects effects(day, store, random);
  for (;;) {
    day.LoadStressAndTrust(store);
    const NextPeriod period = ClassTypeFind(room, store.CurrentTimeTable, classOrder);
    if (period.kind == PeriodKind::endOfDay) {
      result.end = ClassFinished(day.stressStatus, day.stressValues);
      break;
    }
    if (period.kind == PeriodKind::finishByEvent) {
      result.end = ClassFinishedByEvent(day.stressStatus, day.stressValues, store.CurrentQuestList);
      break;
    }
    day.selectedClassItem = room.ClassList[static_cast<size_t>(period.entry)];
    classOrder = period.classOrder + 1;
    keys::ClassOrder.Set(prefs, classOrder);
    PlayPeriod(period, room, day, effects, random);
    result.periods.push_back(period);
  }

  store.SaveStudentList();
  store.SaveCurrentQuestList();
  for (const PrefWrite& write : result.end.writes) prefs.SetInt(write.key, write.value);
  return result;
}

}  // namespace game
