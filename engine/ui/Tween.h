// The panel tween of the screens: opens and closes a panel by growing it from nothing, sliding it in
// from an offset and/or fading it, tells its listeners when it has opened or closed, and hides a
// closed panel. It also glides the panel to a new place (MoveTo). Owned by the panel's node. It runs
// on scaled game time unless told otherwise, and asks for per-frame work only while it animates.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Behaviour.h"

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InBack, OutBack };

// The eased fraction of a motion at `t` (0..1). The back curves overshoot: OutBack passes 1 before
// settling, InBack dips below 0 first.
float Evaluate(Ease ease, float t);

class Tween : public BehaviourOf<Tween> {
 public:
  using Callback = std::function<void()>;

  // Seconds of a whole open or close; reversing half-way takes the part already covered.
  float duration = 0.25f;
  Ease openEase = Ease::OutBack;
  Ease closeEase = Ease::InBack;
  // What opening changes: the scale grows from 0 to the rest scale; the position comes from rest +
  // `closedOffset`; the alpha goes from 0 to 1 through the alpha target, when one is set.
  bool animateScale = true;
  bool animatePosition = false;
  Vec2 closedOffset{0, 0};
  // A closed panel is hidden at the end of its close; Open always shows it.
  bool deactivateWhenClosed = true;
  bool useUnscaledTime = false;
  // The panel's own picture (the Image on its node) fades with it, from clear to the alpha it has when
  // the tween wakes: a dimmed backdrop darkens up to its own dimness.
  bool fadeImage = false;

  // IsOpen answers the state asked for last (a panel that is opening counts as open). A panel that
  // was never opened or closed is open when its node is shown.
  void Open();
  void Close();
  void Toggle();
  bool IsOpen() const;
  bool Animating() const { return state_.panel.running || state_.move.running; }
  // Jumps to the end of an open or a close at once, without callbacks.
  void Snap(bool open);
  // Glides the rest position to `target` over `seconds` with the open easing (the panel's open/close
  // offset keeps applying on top), then calls `done`. A new MoveTo replaces one in progress, whose
  // callback is then never called.
  void MoveTo(Vec2 target, float seconds, Callback done = {});

  // The alpha of the panel, if it fades: `setAlpha` gets 0..1 (the Image on the panel, say).
  void SetAlphaTarget(std::function<void(float)> setAlpha) { state_.setAlpha = std::move(setAlpha); }
  // Called once at the end of each open / close; `onFinished` after either of them.
  void OnOpened(Callback callback) { state_.onOpened.push_back(std::move(callback)); }
  void OnClosed(Callback callback) { state_.onClosed.push_back(std::move(callback)); }
  void OnFinished(Callback callback) { state_.onFinished.push_back(std::move(callback)); }
  void ClearCallbacks();

  // The openness shown now: 0 closed, 1 open (the back curves pass a little beyond).
  float Openness() const { return state_.openness; }
  Vec2 RestPosition() const { return state_.rest; }

  void Awake() override;
  void Update() override;

 private:
  // One motion of a value from `from` to `to`, started at `start` on the tween's clock.
  struct Motion {
    float from = 0;
    float to = 0;
    double start = 0;
    double length = 0;
    bool running = false;
  };
  struct Glide {
    Vec2 from;
    Vec2 to;
    double start = 0;
    double length = 0;
    bool running = false;
    Callback done;
  };
  // Everything the tween learns at run time; a clone starts from its own node's authored state.
  struct State {
    State() = default;
    State(const State&) {}
    bool known = false;  // rest values and the open state have been read from the node
    bool open = false;
    float openness = 0;
    Vec2 rest;
    Vec2 restScale{1, 1};
    Motion panel;
    Glide move;
    std::function<void(float)> setAlpha;
    std::vector<Callback> onOpened;
    std::vector<Callback> onClosed;
    std::vector<Callback> onFinished;
  };

  double Now() const;
  void Learn();
  void StartPanel(bool open);
  void FinishPanel();
  // Shows the openness (and the rest position when `writePosition`) on the node.
  void Apply(bool writePosition);
  void RefreshUpdate();

  State state_;
};

}  // namespace engine
