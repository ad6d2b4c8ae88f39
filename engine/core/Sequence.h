// Timed sequences: C++20 coroutines owned by an object (a screen controller or a widget). Starting one
// runs it synchronously up to its first wait; the scheduler resumes it when its wait is over. Stopping
// every sequence of an owner is safe from inside one of them: the caller finishes its synchronous code and
// no stopped sequence ever resumes. Destroying an owner stops its sequences.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class SequenceScheduler;
class SequenceOwner;
struct SequenceState;

// The return type of every timed sequence: `Sequence Blink() { co_await Wait(0.5f); ... }`.
class [[nodiscard]] Sequence {
 public:
  struct promise_type {
    SequenceState* state = nullptr;
    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Sequence& operator=(Sequence&&) = delete;
  ~Sequence();

 private:
  friend class SequenceOwner;
  explicit Sequence(Handle handle) : handle_(handle) {}
  Handle release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }
  Handle handle_;
};

// What a suspended sequence waits for.
enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, FixedStep, Until, Sequence };

// Book-keeping of one started sequence. Owned by the scheduler.
struct SequenceState {
  Sequence::Handle handle;
  SequenceScheduler* scheduler = nullptr;
  SequenceOwner* owner = nullptr;  // cleared when the owner stops everything or goes away
  uint64_t id = 0;
  WaitKind wait = WaitKind::None;
  double wakeTime = 0;      // Seconds: scaled game time at which it resumes
  long afterFrame = 0;      // NextFrame: resumes in the first update phase of a later frame
  long afterFixedStep = 0;  // FixedStep: resumes after a fixed step later than this one
  std::function<bool()> until;
  uint64_t awaitedId = 0;  // Sequence: the id of the sequence it waits for
  bool running = false;
  bool stopped = false;
  bool finished = false;
};

// A handle to a started sequence: ask whether it is still running, or co_await it to wait for its end.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  SequenceHandle(SequenceScheduler* scheduler, uint64_t id) : scheduler_(scheduler), id_(id) {}
  bool Running() const;
  uint64_t Id() const { return id_; }

  bool await_ready() const noexcept { return !Running(); }
  void await_suspend(Sequence::Handle waiter) const;
  void await_resume() const noexcept {}

 private:
  SequenceScheduler* scheduler_ = nullptr;
  uint64_t id_ = 0;
};

// Runs every live sequence of the engine. The frame loop calls the Resume... functions in frame order.
class SequenceScheduler {
 public:
  SequenceScheduler() = default;
  SequenceScheduler(const SequenceScheduler&) = delete;
  SequenceScheduler& operator=(const SequenceScheduler&) = delete;
  ~SequenceScheduler();

  // The clock the waits measure against; the frame loop keeps these in step with its GameClock.
  void SetNow(double gameTime, long frame, long fixedStep) {
    now_ = gameTime;
    frame_ = frame;
    fixedStep_ = fixedStep;
  }
  double Now() const { return now_; }
  long Frame() const { return frame_; }
  long FixedStepIndex() const { return fixedStep_; }

  // Resumes the sequences whose wait is over, oldest wake-up first (ties in start order).
  void ResumeFixedStep();
  void ResumeUpdate();
  void ResumeEndOfFrame();

  // Whether some sequence needs the very next frame (a frame wait, a fixed step, a polled condition).
  bool NeedsEveryFrame() const;
  // The earliest scaled game time at which a timed wait ends; infinity when there is none.
  double NextWakeTime() const;
  size_t LiveCount() const { return states_.size(); }

  bool IsRunning(uint64_t id) const;

 private:
  friend class SequenceOwner;
  friend class SequenceHandle;
  friend struct SequenceWaiter;

  uint64_t Start(SequenceOwner* owner, Sequence::Handle handle);
  void Stop(uint64_t id);
  void Step(SequenceState& state);
  void ReleaseFinished();
  void OnFinished(uint64_t id);
  template <class Due>
  void ResumeWhere(Due due);

  std::vector<std::unique_ptr<SequenceState>> states_;
  uint64_t nextId_ = 1;
  double now_ = 0;
  long frame_ = 0;
  long fixedStep_ = 0;
  int resumeDepth_ = 0;
};

// Anything that runs timed sequences. Destroying the owner stops them.
class SequenceOwner {
 public:
  explicit SequenceOwner(SequenceScheduler* scheduler = nullptr) : scheduler_(scheduler) {}
  SequenceOwner(const SequenceOwner&) = delete;
  SequenceOwner& operator=(const SequenceOwner&) = delete;
  virtual ~SequenceOwner() { StopAllSequences(); }

  void BindScheduler(SequenceScheduler* scheduler) { scheduler_ = scheduler; }
  // An owner may refuse new sequences (a behaviour on an inactive node does).
  virtual bool CanStartSequences() const { return true; }
  SequenceScheduler* Scheduler() const { return scheduler_; }

  // Runs the sequence synchronously up to its first wait and keeps it until it ends or is stopped.
  SequenceHandle StartSequence(Sequence sequence);
  void StopSequence(const SequenceHandle& handle);
  void StopAllSequences();
  size_t RunningSequences() const;

 private:
  friend class SequenceScheduler;
  SequenceScheduler* scheduler_;
  std::vector<uint64_t> ids_;
};

// Awaitable wait objects. They carry only their parameters, so one object may be shared by every
// sequence (the wait cache does exactly that).
class WaitForSeconds {
 public:
  explicit WaitForSeconds(float seconds) : seconds_(seconds) {}
  float Seconds() const { return seconds_; }
  struct Awaiter {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle waiter) const;
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{seconds_}; }

 private:
  float seconds_;
};

struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle waiter) const;
  void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle waiter) const;
  void await_resume() const noexcept {}
};

struct NextFrameAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle waiter) const;
  void await_resume() const noexcept {}
};

struct WaitUntilAwaiter {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Sequence::Handle waiter);
  void await_resume() const noexcept {}
};

inline NextFrameAwaiter NextFrame() { return {}; }
inline WaitUntilAwaiter WaitUntil(std::function<bool()> condition) { return {std::move(condition)}; }

}  // namespace engine
