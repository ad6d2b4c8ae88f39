/*
 * Runs coroutines as timed sequences, with one SequenceState each. When a body awaits,
 * await_suspend notes the kind of wait and its thresholds in that state; the ResumeFixedStep,
 * ResumeUpdate and ResumeEndOfFrame passes then pick the states that are due, and Step resumes
 * them until they suspend again. A sequence that has ended loses its coroutine frame first, while
 * its state stays in states_ until ReleaseFinished runs with no coroutine being resumed. Owners
 * keep only ids, so asking about a released sequence finds nothing and answers false.
 */
#include "engine/core/Sequence.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A wait of 1 s measured over 60 frames of 1/60 s lands a hair short in floating point; the tolerance
// keeps such a wait from slipping one frame late.
constexpr double kTimeTolerance = 1e-6;

SequenceState& StateOf(Sequence::Handle waiter) { return *waiter.promise().state; }

}  // namespace

// Rethrows to learn the exception's type. Returning normally sends the coroutine to its final
// suspend point, so Step ends it like one that ran through.
void Sequence::promise_type::unhandled_exception() noexcept {
  try {
    throw;
  } catch (const std::exception& e) {
    LogError(std::string("a timed sequence ended by an exception: ") + e.what());
  } catch (...) {
    LogError("a timed sequence ended by an unknown exception");
  }
}

Sequence::~Sequence() {
  if (handle_) handle_.destroy();
}

// ---------------------------------------------------------------------------------------------------
// Awaiters: each records what its sequence waits for; the scheduler decides when that is over.

void WaitForSeconds::Awaiter::await_suspend(Sequence::Handle waiter) const {
  SequenceState& state = StateOf(waiter);
  const SequenceScheduler& scheduler = *state.scheduler;
  state.wait = WaitKind::Seconds;
  state.wakeTime = scheduler.Now() + seconds;
  // ResumeUpdate asks for a later frame than this one, so even a wait of 0 s lasts until the next
  // frame.
  state.afterFrame = scheduler.Frame();
}

void WaitForEndOfFrame::await_suspend(Sequence::Handle waiter) const {
  SequenceState& state = StateOf(waiter);
  state.wait = WaitKind::EndOfFrame;
  state.wakeTime = state.scheduler->Now();
}

void WaitForFixedUpdate::await_suspend(Sequence::Handle waiter) const {
  SequenceState& state = StateOf(waiter);
  state.wait = WaitKind::FixedStep;
  state.wakeTime = state.scheduler->Now();
  state.afterFixedStep = state.scheduler->FixedStepIndex();
}

void NextFrameAwaiter::await_suspend(Sequence::Handle waiter) const {
  SequenceState& state = StateOf(waiter);
  state.wait = WaitKind::NextFrame;
  state.wakeTime = state.scheduler->Now();
  state.afterFrame = state.scheduler->Frame();
}

void WaitUntilAwaiter::await_suspend(Sequence::Handle waiter) {
  SequenceState& state = StateOf(waiter);
  state.wait = WaitKind::Until;
  state.until = std::move(condition);
  state.wakeTime = state.scheduler->Now();
  state.afterFrame = state.scheduler->Frame();
}

bool SequenceHandle::Running() const { return scheduler_ && scheduler_->IsRunning(id_); }

void SequenceHandle::await_suspend(Sequence::Handle waiter) const {
  SequenceState& state = StateOf(waiter);
  state.wait = WaitKind::Sequence;
  state.awaitedId = id_;
  state.wakeTime = scheduler_->Now();
}

// ---------------------------------------------------------------------------------------------------

SequenceScheduler::~SequenceScheduler() {
  for (auto& state : states_) {
    if (state->owner) {
      auto& ids = state->owner->ids_;
      ids.erase(std::remove(ids.begin(), ids.end(), state->id), ids.end());
    }
    if (state->handle) state->handle.destroy();
  }
}

