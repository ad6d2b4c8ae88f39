/*
 * Moves the start panel from opening through ready to started; an accepted start loads the stored
 * speed index, and each later speed press steps on from it.
 */
#include "game/classhours/ClassStart.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/StoredKeys.h"

namespace game {

namespace {
constexpr int kLastSpeed = classspeed::kSpeedCount - 1;
// The last period of a day is 7 (the second after-school period); a higher "ClassOrder" means the day is
// over.
constexpr int kLastPeriod = 7;
}  // namespace

ClassSpeed SpeedSetting(int index) {
  // Clamped while still signed, because a negative index cast first would become a huge size_t.
  const auto i = static_cast<size_t>(std::clamp(index, 0, kLastSpeed));
  return {classspeed::speedlist[i], classspeed::anispeeds[i], classspeed::speedTexts[i]};
}

int SpeedIndexFromStored(std::optional<int> stored) {
  if (!stored) return 0;
  const int index = std::clamp(*stored, 0, kLastSpeed);
  if (index != *stored) {
    engine::LogWarning(engine::Format("{0} holds {1}, not a speed index (0 to {2}); read as {3}",
                                      keys::SettingSP.Name(), *stored, kLastSpeed, index));
  }
  return index;
}

int NextSpeedIndex(float timeFastFactor) {
  if (timeFastFactor > 0.9f) return 1;
  if (timeFastFactor > 0.6f) return 2;
  if (timeFastFactor > 0.3f) return 3;
  return 0;
}

std::string StartButtonText(int classOrder) {
  // Periods count from 0, so 7 still gives "8교시 시작" and 8 gives the end text.
  if (classOrder > kLastPeriod) return "수업종료";
  return engine::Format("{0}교시 시작", classOrder + 1);
}

void ClassStartState::OpeningFinished() {
  if (phase_ == StartPhase::opening) phase_ = StartPhase::ready;
}

StartOutcome ClassStartState::StartOnClick(bool questRewardIsdone, std::optional<int> storedSpeed) {
  // Checked before the quest, so a press during the opening is ignored even while a result waits.
  if (!StartPressActs()) return StartOutcome::Ignored;
  if (!questRewardIsdone) return StartOutcome::Refused;
  phase_ = StartPhase::started;
  speedindex_ = SpeedIndexFromStored(storedSpeed);
  return StartOutcome::Started;
}

std::optional<int> ClassStartState::FasterOnClick() {
  if (!SpeedPressActs()) return std::nullopt;
  speedindex_ = NextSpeedIndex(Speed().TimeFastFactor);
  return speedindex_;
}

}  // namespace game
