// The shared wait objects of every timed sequence: one wait-for-seconds object per duration (compared
// for exact equality, created on first use and kept for the whole run), one end-of-frame wait and one
// fixed-step wait. Sharing is safe because a wait object carries only its duration.
#pragma once

#include "engine/core/Sequence.h"

namespace engine {

class YieldInstructionCache {
 public:
  static const engine::WaitForSeconds& WaitForSeconds(float seconds);
  static const engine::WaitForEndOfFrame& WaitForEndOfFrame();
  static const engine::WaitForFixedUpdate& WaitForFixedUpdate();
  static size_t CachedDurations();
};

// Shorthand used by the screens: `co_await Wait(0.5f);`.
inline const WaitForSeconds& Wait(float seconds) { return YieldInstructionCache::WaitForSeconds(seconds); }

}  // namespace engine
