/*
 * Tracks the current state's time as a base value plus clock progress since that base, so
 * StateTime can be asked at any moment without per-frame counting. Setters and declarations change
 * parameters, states or listeners and then call RefreshUpdate, which turns the frame callback on
 * or off according to NeedsUpdate. Update handles clip ends first, then changed parameters, then
 * the sprite. Every change of state goes through Enter, which restarts the time base and raises a
 * generation number that ClipEnded uses to notice a listener switching states.
 */
#include "engine/ui/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Absorbs the rounding of summed frame times, so a clip ends in the frame its time is up.
constexpr double kTimeTolerance = 1e-6;
// A listener hears at most this many loop ends in one frame, however fast the clip runs.
constexpr long kMaxLoopEndsPerFrame = 64;

const char* TypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Int:
      return "int";
    case AnimatorParameterType::Float:
      return "float";
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Trigger:
      return "trigger";
  }
  return "?";
}

// A looping clip of length 0 counts as one that does not loop, because the loop arithmetic divides
// by the length. Such a clip ends in its first update.
bool Loops(const AnimationClip& clip) { return clip.loop && clip.length > 0; }

}  // namespace

// ---- the machine ----

std::string Animator::Label() const {
  return "animator " + (HasNode() ? GetNode().Path() : std::string("(not attached)"));
}

// Returns -1 for an unknown name. Indices stay valid for the animator's life because states are
// only appended, so transitions and playback can store them instead of names.
int Animator::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

bool Animator::HasState(std::string_view name) const { return IndexOf(name) >= 0; }

void Animator::AddState(std::string name, AnimationClip clip) {
  if (HasState(name)) {
    LogError(Label() + ": state \"" + name + "\" is declared twice");
    return;
  }
  // A negative length becomes 0, so later code only has to tell zero from positive.
  clip.length = std::max(0.0f, clip.length);
  states_.push_back({std::move(name), std::move(clip)});
  // Covers states declared once the node is in an engine; for states declared earlier, Awake
  // enters the first one. Enter needs the engine because it reads the clock.
  if (playback_.state < 0 && HasNode() && GetNode().HasEngine()) Enter(0, 0);
}

void Animator::AddTransition(std::string_view from, std::string_view to,
                             std::vector<AnimatorCondition> conditions, bool atClipEnd) {
  const int fromIndex = IndexOf(from);
  const int toIndex = IndexOf(to);
  if (fromIndex < 0 || toIndex < 0) {
    LogError(Label() + ": transition " + std::string(from) + " -> " + std::string(to) +
             " names an unknown state");
    return;
  }
  transitions_.push_back({fromIndex, toIndex, std::move(conditions), atClipEnd});
  // A transition that waits for the clip end can make a clip observed that nothing watched before,
  // so the need for updates is worked out again.
  RefreshUpdate();
}

void Animator::AddAnyStateTransition(std::string_view to, std::vector<AnimatorCondition> conditions,
                                     bool atClipEnd) {
  const int toIndex = IndexOf(to);
  if (toIndex < 0) {
    LogError(Label() + ": transition to unknown state \"" + std::string(to) + "\"");
    return;
  }
  // Tried before the transitions of the current state.
  transitions_.push_back({-1, toIndex, std::move(conditions), atClipEnd});
  // The stable partition keeps declaration order within both groups, and that order decides which
  // transition wins when several apply.
  std::stable_partition(transitions_.begin(), transitions_.end(),
                        [](const Transition& t) { return t.from < 0; });
  RefreshUpdate();
}

// ---- parameters ----

Animator::Parameter* Animator::Writable(std::string_view name, AnimatorParameterType type) {
  auto it = parameters_.find(name);
  if (it == parameters_.end()) {
    // The first write fixes the parameter's type. Later writes of another type are logged and
    // change nothing.
    it = parameters_.emplace(std::string(name), Parameter{type}).first;
  } else if (it->second.type != type) {
    LogError(Label() + ": parameter \"" + std::string(name) + "\" is a " + TypeName(it->second.type) +
             ", not a " + TypeName(type));
    return nullptr;
  }
  return &it->second;
}

