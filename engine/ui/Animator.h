// A state machine of clips driven by named parameters ("State", "Class", "Speed" ...): states with a
// clip (a length, looping or not, optional sprite frames), transitions between them on conditions over
// the parameters and/or at the end of the clip, a speed multiplier and end-of-clip callbacks. The
// machine is declared in code by the screen that owns the node. Owned by its node.
//
// Time is scaled game time unless told otherwise, and is read from the clock when it is needed, so a
// looping clip that nothing observes costs no frame work and lets the headless clock jump ahead.
// Per-frame work is asked for only while something is pending: a clip end that a callback or an
// exit-time transition waits for, a sprite sequence being shown, or parameters changed since the last
// evaluation. Parameter changes are evaluated together in the next frame, one transition per frame.
// While the node is hidden the animator stands still.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {

enum class AnimatorParameterType { Int, Float, Bool, Trigger };

struct AnimatorCondition {
  enum class Mode { Equals, NotEquals, Greater, Less, IsTrue, IsFalse, Triggered };
  std::string parameter;
  Mode mode = Mode::IsTrue;
  float threshold = 0;

  // Int or float parameters against a threshold.
  static AnimatorCondition Equals(std::string parameter, float value) {
    return {std::move(parameter), Mode::Equals, value};
  }
  static AnimatorCondition NotEquals(std::string parameter, float value) {
    return {std::move(parameter), Mode::NotEquals, value};
  }
  static AnimatorCondition Greater(std::string parameter, float value) {
    return {std::move(parameter), Mode::Greater, value};
  }
  static AnimatorCondition Less(std::string parameter, float value) {
    return {std::move(parameter), Mode::Less, value};
  }
  // Bool parameters.
  static AnimatorCondition IsTrue(std::string parameter) { return {std::move(parameter), Mode::IsTrue, 0}; }
  static AnimatorCondition IsFalse(std::string parameter) { return {std::move(parameter), Mode::IsFalse, 0}; }
  // A trigger parameter; the transition that takes it resets it.
  static AnimatorCondition Triggered(std::string parameter) {
    return {std::move(parameter), Mode::Triggered, 0};
  }
};

struct AnimationClip {
  float length = 1;  // seconds at speed 1
  bool loop = false;
  // Frames shown one after another, evenly over the length.
  std::vector<std::string> sprites;
};

class Animator : public BehaviourOf<Animator> {
 public:
  using ClipEndCallback = std::function<void(const std::string& state)>;
  using SpriteTarget = std::function<void(const std::string& sprite)>;

  bool useUnscaledTime = false;
  // A numeric parameter that multiplies the speed once it is set ("Speed" in the game); empty for none.
  std::string speedParameter;

  // ---- the machine; the first state added is the one the animator starts in ----
  void AddState(std::string name, AnimationClip clip);
  bool HasState(std::string_view name) const;
  // From `from` to `to` when every condition holds; with `atClipEnd`, only at the end of the source
  // clip (a looping clip: at the end of each loop; a clip that has ended: while it waits there).
  // Both states must exist.
  void AddTransition(std::string_view from, std::string_view to, std::vector<AnimatorCondition> conditions,
                     bool atClipEnd = false);
  // The same from whichever state is current (except `to` itself); these are tried first.
  void AddAnyStateTransition(std::string_view to, std::vector<AnimatorCondition> conditions,
                             bool atClipEnd = false);

  // ---- parameters; setting one creates it, reading one that does not exist gives 0 / false ----
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;
  bool HasParameter(std::string_view name) const { return parameters_.find(name) != parameters_.end(); }

  // ---- playback ----
  // Enters the state from the start of its clip (again, if it is the current one).
  void Play(std::string_view state);
  // Empty while there is no state.
  const std::string& CurrentState() const;
  // Seconds into the current state's clip, loops counted (scaled by the speed).
  double StateTime() const;
  // How far the current loop is: 0..1; a clip that has ended reads 1.
  float NormalizedTime() const;
  // The sprite frame the current clip shows now, or empty.
  std::string CurrentSprite() const;
  void SetSpeed(float speed);
  float Speed() const { return playback_.speed; }
  // The multiplier in effect: the speed times the speed parameter, never below 0.
  float EffectiveSpeed() const;

  // Called once per end of a clip: once when a clip ends, and at the end of every loop of a looping
  // one, before any transition that waits for that end.
  void OnClipEnd(ClipEndCallback callback);
  void ClearClipEndListeners();
  // Receives the sprite frames of the clips (the node's Image, say).
  void SetSpriteTarget(SpriteTarget target);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Parameter {
    AnimatorParameterType type = AnimatorParameterType::Int;
    int intValue = 0;
    float floatValue = 0;
    bool boolValue = false;  // bools and triggers
  };
  struct State {
    std::string name;
    AnimationClip clip;
  };
  struct Transition {
    int from = -1;  // -1: any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool atClipEnd = false;
  };
  // Where the current state is in time, and what the screen attached at run time. A clone starts
  // anew in its first state, with no listeners and no sprite target.
  struct Playback {
    Playback() = default;
    Playback(const Playback&) {}
    int state = -1;
    double baseTime = 0;   // state time at `baseClock`
    double baseClock = 0;  // the animator's clock when the speed last changed or the state began
    bool paused = false;   // the node is hidden: the state time stays at `baseTime`
    double processed = 0;  // the state time up to which clip ends have been handled
    bool ended = false;    // a clip that does not loop has reached its end
    bool dirty = false;    // parameters (or the state) changed since the last evaluation
    unsigned generation = 0;
    int lastSprite = -1;
    float speed = 1;
    std::vector<ClipEndCallback> clipEndListeners;
    SpriteTarget spriteTarget;
  };

  // "animator <node path>", for the log.
  std::string Label() const;
  int IndexOf(std::string_view name) const;
  double Now() const;
  // Keeps the state time continuous across a change of speed.
  void Rebase();
  void Enter(int state, double startTime);
  Parameter* Writable(std::string_view name, AnimatorParameterType type);
  const Parameter* Find(std::string_view name, AnimatorParameterType type) const;
  void Changed();
  bool Holds(const AnimatorCondition& condition) const;
  // Takes the first transition that applies; `atClipEnd` considers only those that wait for the end.
  bool TryTransition(bool atClipEnd, double carry);
  bool HasClipEndTransition(int state) const;
  bool NeedsUpdate() const;
  void RefreshUpdate();
  int SpriteIndex(const AnimationClip& clip, double time) const;
  void ShowSprite(double time);
  // Returns false when a listener changed the state.
  bool ClipEnded(const std::string& state);

  std::vector<State> states_;
  std::vector<Transition> transitions_;
  std::map<std::string, Parameter, std::less<>> parameters_;
  Playback playback_;
};

}  // namespace engine
