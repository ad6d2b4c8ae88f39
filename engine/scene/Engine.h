// The engine: one frame loop over the clock, the timed sequences, the scene tree and the systems the
// upper layers plug in (the UI's input and drawing). Screens are registered by name and index and
// loaded at the end of the frame; nodes marked to survive live on across screens.
// Owned by the app (or a test); everything in a game session reaches it through its nodes.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Sequence.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

namespace engine {

// Something an upper layer runs every frame: the UI dispatches presses and draws the tree.
class IEngineSystem {
 public:
  virtual ~IEngineSystem() = default;
  // Input phase, before the update phase.
  virtual void OnInput(const std::vector<InputEvent>& events) { (void)events; }
  // After the update phase: per-frame work of the system (tweens, animators, audio book-keeping).
  virtual void LateUpdate() {}
  // Whether the system has work in the next frame (a running tween, a pending press).
  virtual bool NeedsEveryFrame() const { return false; }
  virtual void Render(IRenderer& renderer) { (void)renderer; }
  // A screen is about to be destroyed (its nodes are still there).
  virtual void OnSceneUnloading() {}
  // The very end of the frame, after destruction and the screen load (the preferences flush here).
  virtual void EndFrame() {}
};

using SceneBuilder = std::function<void(Node& root)>;

class Engine {
 public:
  explicit Engine(IPlatform& platform, uint64_t seed = 0);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  IPlatform& Platform() const { return platform_; }
  // The canvas of the display as it is now (see CanvasFit): 720 × 1280, or taller on a tall display.
  RectF CanvasRect() const;
  GameClock& Clock() { return clock_; }
  SequenceScheduler& Scheduler() { return scheduler_; }
  Random& Rng() { return random_; }

  // ---- screens ----
  // Screens get consecutive indexes in registration order; index 0 is the first screen.
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  // The registered screens' names in index order.
  std::vector<std::string> SceneNames() const;
  // Takes effect at the end of the frame. An unknown screen is logged and the current one stays.
  bool LoadScene(std::string_view name);
  bool LoadScene(int index);
  const std::string& ActiveSceneName() const { return activeScene_; }
  bool SceneLoadPending() const { return !pendingScene_.empty(); }
  // How many screen loads have been performed since start.
  long SceneLoadCount() const { return sceneLoads_; }
  Node& SceneRoot() { return *sceneRoot_; }
  Node& PersistentRoot() { return *persistentRoot_; }

  // ---- objects ----
  // Moves a top-level node of the screen to the survivors, which outlive screen changes.
  void DontDestroyOnLoad(Node& node);
  // The first active node with the tag, survivors first; destroyed nodes are never found.
  Node* FindWithTag(std::string_view tag) const;
  std::vector<Node*> FindAllWithTag(std::string_view tag) const;
  // Destroys the node and its subtree at the end of the frame; from now on it is not found.
  void Destroy(Node& node);

  // ---- frame ----
  // One frame of `realSeconds`: clock, fixed steps, starts, input, starts of what the input created,
  // update (per-frame updates, back key, sequences), late update, drawing, end-of-frame waits,
  // destruction and the screen load.
  void RunFrame(double realSeconds, const std::vector<InputEvent>& events);
  // Advances the clock over frames in which nothing can happen (headless only): see HeadlessRunner.
  void SkipIdleFrames(long frames, double frameSeconds);
  // Whether the next frame has work even if no input arrives and no timed wait ends.
  bool NeedsEveryFrame() const;
  void SetRendering(bool enabled) { rendering_ = enabled; }
  // Starts every component that waits for its Start on an active node, as each frame does before its
  // input. For callers that act on widgets between frames (the script runner's press right after a
  // screen loaded), so that they find the screen as a press in the window would.
  void RunStarts();
  // Destroys the screen and the survivors now, while the services they use still exist (app quit).
  void Shutdown();
  bool QuitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }

  void AddSystem(IEngineSystem& system) { systems_.push_back(&system); }
  void RemoveSystem(IEngineSystem& system);

  // ---- services ----
  // Engine-wide services of the session (preferences, save store, ads ...), looked up by type.
  template <class T>
  void Provide(T* service) {
    services_[std::type_index(typeid(T))] = service;
  }
  template <class T>
  T* Service() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // Called by nodes and behaviours.
  void OnComponentAttached(Component& component);
  // Binds the component's links and calls its Awake.
  void Awaken(Component& component);
  void OnUpdateRegistration(Behaviour& behaviour, bool enabled);
  void OnComponentDetached(Component& component);

 private:
  void SyncScheduler();
  void RunUpdates(bool backKey);
  void FlushDestroyed();
  void PerformSceneLoad();
  static void CollectWithTag(const Node& node, std::string_view tag, std::vector<Node*>& out);

  IPlatform& platform_;
  GameClock clock_;
  SequenceScheduler scheduler_;
  Random random_;
  std::unique_ptr<Node> persistentRoot_;
  std::unique_ptr<Node> sceneRoot_;
  std::vector<std::pair<std::string, SceneBuilder>> scenes_;
  std::string activeScene_;
  std::string pendingScene_;
  std::vector<Component*> pendingAwake_;  // while a screen is being built
  std::vector<Component*> pendingStart_;
  std::vector<Behaviour*> updating_;
  std::vector<Node*> pendingDestroy_;
  std::vector<IEngineSystem*> systems_;
  std::map<std::type_index, void*> services_;
  bool rendering_ = true;
  bool quitRequested_ = false;
  bool building_ = false;
  long sceneLoads_ = 0;
};

}  // namespace engine