// A parameter of another type reads like a missing one, without a log line, unlike in Writable.
const Animator::Parameter* Animator::Find(std::string_view name, AnimatorParameterType type) const {
  auto it = parameters_.find(name);
  return it != parameters_.end() && it->second.type == type ? &it->second : nullptr;
}

void Animator::SetInteger(std::string_view name, int value) {
  // The time so far ran at the old speed (before the parameter existed, at a factor of 1).
  if (name == speedParameter) Rebase();
  Parameter* p = Writable(name, AnimatorParameterType::Int);
  // Writing the value already held does not mark the machine dirty, so a screen may set the same
  // value every frame without causing evaluations.
  if (!p || p->intValue == value) return;
  p->intValue = value;
  Changed();
}

int Animator::GetInteger(std::string_view name) const {
  const Parameter* p = Find(name, AnimatorParameterType::Int);
  return p ? p->intValue : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
  // The time so far ran at the old speed (before the parameter existed, at a factor of 1).
  if (name == speedParameter) Rebase();
  Parameter* p = Writable(name, AnimatorParameterType::Float);
  if (!p || p->floatValue == value) return;
  p->floatValue = value;
  Changed();
}

float Animator::GetFloat(std::string_view name) const {
  const Parameter* p = Find(name, AnimatorParameterType::Float);
  return p ? p->floatValue : 0.0f;
}

void Animator::SetBool(std::string_view name, bool value) {
  Parameter* p = Writable(name, AnimatorParameterType::Bool);
  if (!p || p->boolValue == value) return;
  p->boolValue = value;
  Changed();
}

bool Animator::GetBool(std::string_view name) const {
  const Parameter* p = Find(name, AnimatorParameterType::Bool);
  return p && p->boolValue;
}

void Animator::SetTrigger(std::string_view name) {
  Parameter* p = Writable(name, AnimatorParameterType::Trigger);
  // A trigger stays set until a transition takes it or ResetTrigger clears it; setting it twice
  // before that counts once.
  if (!p || p->boolValue) return;
  p->boolValue = true;
  Changed();
}

void Animator::ResetTrigger(std::string_view name) {
  // No evaluation is requested, since clearing a trigger cannot make any condition become true.
  if (Parameter* p = Writable(name, AnimatorParameterType::Trigger)) p->boolValue = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
  const Parameter* p = Find(name, AnimatorParameterType::Trigger);
  return p && p->boolValue;
}

void Animator::Changed() {
  playback_.dirty = true;
  RefreshUpdate();
}

bool Animator::Holds(const AnimatorCondition& condition) const {
  auto it = parameters_.find(condition.parameter);
  // A parameter that was never set fails every mode, NotEquals and IsFalse included.
  if (it == parameters_.end()) return false;
  const Parameter& p = it->second;
  using Mode = AnimatorCondition::Mode;
  switch (condition.mode) {
    case Mode::Equals:
    case Mode::NotEquals: {
      bool equal = false;
      // For an int parameter only the equality modes round the threshold. With a threshold of 2.6,
      // Equals holds for 3, while Greater also holds for 3 because it compares with 2.6 itself.
      if (p.type == AnimatorParameterType::Int)
        equal = p.intValue == std::lround(condition.threshold);
      else if (p.type == AnimatorParameterType::Float)
        equal = p.floatValue == condition.threshold;
      else
        return false;
      // For NotEquals the left side is false, so the result is true exactly when the values
      // differ.
      return (condition.mode == Mode::Equals) == equal;
    }
    case Mode::Greater:
    case Mode::Less: {
      float value = 0;
      if (p.type == AnimatorParameterType::Int)
        value = static_cast<float>(p.intValue);
      else if (p.type == AnimatorParameterType::Float)
        value = p.floatValue;
      else
        return false;
      return condition.mode == Mode::Greater ? value > condition.threshold : value < condition.threshold;
    }
    case Mode::IsTrue:
      return p.type == AnimatorParameterType::Bool && p.boolValue;
    case Mode::IsFalse:
      return p.type == AnimatorParameterType::Bool && !p.boolValue;
    case Mode::Triggered:
      return p.type == AnimatorParameterType::Trigger && p.boolValue;
  }
  return false;
}

