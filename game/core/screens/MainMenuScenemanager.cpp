/*
 * Carries out the screen changes and the back key for the navigation object, and mounts that
 * object on each screen registered through RegisterScreen.
 */
#include "game/core/screens/MainMenuScenemanager.h"

#include <utility>

#include "engine/scene/Engine.h"

namespace game {

void MainMenuScenemanager::MovingScene(std::string_view SceneName) { GetEngine().LoadScene(SceneName); }

void MainMenuScenemanager::MovingSceneIndex(int index) { GetEngine().LoadScene(index); }

void MainMenuScenemanager::TargetScebeMovingScene() { GetEngine().LoadScene(TartgetScene); }

void MainMenuScenemanager::OnBackKey() {
  // An ExitScreen emptied by a screen turns the back key off; calling the empty function would
  // throw.
  if (GetEngine().FindWithTag(kExitTag) != nullptr || !ExitScreen) return;
  ExitScreen(bottomcanvas ? GetEngine().SceneRoot() : GetNode());
}

void RegisterScreen(engine::Engine& engine, std::string name, engine::SceneBuilder build) {
  engine.RegisterScene(std::move(name), [build = std::move(build)](engine::Node& root) {
    root.AddChild("MainMenuScenemanager").AddComponent<MainMenuScenemanager>();
    build(root);
  });
}

}  // namespace game
