// The rewarded-video service of a desktop or headless run: instead of a video it shows a short countdown
// panel over everything, a survivor node named "AdPanel" with a dimmed full-canvas Image and the Text
// "광고 5초" counting down to "광고 1초". While it counts, "AdSkip" closes the panel without the reward;
// when it ends, "AdClose" appears and closes it with the reward. Screens test their reward paths against
// it and the script runner presses its buttons by name.
// The countdown runs on unscaled time, so a class played at double speed (or paused) still shows a full
// five seconds of "video". Local videos never run out: the service stays ready after a show unless a
// test says otherwise. If the engine is torn down while the panel is up, `done` is dropped uncalled,
// since whoever asked is gone with it. Owned by the app (or a test); the engine must outlive its use.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Engine.h"
#include "engine/services/IAdService.h"

namespace engine {

class LocalAdService : public IAdService {
 public:
  static constexpr const char* kPanelName = "AdPanel";
  static constexpr const char* kCountdownName = "AdCountdown";
  static constexpr const char* kSkipName = "AdSkip";
  static constexpr const char* kCloseName = "AdClose";
  static constexpr int kSeconds = 5;

  explicit LocalAdService(Engine& engine) : engine_(engine) {}

  // Ready unless set otherwise, and not while a panel is up.
  bool IsReady() const override { return ready_ && !*showing_; }
  void SetReady(bool ready) { ready_ = ready; }
  bool IsShowing() const { return *showing_; }

  void Show(std::function<void(bool rewarded)> done) override;

 private:
  Engine& engine_;
  bool ready_ = true;
  // Shared with the panel, which clears it when it closes; it outlives whichever of the two goes first.
  std::shared_ptr<bool> showing_ = std::make_shared<bool>(false);
};

}  // namespace engine