uint64_t SequenceScheduler::Start(SequenceOwner* owner, Sequence::Handle handle) {
  auto state = std::make_unique<SequenceState>();
  state->handle = handle;
  state->scheduler = this;
  state->owner = owner;
  state->id = nextId_++;
  // Set before Step, because the awaiters reach the state and the scheduler through the promise.
  handle.promise().state = state.get();
  SequenceState& ref = *state;
  states_.push_back(std::move(state));
  const uint64_t id = ref.id;
  // Listed before the first step, so a body that calls StopAllSequences on its owner also stops
  // itself.
  owner->ids_.push_back(id);
  Step(ref);
  ReleaseFinished();  // may free `ref` when the sequence ended synchronously
  return id;
}

void SequenceScheduler::Step(SequenceState& state) {
  // Cleared before resuming, since the next await fills these fields while resume() runs.
  state.wait = WaitKind::None;
  state.until = nullptr;
  state.running = true;
  // Nested steps count up: a sequence that starts another reaches depth 2, and ReleaseFinished
  // frees nothing until the depth is back to 0, so the references held by outer steps stay valid.
  ++resumeDepth_;
  state.handle.resume();
  --resumeDepth_;
  state.running = false;
  if (state.handle.done()) {
    state.finished = true;
    OnFinished(state.id);
  }
  if (state.finished || state.stopped) {
    // The coroutine is suspended now, so its frame can go; the book-keeping goes in ReleaseFinished.
    state.handle.destroy();
    state.handle = nullptr;
    state.finished = true;
  }
}

void SequenceScheduler::Stop(uint64_t id) {
  for (auto& state : states_) {
    if (state->id != id || state->finished) continue;
    // If A starts B and B stops A, A is still running, so it gets just this mark and Step destroys
    // its frame after it suspends.
    state->stopped = true;
    if (!state->running) {
      // Not on the call stack: safe to end right away. A running one ends when it next suspends.
      state->handle.destroy();
      state->handle = nullptr;
      state->finished = true;
      OnFinished(id);
    }
    return;
  }
}

void SequenceScheduler::OnFinished(uint64_t id) {
  for (auto& state : states_) {
    if (state->wait == WaitKind::Sequence && state->awaitedId == id) {
      // The waiter resumes in the current phase: waiting for another sequence costs no extra frame.
      state->wait = WaitKind::None;
      state->wakeTime = now_;
      // Marks the state as woken, because None alone also describes a sequence that is running.
      // ResumeUpdate and ResumeEndOfFrame look for this pair.
      state->afterFrame = -1;
    }
  }
}

void SequenceScheduler::ReleaseFinished() {
  if (resumeDepth_ > 0) return;
  auto dead = [](const std::unique_ptr<SequenceState>& state) { return state->finished; };
  for (auto& state : states_) {
    if (state->finished && state->owner) {
      auto& ids = state->owner->ids_;
      ids.erase(std::remove(ids.begin(), ids.end(), state->id), ids.end());
    }
  }
  states_.erase(std::remove_if(states_.begin(), states_.end(), dead), states_.end());
}

// Scans again after each batch, because a step can make others due, such as the waiter of a
// sequence that just ended. The pointers in ready survive a Start inside a step, since a growing
// states_ moves its unique_ptrs but not the states.
template <class Due>
void SequenceScheduler::ResumeWhere(Due due) {
  std::vector<SequenceState*> ready;
  for (;;) {
    ready.clear();
    for (auto& state : states_) {
      if (!state->finished && !state->running && state->handle && due(*state)) ready.push_back(state.get());
    }
    if (ready.empty()) break;
    // In one long frame, waits ending at 1.0 s and 1.2 s resume in that order; equal times go by
    // id, the order of starting.
    std::sort(ready.begin(), ready.end(), [](const SequenceState* a, const SequenceState* b) {
      return a->wakeTime != b->wakeTime ? a->wakeTime < b->wakeTime : a->id < b->id;
    });
    for (SequenceState* state : ready) {
      // An earlier sequence of this pass may have stopped this one.
      if (!state->finished && !state->stopped && due(*state)) Step(*state);
    }
  }
  ReleaseFinished();
}

