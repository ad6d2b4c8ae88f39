// The navigation object every screen carries: it loads screens by name, by index or the target the
// school-day hub chose, and answers the device's back key with the exit confirmation (one at a time).
// One per screen, on the node "MainMenuScenemanager" at the top of the screen, which RegisterScreen
// mounts before the screen builds; the screen's buttons call its handlers.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"
#include "game/core/screens/ExitScreen.h"

namespace game {

class MainMenuScenemanager : public engine::BehaviourOf<MainMenuScenemanager> {
 public:
  // Builds the exit confirmation under the node it is given and returns it; the node must carry the tag
  // "Exit" for the back key to open only one.
  std::function<engine::Node&(engine::Node&)> ExitScreen = MakeExitScreen;
  // The screen TargetScebeMovingScene loads. "None" names no screen, so until the hub sets a target the
  // engine logs the request and the current screen stays.
  std::string TartgetScene = "None";
  // Where the confirmation goes: over the whole screen (the screen's root) when true, under this
  // object's own node when false.
  bool bottomcanvas = true;

  void MovingScene(std::string_view SceneName);
  void MovingSceneIndex(int index);
  void TargetScebeMovingScene();

  // Opens the exit confirmation unless one (a node tagged "Exit") is already open.
  void OnBackKey() override;
};

// Registers a screen of the game. Every screen registers through here, so none can forget the
// navigation object: it is mounted on the screen's root before `build` runs, and the screen's own
// widgets can reach it while they are built.
void RegisterScreen(engine::Engine& engine, std::string name, engine::SceneBuilder build);

// Lets the layouts name the controller T as `name` (docs/layouts.md).
template <class T>
void RegisterController(engine::Engine& engine, std::string name) {
  if (auto* kinds = engine.Service<engine::WidgetKinds>()) kinds->AddController<T>(std::move(name));
}

}  // namespace game
