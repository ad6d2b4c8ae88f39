/*
 * Settles who may offer a talk today, which talk is drawn and what the chosen answer is worth.
 * StudentTalkFlags supplies the flags, TalkButtonsShown turns them into buttons, and
 * PickStudentTalk draws from the kinds TalkTypesOfDay allows. An answer's strength must pass
 * through TalkAnswerResult first, since TalkRewardText and ApplyTalkResult take its result.
 */
#include "game/classhours/TalkRules.h"

#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/classhours/ClassEffects.h"

namespace game {

namespace {

// The draw of the daily roll: rnd(0..100).
constexpr int kRollTop = 100;
// Quarter 7 still draws period12 talks, quarter 8 draws period3.
constexpr int kYearThreeFromQuarter = 8;

}  // namespace

TalkFlagsOfDay StudentTalkFlags(std::optional<int> storedDay,
                                const std::array<int, kStudentCount>& storedFlags, int weekday,
                                engine::Random& random) {
  TalkFlagsOfDay flags;
  // Flags already stored for this weekday are returned as they are, so a second visit does not
  // roll again.
  if (storedDay && *storedDay == weekday) {
    flags.talkOpen = storedFlags;
    return flags;
  }
  flags.rolled = true;
  for (int s = 0; s < kStudentCount; ++s) {
    flags.talkOpen[s] =
        random.Range("talkOffer", 0, kRollTop) <= portion ? talkflag::kOffered : talkflag::kNone;
  }
  return flags;
}

std::array<bool, kStudentCount> TalkButtonsShown(const std::array<int, kStudentCount>& talkOpen,
                                                 int weekday) {
  std::array<bool, kStudentCount> shown{};
  // One held talk hides the buttons of all students, as shown starts out all false.
  for (int flag : talkOpen) {
    if (flag == talkflag::kHeld) return shown;
  }
  // Student weekday − 1 has the day's lead elsewhere: on weekdays 1–4 she is left out; weekdays 0 and 5
  // name no student. Compared as s + 1, which cannot overflow whatever weekday is passed.
  for (int s = 0; s < kStudentCount; ++s) shown[s] = talkOpen[s] == talkflag::kOffered && s + 1 != weekday;
  return shown;
}

std::array<bool, kTalkTypeNames.size()> TalkTypesOfDay(bool chronic, int dday, int quarter) {
  std::array<bool, kTalkTypeNames.size()> kinds{};
  auto allow = [&kinds](TalkType type) { kinds[static_cast<size_t>(type)] = true; };
  // Chronic stress is tested first and so outranks a running exam countdown.
  if (chronic) {
    allow(TalkType::stress);
  } else if (dday >= 0) {
    allow(TalkType::exam);
  } else {
    allow(TalkType::Default);
    allow(quarter >= kYearThreeFromQuarter ? TalkType::period3 : TalkType::period12);
  }
  return kinds;
}

std::optional<int> PickStudentTalk(const StudentTalkList& talks, bool chronic, int dday, int quarter,
                                   engine::Random& random) {
  const auto kinds = TalkTypesOfDay(chronic, dday, quarter);
  std::vector<int> candidates;
  for (size_t i = 0; i < talks.talklist.size(); ++i) {
    const auto type = static_cast<size_t>(talks.talklist[i].type);
    // The size test keeps a type value outside the known kinds from indexing past the array.
    if (type < kinds.size() && kinds[type]) candidates.push_back(static_cast<int>(i));
  }
  if (candidates.empty()) {
    engine::LogError("PickStudentTalk: the student has no talk of the day's kinds");
    return std::nullopt;
  }
  return candidates[random.Range("talkPick", 0, static_cast<int>(candidates.size()) - 1)];
}

// Strength and result are different scales: strength 3 gives result 5, while strength 5 gives the
// trust result. Passing a raw 5 on to ApplyTalkResult would lower stress instead of raising trust.
int TalkAnswerResult(int strength) {
  switch (strength) {
    case 5:
      return kTrustResult;
    case 2:
      return 3;
    case 3:
      return 5;
    default:
      return 1;
  }
}

std::string TalkRewardText(int result) {
  if (result == kTrustResult) return "신뢰도가 1 상승하였습니다";
  return engine::Format("스트레스가 {0} 감소하였습니다", result);
}

void ApplyTalkResult(GameData& data, int student, int result) {
  if (student < 0 || student >= kStudentCount) {
    engine::LogError(engine::Format("ApplyTalkResult: {0} is no student (0-3)", student));
    return;
  }
  switch (result) {
    case kTrustResult:
      data.afterParaValuecheckAndChange(para::Trust(student), 1);
      return;
    case 1:
    case 5:
      ReduceStressTargetValue(data, student, -result);
      return;
    default:
      ReduceStressTargetValue(data, student, -kSingleAnswerResult);
      return;
  }
}

}  // namespace game