// ---- time ----

double Animator::Now() const {
  GameClock& clock = GetEngine().Clock();
  return useUnscaledTime ? clock.UnscaledTime() : clock.Time();
}

float Animator::EffectiveSpeed() const {
  float factor = 1;
  if (!speedParameter.empty()) {
    auto it = parameters_.find(speedParameter);
    if (it != parameters_.end() && it->second.type == AnimatorParameterType::Float)
      factor = it->second.floatValue;
    if (it != parameters_.end() && it->second.type == AnimatorParameterType::Int) {
      factor = static_cast<float>(it->second.intValue);
    }
  }
  // The floor of 0 keeps state time from running backwards, which the processed mark relies on. A
  // speed of 2 with a parameter of 1.5 gives 3; a speed parameter that is a bool or trigger leaves
  // the factor at 1.
  return std::max(0.0f, playback_.speed * factor);
}

double Animator::StateTime() const {
  if (playback_.state < 0) return 0;
  if (playback_.paused) return playback_.baseTime;
  // With a base of 1.0, an effective speed of 2 and 0.5 s on the clock since, the result is 2.0.
  // The value is not capped at the clip length; Update uses the excess as carry.
  return playback_.baseTime + (Now() - playback_.baseClock) * EffectiveSpeed();
}

void Animator::Rebase() {
  if (playback_.state < 0) return;
  // The time must be read before the base clock moves, or the progress since the last base would
  // be lost. Callers must do this before they change the speed, as the old speed applies to that
  // stretch.
  playback_.baseTime = StateTime();
  playback_.baseClock = Now();
}

void Animator::SetSpeed(float speed) {
  Rebase();
  playback_.speed = speed;
}

void Animator::Enter(int state, double startTime) {
  Playback& p = playback_;
  p.state = state;
  p.baseTime = startTime;
  p.baseClock = Now();
  // A state entered while the node is hidden holds at its start time until OnEnable.
  p.paused = !GetNode().ActiveInHierarchy();
  // Ends that lie before the start time count as handled, so time carried into a looping clip does
  // not report loops it skipped.
  p.processed = startTime;
  p.ended = false;
  p.dirty = true;  // the new state's transitions may already apply
  p.lastSprite = -1;
  // Raised even when the same state is entered again, so ClipEnded also notices a restart.
  ++p.generation;
  ShowSprite(startTime);
  RefreshUpdate();
}

void Animator::Play(std::string_view state) {
  const int index = IndexOf(state);
  if (index < 0) {
    LogError(Label() + ": no state \"" + std::string(state) + "\" to play");
    return;
  }
  Enter(index, 0);
}

const std::string& Animator::CurrentState() const {
  static const std::string kNone;
  return playback_.state >= 0 ? states_[playback_.state].name : kNone;
}

float Animator::NormalizedTime() const {
  if (playback_.state < 0) return 0;
  const AnimationClip& clip = states_[playback_.state].clip;
  const double t = StateTime();
  if (clip.length <= 0) return 1;
  if (!Loops(clip)) return static_cast<float>(std::min(1.0, t / clip.length));
  const double loops = std::floor((t + kTimeTolerance) / clip.length);
  // With length 2 and time 5, two loops are taken off and 1 / 2 gives 0.5. Just below a boundary
  // the tolerance already counts the new loop, which makes the remainder slightly negative; the
  // max turns that into 0.
  return static_cast<float>(std::max(0.0, t - loops * clip.length) / clip.length);
}

