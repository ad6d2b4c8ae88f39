// The rules of the head of student affairs' life guidance (records in game/events/MiniEvents.h): which
// talk is held when the panel opens (a student whose four interests add up to less than 200, or whose
// trust is below 50), the teacher's name put into the talk's lines, what each of the three answers does
// to the parameter table and the line that reports it, and the praise's milk when nobody needs care.
// Plain rules: the life-guidance panel calls them and keeps the state of its visit. Nothing here saves;
// the panel writes the parameter table after each change.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Random.h"
#include "game/core/GameData.h"
#include "game/core/TeacherNameText.h"
#include "game/events/MiniEvents.h"

namespace game {

namespace guidance {
// An interest talk is held while the student's four interests add up to less than this.
inline constexpr int kInterestBelow = 200;
// A trust talk is held while her trust is below this.
inline constexpr int kTrustBelow = 50;
// The praise gives this much milk, drawn uniformly with both ends included.
inline constexpr int kLeastMilk = 1;
inline constexpr int kMostMilk = 3;
// Milk is the first item of the table.
inline constexpr int kMilkEntry = para::kFirstItem;
// The name the praise's line shows for the head of student affairs.
inline constexpr std::string_view kHeadName = "학생주임";
}  // namespace guidance

// Whether talk `item` is about a student who needs it now: an interest talk while her four interests add
// up to less than 200, a trust talk while her trust is below 50. A talk about no student (0-3) never is.
bool NeedsGuidance(const GuidanceTalkItem& item, const GameData& data);

// The talk the panel holds: one of the needed talks among positions 0-7, drawn uniformly (one draw
// rnd(0..n − 1) in list order), or none when nobody needs care (the panel then shows the praise).
std::optional<int> PickupGuidance(const LifeGuidanceList& list, const GameData& data, engine::Random& random);

// A copy of `item` whose reactions' lines (TeacherSay and StudentTalk) carry the teacher's name: the
// students, too, speak of "P반".
GuidanceTalkItem WithPlayerName(const GuidanceTalkItem& item, std::string_view playerName);

// Answer `index` (1-3) of `item` with gain g and stress change c: an interest talk adds g to each of the
// student's four interests, a trust talk adds g to her trust; both add c to her stress. Changes go through
// the table's clamped change; an answer or student that does not exist changes nothing (and is logged).
void ApplyGuidanceAnswer(GameData& data, const GuidanceTalkItem& item, int index);
// The line that reports answer `index`: the stress relief alone when g ≤ 0, the gain alone when c ≤ 0,
// else the gain and the rise of stress.
std::string GuidanceAnswerText(const GuidanceTalkItem& item, int index);

// The praise's milk count, one draw rnd(1..3).
int DrawPraiseMilk(engine::Random& random);
// Raises the milk count (entry 133) by one, `milk` times, each capped by the item capacity.
void GivePraiseMilk(GameData& data, int milk);
std::string PraiseText(int milk);

}  // namespace game
