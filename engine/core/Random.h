// The one random source of a game session. Every draw of the game goes through it so a run can be
// reproduced from a seed, and tests can script the exact values the next draws return.
#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 0) : engine_(seed) {}

  void Seed(uint64_t seed) { engine_.seed(seed); }

  // A uniform integer with both ends included. Bounds given in the wrong order are swapped.
  int Range(int lo, int hi);
  // A uniform float in [lo, hi].
  float Range(float lo, float hi);

  // Queues values that the next draws return in order, before the seeded generator is used again.
  // A scripted integer is clamped into the asked range so a script cannot push a rule out of bounds.
  void Script(double value) { scripted_.push_back(value); }
  void ClearScript() { scripted_.clear(); }
  size_t ScriptedLeft() const { return scripted_.size(); }

 private:
  std::mt19937_64 engine_;
  std::deque<double> scripted_;
};

}  // namespace engine