int Animator::SpriteIndex(const AnimationClip& clip, double time) const {
  const int frames = static_cast<int>(clip.sprites.size());
  if (frames == 0) return -1;
  if (clip.length <= 0) return frames - 1;
  double phase = std::min(time, static_cast<double>(clip.length));
  if (Loops(clip))
    phase = std::max(0.0, time - std::floor((time + kTimeTolerance) / clip.length) * clip.length);
  // Four sprites over 1 second change every 0.25 s, so time 0.5 gives index 2. At the full length
  // the formula gives 4, and the clamp holds the last frame.
  const int index = static_cast<int>(std::floor(phase / clip.length * frames + kTimeTolerance));
  return std::clamp(index, 0, frames - 1);
}

std::string Animator::CurrentSprite() const {
  if (playback_.state < 0) return "";
  const AnimationClip& clip = states_[playback_.state].clip;
  const int index = SpriteIndex(clip, StateTime());
  return index < 0 ? "" : clip.sprites[index];
}

void Animator::ShowSprite(double time) {
  if (!playback_.spriteTarget || playback_.state < 0) return;
  const AnimationClip& clip = states_[playback_.state].clip;
  const int index = SpriteIndex(clip, time);
  if (index < 0 || index == playback_.lastSprite) return;
  playback_.lastSprite = index;
  playback_.spriteTarget(clip.sprites[index]);
}

// ---- listeners ----

void Animator::OnClipEnd(ClipEndCallback callback) {
  playback_.clipEndListeners.push_back(std::move(callback));
  RefreshUpdate();
}

void Animator::ClearClipEndListeners() {
  playback_.clipEndListeners.clear();
  RefreshUpdate();
}

void Animator::SetSpriteTarget(SpriteTarget target) {
  playback_.spriteTarget = std::move(target);
  // Forgetting the last index makes the new target receive the current frame at once, even if the
  // old target had already shown it.
  playback_.lastSprite = -1;
  ShowSprite(StateTime());
  RefreshUpdate();
}

// ---- the frame ----

bool Animator::HasClipEndTransition(int state) const {
  return std::any_of(transitions_.begin(), transitions_.end(),
                     [state](const Transition& t) { return t.atClipEnd && (t.from < 0 || t.from == state); });
}

bool Animator::NeedsUpdate() const {
  const Playback& p = playback_;
  if (p.state < 0) return false;
  // A change forces one evaluation even if nothing observes the clip.
  if (p.dirty) return true;
  const AnimationClip& clip = states_[p.state].clip;
  // A clip with a single sprite needs no frame work, because Enter has already shown it.
  const bool observed = !p.clipEndListeners.empty() || HasClipEndTransition(p.state) ||
                        (p.spriteTarget && clip.sprites.size() > 1);
  if (!observed) return false;
  return Loops(clip) || !p.ended;
}

void Animator::RefreshUpdate() {
  const bool needed = NeedsUpdate();
  if (needed && !UpdateEnabled() && playback_.state >= 0) {
    // Nothing watched the clip while the animator slept: what passed meanwhile is not replayed.
    const double t = StateTime();
    // A 1-second loop that ran unobserved to 5.3 has its processed mark moved there, so a listener
    // added now first hears the end at 6. For a clip that has run out, setting the ended flag
    // likewise keeps the old end from being reported late.
    if (t > playback_.processed) {
      playback_.processed = t;
      const AnimationClip& clip = states_[playback_.state].clip;
      if (!Loops(clip) && t >= clip.length - kTimeTolerance) playback_.ended = true;
    }
  }
  SetUpdateEnabled(needed);
}

bool Animator::ClipEnded(const std::string& state) {
  const unsigned generation = playback_.generation;
  std::vector<ClipEndCallback> listeners = playback_.clipEndListeners;  // a listener may add or clear
  for (auto& listener : listeners) {
    if (listener) listener(state);
    // Once a listener has entered a state, the remaining listeners are skipped, and the false
    // result tells Update to leave the new state alone until the next frame.
    if (playback_.generation != generation) return false;
  }
  return true;
}

