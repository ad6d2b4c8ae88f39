// The rewarded-video service of a desktop or headless run: instead of a video it shows a short countdown
// panel over everything, a survivor overlay named "AdPanel" with a dimmed full-canvas Image and the Text
// "광고 5초" counting down to "광고 1초". While it counts, "AdSkip" closes the panel without the reward;
// when it ends, "AdClose" appears and closes it with the reward. Screens test their reward paths against
// it and the script runner presses its buttons by name. What lies on the dimmed panel is its look: a
// plain one of its own unless the game sets its own with SetPanelLook.
// The countdown runs on unscaled time, so a class played at double speed (or paused) still shows a full
// five seconds of "video". Local videos never run out: the service stays ready after a show unless a
// test says otherwise. If the engine is torn down while the panel is up, `done` is dropped uncalled,
// since whoever asked is gone with it. Owned by the app (or a test); the engine must outlive its use.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Engine.h"
#include "engine/services/IAdService.h"
#include "engine/ui/Text.h"

namespace engine {

class LocalAdService : public IAdService {
 public:
  // The widgets of a look that the service drives: the countdown text (named kCountdownName), and the
  // two buttons named kSkipName and kCloseName, built without handlers and both shown; the service binds
  // them and hides the close until the countdown ends.
  struct PanelParts {
    Text& countdown;
    Node& skip;
    Node& close;
  };
  // Lays out a look on the dimmed panel and returns its parts.
  using PanelLook = std::function<PanelParts(Node& panel)>;

  static constexpr const char* kPanelName = "AdPanel";
  static constexpr const char* kCountdownName = "AdCountdown";
  static constexpr const char* kSkipName = "AdSkip";
  static constexpr const char* kCloseName = "AdClose";
  static constexpr int kSeconds = 5;
  // Its place among the overlays: above the screen's pop-ups and the survivors.
  static constexpr int kOverlayOrder = 10;

  explicit LocalAdService(Engine& engine) : engine_(engine) {}

  // Ready unless set otherwise, and not while a panel is up.
  bool IsReady() const override { return ready_ && !*showing_; }
  void SetReady(bool ready) { ready_ = ready; }
  void SetPanelLook(PanelLook look) { look_ = std::move(look); }
  bool IsShowing() const { return *showing_; }

  void Show(std::function<void(bool rewarded)> done) override;

 private:
  Engine& engine_;
  bool ready_ = true;
  PanelLook look_;
  // Shared with the panel, which clears it when it closes; it outlives whichever of the two goes first.
  std::shared_ptr<bool> showing_ = std::make_shared<bool>(false);
};

}  // namespace engine
