#include "engine/core/YieldInstructionCache.h"

#include <map>
#include <memory>

namespace engine {
namespace {

// Keyed by the exact float: 0.1f and 0.1000001f are different waits, as the game expects.
std::map<float, std::unique_ptr<engine::WaitForSeconds>>& Durations() {
  static std::map<float, std::unique_ptr<engine::WaitForSeconds>> durations;
  return durations;
}

}  // namespace

const engine::WaitForSeconds& YieldInstructionCache::WaitForSeconds(float seconds) {
  auto& slot = Durations()[seconds];
  if (!slot) slot = std::make_unique<engine::WaitForSeconds>(seconds);
  return *slot;
}

const engine::WaitForEndOfFrame& YieldInstructionCache::WaitForEndOfFrame() {
  static const engine::WaitForEndOfFrame wait;
  return wait;
}

const engine::WaitForFixedUpdate& YieldInstructionCache::WaitForFixedUpdate() {
  static const engine::WaitForFixedUpdate wait;
  return wait;
}

size_t YieldInstructionCache::CachedDurations() { return Durations().size(); }

}  // namespace engine
