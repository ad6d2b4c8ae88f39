/*
 * Range takes a queued script value if TakeScripted yields one, otherwise draws from the seeded
 * generator, and records either result in a bounded history.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

std::string DrawMismatch::Message() const {
  const std::string where = line > 0 ? "rng on line " + std::to_string(line) : "the script";
  return where + " pinned the next draw to \"" + pinned + "\", but the game drew \"" + drawn + "\"";
}

int Random::Range(DrawName draw, int lo, int hi) {
  if (lo > hi) std::swap(lo, hi);
  const std::optional<double> scripted = TakeScripted(draw);
  // A scripted 7.5 for the range 0 to 7 rounds to 8, then clamps to 7. A scripted draw leaves the
  // generator where it was.
  const int value = scripted ? std::clamp(static_cast<int>(std::lround(*scripted)), lo, hi)
                             : std::uniform_int_distribution<int>(lo, hi)(engine_);
  latest_.push_back({std::string(draw.View()), lo, hi, value, scripted.has_value()});
  if (latest_.size() > kRememberedDraws) latest_.pop_front();
  return value;
}

std::optional<double> Random::TakeScripted(DrawName draw) {
  if (scripted_.empty()) return std::nullopt;
  const ScriptedValue& next = scripted_.front();
  if (!next.draw.empty() && next.draw != draw.View()) {
    // The first mismatch is the one to report: later ones follow from it.
    if (!mismatch_) mismatch_ = DrawMismatch{next.draw, next.line, std::string(draw.View())};
    // The pinned value stays at the front, so it also holds back every value behind it until its
    // own draw comes.
    return std::nullopt;
  }
  const double value = next.value;
  scripted_.pop_front();
  return value;
}

std::optional<DrawMismatch> Random::TakeMismatch() { return std::exchange(mismatch_, std::nullopt); }

}  // namespace engine
