/*
 * Applies one touch on the action pop to the day's working values and the running sums, and
 * returns what the screen shows of it. EventValues names the student on entry and is -1 on every
 * return.
 */
#include "game/classhours/ActionPop.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace game {

std::optional<ActionPopTouch> InRegulaClassPopOnClick(ClassDay& day, ActionPopKind kind,
                                                      StudentInts& SumSubjectGetPoints,
                                                      StudentInts& SumStressGetValues,
                                                      engine::Random& random) {
  const int s = day.EventValues;
  if (s == -1) return std::nullopt;
  // Any other value outside the student range would index past the arrays, so it is logged and
  // cleared, which keeps the next touch from reporting it again.
  if (s < 0 || s >= kStudentCount) {
    engine::LogError(engine::Format("action pop: EventValues {0} is no student", s));
    day.EventValues = -1;
    return std::nullopt;
  }
  ActionPopTouch touch;
  touch.student = s;
  touch.kind = kind;
  if (kind == ActionPopKind::raisedHand) {
    const int v = random.Range("raisedHandGain", actionpop::kMinGain, actionpop::kMaxGain);
    day.stressValues[s] += actionpop::kRaisedHandStress;
    // The same draw goes into the working value, the sum and the text: with v = 2, a value of 12
    // becomes 14 and the sum grows by 2.
    day.subjectValues[s] += v;
    SumSubjectGetPoints[s] += v;
    SumStressGetValues[s] += actionpop::kRaisedHandStress;
    const auto& names = day.selectedClassItem.paraname;
    touch.gain = v;
    touch.classValue = actionpop::kRaisedHandClass;
    touch.text = engine::Format("스트레스+1\n{0}+{1}", names.empty() ? std::string() : names[0], v);
  } else {
    day.stressValues[s] += actionpop::kWarningStress;
    day.ClassParticipate[s] = 1;
    SumStressGetValues[s] += actionpop::kWarningStress;
    touch.classValue = actionpop::kWarnedClass;
    touch.text = "스트레스+3\n수업태도주의";
  }
  day.EventValues = -1;
  return touch;
}

}  // namespace game