void SequenceScheduler::ResumeFixedStep() {
  ResumeWhere([this](const SequenceState& s) {
    return s.wait == WaitKind::FixedStep && s.afterFixedStep < fixedStep_;
  });
}

void SequenceScheduler::ResumeUpdate() {
  ResumeWhere([this](const SequenceState& s) {
    switch (s.wait) {
      case WaitKind::None:  // woken by the end of an awaited sequence
        return s.afterFrame == -1;
      case WaitKind::NextFrame:
        return s.afterFrame < frame_;
      case WaitKind::Seconds:
        return s.afterFrame < frame_ && now_ + kTimeTolerance >= s.wakeTime;
      case WaitKind::Until:
        // The condition is called in the scan and again just before Step, so it should have no
        // side effects.
        return s.afterFrame < frame_ && s.until && s.until();
      default:
        return false;
    }
  });
}

void SequenceScheduler::ResumeEndOfFrame() {
  ResumeWhere([](const SequenceState& s) {
    return s.wait == WaitKind::EndOfFrame || (s.wait == WaitKind::None && s.afterFrame == -1);
  });
}

// Seconds waits do not count, as NextWakeTime reports them, and a wait on another sequence depends
// on that sequence's own wait.
bool SequenceScheduler::NeedsEveryFrame() const {
  for (const auto& state : states_) {
    if (state->finished) continue;
    switch (state->wait) {
      case WaitKind::NextFrame:
      case WaitKind::EndOfFrame:
      case WaitKind::FixedStep:
      case WaitKind::Until:
        return true;
      case WaitKind::None:
        if (state->afterFrame == -1) return true;
        break;
      default:
        break;
    }
  }
  return false;
}

double SequenceScheduler::NextWakeTime() const {
  double next = std::numeric_limits<double>::infinity();
  for (const auto& state : states_) {
    if (!state->finished && state->wait == WaitKind::Seconds) next = std::min(next, state->wakeTime);
  }
  return next;
}

// A sequence stopped while on the call stack still counts as running until it suspends.
bool SequenceScheduler::IsRunning(uint64_t id) const {
  for (const auto& state : states_) {
    if (state->id == id) return !state->finished;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------------

SequenceHandle SequenceOwner::StartSequence(Sequence sequence) {
  // From here the frame belongs to this function, so each refusal below must destroy it; Start
  // passes it on to the scheduler.
  Sequence::Handle handle = sequence.release();
  if (!handle) return {};
  if (!scheduler_) {
    LogError("a timed sequence was started by an owner that is not attached to the engine");
    handle.destroy();
    return {};
  }
  if (!CanStartSequences()) {
    LogWarning("a timed sequence was not started: its object is inactive");
    handle.destroy();
    return {};
  }
  uint64_t id = scheduler_->Start(this, handle);
  return SequenceHandle(scheduler_, id);
}

void SequenceOwner::StopSequence(const SequenceHandle& handle) {
  if (scheduler_ && handle.Id() != 0) scheduler_->Stop(handle.Id());
}

void SequenceOwner::StopAllSequences() {
  if (!scheduler_) return;
  // Stop works on a copy: stopping never resumes anything, but ReleaseFinished edits ids_.
  std::vector<uint64_t> ids = ids_;
  for (uint64_t id : ids) scheduler_->Stop(id);
  // A sequence that is still on the call stack ends when it suspends; it no longer needs its owner,
  // which may be about to go away.
  for (auto& state : scheduler_->states_) {
    if (state->owner == this) state->owner = nullptr;
  }
  // Cleared by hand, because ReleaseFinished skips states whose owner is null.
  ids_.clear();
  scheduler_->ReleaseFinished();
}

// Asks the scheduler about each id, because ids of ended sequences stay listed while
// ReleaseFinished is held back.
size_t SequenceOwner::RunningSequences() const {
  size_t count = 0;
  for (uint64_t id : ids_) count += scheduler_ && scheduler_->IsRunning(id) ? 1 : 0;
  return count;
}

}  // namespace engine
