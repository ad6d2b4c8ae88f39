#include "engine/ui/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// The overshoot of the back curves (about 10 %).
constexpr float kBack = 1.70158f;
// Absorbs the rounding of summed frame times, so a motion ends in the frame its time is up.
constexpr double kTimeTolerance = 1e-6;

// Callbacks may add or clear callbacks: they run from a copy.
void Call(std::vector<Tween::Callback> callbacks) {
  for (auto& callback : callbacks) {
    // Calling an empty std::function throws, so an empty callback is skipped.
    if (callback) callback();
  }
}

float Fraction(double now, double start, double length) {
  // A zero length counts as finished, which also avoids dividing by zero.
  if (length <= 0) return 1;
  const double elapsed = now - start;
  return elapsed >= length - kTimeTolerance ? 1.0f
                                            : static_cast<float>(std::clamp(elapsed / length, 0.0, 1.0));
}

}  // namespace

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InBack:
      // Dips below 0 early on: at t = 0.5 it gives about -0.088, and OutBack mirrors that with
      // about 1.088.
      return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      const float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
  }
  return t;
}

double Tween::Now() const {
  // A motion's start is a reading of this clock, so useUnscaledTime must not change while one
  // runs.
  GameClock& clock = GetEngine().Clock();
  return useUnscaledTime ? clock.UnscaledTime() : clock.Time();
}

// Reads the node once, before the tween first changes it. Later outside edits of the scale or
// position are not picked up and get overwritten whenever Apply writes them.
void Tween::Learn() {
  if (state_.known) return;
  state_.known = true;
  state_.open = GetNode().ActiveSelf();
  state_.openness = state_.open ? 1.0f : 0.0f;
  state_.rest = GetNode().rect.position;
  state_.restScale = GetNode().rect.scale;
}

bool Tween::IsOpen() const { return state_.known ? state_.open : GetNode().ActiveSelf(); }

void Tween::Awake() {
  if (!fadeImage) return;
  // Bound when the tween wakes rather than when it is built, so the clone of a template fades its own
  // picture, not the template's.
  Image* image = GetNode().GetComponent<Image>();
  if (image == nullptr) return;
  const float alpha = image->Alpha();
  SetAlphaTarget([image, alpha](float openness) { image->SetAlpha(openness * alpha); });
}

void Tween::Open() { StartPanel(true); }
void Tween::Close() { StartPanel(false); }
void Tween::Toggle() { StartPanel(!IsOpen()); }

void Tween::StartPanel(bool open) {
  Learn();
  if (open) {
    // A hidden panel that opens starts from closed, whatever it looked like when it was hidden.
    if (!GetNode().ActiveSelf() && !state_.panel.running) state_.openness = 0;
    GetNode().SetActive(true);
  }
  const float target = open ? 1.0f : 0.0f;
  if (state_.open == open && (state_.panel.running || state_.openness == target)) {
    // Already there or on the way: nothing new starts and nothing is called twice.
    return;
  }
  state_.open = open;
  // The motion continues from what is shown, over the part of the way that is left.
  const float distance = std::min(1.0f, std::abs(target - state_.openness));
  // With a duration of 0.25, closing from openness 0.4 takes 0.1 seconds.
  state_.panel = Motion{state_.openness, target, Now(), duration * distance, true};
  // Shows the starting state now, so a reopened panel does not appear at its old size before the
  // first Update.
  Apply(animatePosition);
  if (state_.panel.length <= 0) {
    FinishPanel();
    return;
  }
  RefreshUpdate();
}

// Stops only the panel motion; a glide in progress carries on.
void Tween::Snap(bool open) {
  Learn();
  state_.open = open;
  state_.panel.running = false;
  state_.openness = open ? 1.0f : 0.0f;
  if (open) GetNode().SetActive(true);
  Apply(animatePosition);
  if (!open && deactivateWhenClosed) GetNode().SetActive(false);
  RefreshUpdate();
}

void Tween::MoveTo(Vec2 target, float seconds, Callback done) {
  Learn();
  state_.move = Glide{state_.rest, target, Now(), std::max(0.0f, seconds), true, std::move(done)};
  if (seconds <= 0) {
    state_.rest = target;
    state_.move.running = false;
    // Moved out before the call, so the callback can start another MoveTo without overwriting
    // itself.
    Callback finished = std::move(state_.move.done);
    Apply(true);
    RefreshUpdate();
    if (finished) finished();
    return;
  }
  RefreshUpdate();
}

// The alpha target and the callback of a running MoveTo stay.
void Tween::ClearCallbacks() {
  state_.onOpened.clear();
  state_.onClosed.clear();
  state_.onFinished.clear();
}

void Tween::FinishPanel() {
  state_.panel.running = false;
  state_.openness = state_.panel.to;
  Apply(animatePosition || state_.move.running);
  RefreshUpdate();
  if (state_.open) {
    Call(state_.onOpened);
  } else {
    // Hidden before the callbacks run, so one that reopens the panel is not undone.
    if (deactivateWhenClosed) GetNode().SetActive(false);
    Call(state_.onClosed);
  }
  Call(state_.onFinished);
}

void Tween::Apply(bool writePosition) {
  Node& node = GetNode();
  const float openness = state_.openness;
  if (animateScale) {
    // An easing that passes below 0 would otherwise mirror the panel.
    const float grow = std::max(0.0f, openness);
    node.rect.scale = {state_.restScale.x * grow, state_.restScale.y * grow};
  }
  if (writePosition) {
    // Not clamped, so an overshoot shows: openness 1.1 with an offset of 100 lands 10 beyond the
    // rest position, on the far side.
    const float away = animatePosition ? 1 - openness : 0.0f;
    node.rect.position = {state_.rest.x + closedOffset.x * away, state_.rest.y + closedOffset.y * away};
  }
  if (state_.setAlpha) state_.setAlpha(std::clamp(openness, 0.0f, 1.0f));
}

void Tween::RefreshUpdate() { SetUpdateEnabled(Animating()); }

void Tween::Update() {
  // A clone may arrive with the update of the original's motion: it has nothing to animate.
  if (!Animating()) {
    RefreshUpdate();
    return;
  }
  const double now = Now();
  // Remembered because the glide may end below, and the last Apply must still write the position.
  const bool gliding = state_.move.running;
  if (gliding) {
    Glide& move = state_.move;
    const float f = Fraction(now, move.start, move.length);
    const float e = f >= 1 ? 1.0f : Evaluate(openEase, f);
    state_.rest = {move.from.x + (move.to.x - move.from.x) * e, move.from.y + (move.to.y - move.from.y) * e};
    if (f >= 1) {
      move.running = false;
      Callback done = std::move(move.done);
      Apply(true);
      RefreshUpdate();
      if (done) done();
    }
  }
  if (state_.panel.running) {
    Motion& panel = state_.panel;
    const float f = Fraction(now, panel.start, panel.length);
    const float e = Evaluate(panel.to > panel.from ? openEase : closeEase, f);
    state_.openness = panel.from + (panel.to - panel.from) * e;
    if (f >= 1) {
      FinishPanel();
      return;
    }
  }
  Apply(animatePosition || gliding);
  RefreshUpdate();
}

}  // namespace engine
