// What the game asks of a rewarded-video service: whether a video can be shown now, and to show one,
// hearing afterwards whether the player watched it to the end and earned the reward. The app owns one
// implementation and provides it through Engine::Provide<IAdService>.
#pragma once

#include <functional>

namespace engine {

class IAdService {
 public:
  virtual ~IAdService() = default;
  virtual bool IsReady() const = 0;
  // Calls `done` exactly once on the game's main thread: true when the reward is earned, false when the
  // video was refused (not ready, or one is already showing) or closed early. A refusal calls it at once.
  virtual void Show(std::function<void(bool rewarded)> done) = 0;
};

}  // namespace engine
