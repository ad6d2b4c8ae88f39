// The one random source of a game session. Every draw of the game goes through it so a run can be
// reproduced from a seed, and tests can script the exact values the next draws return.
//
// Every draw says what it is for with a short name written where the game draws
// (`random.Range("participation", 0, 100)`). A scripted value may be pinned to one name: it is then only
// taken by a draw of that name, and a draw of another name while it waits is recorded as a mismatch
// instead of silently taking it, so a rule that starts drawing in another order fails where it changed.
// Plain scripted values are taken by whatever draw comes next, as they always were.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace engine {

// Whether `name` can name a draw: a lowercase letter, then letters and digits. Script lines tell a draw's
// name from a value by it, so a name can never be read as a number.
constexpr bool IsDrawName(std::string_view name) {
  if (name.empty() || name.size() > 32 || name.front() < 'a' || name.front() > 'z') return false;
  for (char c : name) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letter && !(c >= '0' && c <= '9')) return false;
  }
  return true;
}

// The name of one kind of draw. It is made only from a constant written at the draw site, checked while
// compiling, because scripts pin values to it: once a script uses a name it stays as it is.
class DrawName {
 public:
  // Not explicit: a draw site writes the literal, `random.Range("bookStock", 0, 7)`.
  consteval DrawName(const char* name) : name_(name) {
    if (!IsDrawName(name_)) throw "a draw name is a lowercase letter, then letters and digits";
  }
  constexpr std::string_view View() const { return name_; }

 private:
  std::string_view name_;
};

// A value waiting in the script. `draw` is empty for a plain value, which any draw takes.
struct ScriptedValue {
  std::string draw;
  double value = 0;
  // The script line that queued it; 0 when a test queued it from code.
  int line = 0;
};

// A draw that met a value pinned to another name. The value stays queued.
struct DrawMismatch {
  std::string pinned;
  int line = 0;
  std::string drawn;
  // "rng on line 10 pinned the next draw to "participation", but the game drew "teacherScore"".
  std::string Message() const;
};

// One draw as it was made, for the state dump: which name, the range asked, the value returned.
struct DrawRecord {
  std::string draw;
  int lo = 0;
  int hi = 0;
  int value = 0;
  bool scripted = false;
};

class Random {
 public:
  // How many of the latest draws the source remembers for the dump.
  static constexpr size_t kRememberedDraws = 32;

  explicit Random(uint64_t seed = 0) : engine_(seed) {}

  void Seed(uint64_t seed) { engine_.seed(seed); }

  // A uniform integer with both ends included. Bounds given in the wrong order are swapped.
  int Range(DrawName draw, int lo, int hi);

  // Queues a value that the next draw returns, before the seeded generator is used again. A scripted
  // value is clamped into the asked range so a script cannot push a rule out of bounds.
  void Script(double value) { scripted_.push_back({std::string(), value, 0}); }
  // Queues a value that only a draw named `draw` may take. `line` is the script line that queued it.
  void Script(std::string_view draw, double value, int line = 0) {
    scripted_.push_back({std::string(draw), value, line});
  }
  void ClearScript() { scripted_.clear(); }
  size_t ScriptedLeft() const { return scripted_.size(); }
  const std::deque<ScriptedValue>& Scripted() const { return scripted_; }

  // The first draw that met a value pinned to another name since the last call, and forgets it. The
  // script runner fails the line during which it happened.
  std::optional<DrawMismatch> TakeMismatch();
  const std::deque<DrawRecord>& LatestDraws() const { return latest_; }

 private:
  // The scripted value for a draw named `draw`, taken from the queue; nothing when the queue is empty or
  // its first value is pinned to another draw (recorded as a mismatch).
  std::optional<double> TakeScripted(DrawName draw);

  std::mt19937_64 engine_;
  std::deque<ScriptedValue> scripted_;
  std::optional<DrawMismatch> mismatch_;
  std::deque<DrawRecord> latest_;
};

}  // namespace engine
