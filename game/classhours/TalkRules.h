// The rules of the students' talks in the class room before the first period: which students want to talk
// on a weekday (one roll per student, kept for the weekday in the preference store), which talk buttons
// are offered, which talks a student draws from and the uniform pick, and what an answer does by its
// strength. Plain rules over values handed in: the class room's talk manager reads the preference keys,
// calls these and writes back what they say (every function says what the screen must store). Nothing
// here saves.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Random.h"
#include "game/classhours/StudentTalk.h"
#include "game/core/GameData.h"

namespace game {

// A student's talk flag of the day.
namespace talkflag {
inline constexpr int kNone = 0;     // she does not ask to talk
inline constexpr int kOffered = 1;  // her talk button may be shown
inline constexpr int kHeld = 2;     // a talk was held today
}  // namespace talkflag

// Chance of a talk per student and weekday: she asks when rnd(0..100) ≤ portion, 16 in 101.
inline constexpr int portion = 15;

// The preference keys (keys::TalkDay, keys::TalkFlag): "LD" the weekday the stored flags belong to,
// "LD{0}" student s's flag.

// The talk flags of the class room's visit.
struct TalkFlagsOfDay {
  std::array<int, kStudentCount> talkOpen{};
  // True when the flags were rolled anew: the screen then writes "LD" ← the weekday and "LD{s}" ←
  // talkOpen[s] for every student. False when the stored flags were taken: nothing is written.
  bool rolled = false;
  friend bool operator==(const TalkFlagsOfDay&, const TalkFlagsOfDay&) = default;
};

// The flags for `weekday` (Dayinfo[4]). `storedDay` is "LD" when the key exists; `storedFlags` what the
// keys "LD{s}" hold (a missing key read as 0). When the stored day is the weekday the stored flags are
// kept; otherwise one draw rnd(0..100) is made per student in student order.
TalkFlagsOfDay StudentTalkFlags(std::optional<int> storedDay,
                                const std::array<int, kStudentCount>& storedFlags, int weekday,
                                engine::Random& random);

// Which talk buttons open: none once some student's talk was held today; otherwise every student whose
// flag is kOffered, except student weekday − 1 (on weekdays 1–4 that student gets no button).
std::array<bool, kStudentCount> TalkButtonsShown(const std::array<int, kStudentCount>& talkOpen, int weekday);

// The kinds of talk a student draws from today: stress while she is chronically stressed (`chronic`);
// otherwise exam while an exam countdown runs (`dday` 0 or more); otherwise Default with period3 in year
// 3 (quarter counter Dayinfo[1] above 7) or with period12 before.
std::array<bool, kTalkTypeNames.size()> TalkTypesOfDay(bool chronic, int dday, int quarter);

// The talk student `student` gets when her button is touched: one of her talks of the day's kinds, drawn
// uniformly with one draw rnd(0..n − 1) over the n candidates in list order. An empty pool (which the
// talk file's loader refuses) gives no talk and no draw. Touching the button also sets her flag to
// kHeld: the screen writes "LD{s}" ← 2 before the talk box opens.
std::optional<int> PickStudentTalk(const StudentTalkList& talks, bool chronic, int dday, int quarter,
                                   engine::Random& random);

// The result r of an answer of strength v: 5 → 10, 2 → 3, 3 → 5, any other → 1. A talk with a single
// answer shows and gives kSingleAnswerResult.
int TalkAnswerResult(int strength);
inline constexpr int kSingleAnswerResult = 3;
// The result that raises trust instead of lowering stress.
inline constexpr int kTrustResult = 10;

// The reward text of result r: "신뢰도가 1 상승하였습니다" for kTrustResult, else
// "스트레스가 {0} 감소하였습니다" with r.
std::string TalkRewardText(int result);

// What the talk box's end button does with result r: 1 → the student's stress − 1, 5 → stress − 5,
// kTrustResult → trust + 1, any other (3) → stress − 3, through the table's clamped change. The screen
// then writes the parameter table (SaveStudentList).
void ApplyTalkResult(GameData& data, int student, int result);

}  // namespace game