bool Animator::TryTransition(bool atClipEnd, double carry) {
  Playback& p = playback_;
  // A finished clip that does not loop keeps waiting at its end, so its end transitions stay open
  // to later parameter changes.
  const bool waitingAtEnd = p.ended && !Loops(states_[p.state].clip);
  for (const Transition& t : transitions_) {
    if (t.from >= 0 && t.from != p.state) continue;
    // Without this, an any-state transition whose conditions stay true would restart its own
    // target again and again. A transition declared from a state to itself is still allowed.
    if (t.from < 0 && t.to == p.state) continue;
    if (atClipEnd ? !t.atClipEnd : (t.atClipEnd && !waitingAtEnd)) continue;
    if (!std::all_of(t.conditions.begin(), t.conditions.end(), [this](auto& c) { return Holds(c); }))
      continue;
    // Triggers are reset only after all conditions hold, so a transition that fails on another
    // condition leaves them set for the next candidate.
    for (const AnimatorCondition& c : t.conditions) {
      if (c.mode == AnimatorCondition::Mode::Triggered) ResetTrigger(c.parameter);
    }
    // Carry is the time past the clip end, so chained clips lose none of it. It can be slightly
    // below 0 when the tolerance ended the clip early, hence the max.
    Enter(t.to, std::max(0.0, carry));
    return true;
  }
  return false;
}

void Animator::Awake() {
  if (playback_.state < 0 && !states_.empty()) Enter(0, 0);
}

void Animator::OnEnable() {
  if (!playback_.paused) return;
  playback_.paused = false;
  // Restarting the base clock here leaves the hidden period out of the state time.
  playback_.baseClock = Now();
  RefreshUpdate();
}

void Animator::OnDisable() {
  if (playback_.state < 0 || playback_.paused) return;
  // Must come before the paused flag is set, because StateTime returns the old base time once
  // paused.
  playback_.baseTime = StateTime();
  playback_.paused = true;
}

void Animator::Update() {
  Playback& p = playback_;
  if (!NeedsUpdate()) {
    RefreshUpdate();
    return;
  }
  // Copies: a listener may declare states, which moves them.
  const std::string name = states_[p.state].name;
  const double length = states_[p.state].clip.length;
  const double t = StateTime();
  if (!Loops(states_[p.state].clip)) {
    if (!p.ended && t >= length - kTimeTolerance) {
      // Set before the listeners run, so this end is handled once whatever they do.
      p.ended = true;
      p.processed = t;
      if (!ClipEnded(name)) return;
      if (TryTransition(true, t - length)) return;
    }
  } else {
    const long before = static_cast<long>(std::floor((p.processed + kTimeTolerance) / length));
    const long after = static_cast<long>(std::floor((t + kTimeTolerance) / length));
    // With length 1, a processed mark of 0.9 and time 3.2, loops 1, 2 and 3 are reported. If 100
    // loops passed since mark 0, the cap starts at 37 and reports the latest 64.
    for (long loop = std::max(before + 1, after - kMaxLoopEndsPerFrame + 1); loop <= after; ++loop) {
      // The mark sits exactly on the loop boundary, so a transition taken here carries over
      // everything after that boundary, later loops included.
      p.processed = static_cast<double>(loop) * length;
      if (!ClipEnded(name)) return;
      if (TryTransition(true, t - p.processed)) return;
    }
  }
  p.processed = std::max(p.processed, t);
  if (p.dirty) {
    // Cleared before the attempt because Enter sets it again for the new state; clearing it
    // afterwards would lose that evaluation. Parameters set by clip-end listeners above are still
    // evaluated in this same frame.
    p.dirty = false;
    if (TryTransition(false, 0)) return;
  }
  ShowSprite(t);
  // Lets the animator go to sleep when this frame handled the last thing it was waiting for.
  RefreshUpdate();
}

}  // namespace engine
