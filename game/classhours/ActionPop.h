// What a touch on the in-class action pop of a regular period does (the pop itself is rolled by
// RollActionPop in MiniEventRules.h and shown by the class room's PresentWarningManager): a raised hand
// rewards the student with a small gain and a little stress, a warning costs her stress but makes her take
// part in the rest of the period. The rule works on the visit's ClassDay and on the value inspectors'
// running sums, so the next try's display already includes the touch. Plain rules, no widgets.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Random.h"
#include "game/classhours/ClassDay.h"
#include "game/classhours/MiniEventRules.h"

namespace game {

namespace actionpop {
// The animator's "Class" value of the touched student.
inline constexpr int kRaisedHandClass = -5;
inline constexpr int kWarnedClass = -10;
inline constexpr int kRaisedHandStress = 1;
inline constexpr int kWarningStress = 3;
// The raised hand's gain is drawn from this range, both ends included.
inline constexpr int kMinGain = 1;
inline constexpr int kMaxGain = 3;
}  // namespace actionpop

// What the screen shows of a touch: the student, her new "Class" value, the gain (0 for a warning) and the
// effect text ("스트레스+1\n{0}+{1}" with the class's value name and the gain, or
// "스트레스+3\n수업태도주의").
struct ActionPopTouch {
  int student = 0;
  ActionPopKind kind = ActionPopKind::raisedHand;
  int gain = 0;
  int classValue = 0;
  std::string text;
  friend bool operator==(const ActionPopTouch&, const ActionPopTouch&) = default;
};

// The touch of the pop of `kind` over student day.EventValues. Nothing happens (and nothing is drawn)
// when no pop is open (EventValues −1). A raised hand draws its gain v with one draw rnd(1..3): working
// stress + 1, working value + v, the running sums value + v and stress + 1. A warning: working stress + 3,
// ClassParticipate ← 1 (she takes part in the remaining tries, also when chronically stressed), the
// running stress sum + 3. The value name is paraname[0] of the running class. The pop is used up:
// EventValues ← −1, so one pop never acts twice.
std::optional<ActionPopTouch> InRegulaClassPopOnClick(ClassDay& day, ActionPopKind kind,
                                                      StudentInts& SumSubjectGetPoints,
                                                      StudentInts& SumStressGetValues,
                                                      engine::Random& random);

}  // namespace game
