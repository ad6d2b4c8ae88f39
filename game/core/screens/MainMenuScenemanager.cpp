/*
 * Passes scene requests straight to the engine and guards the back key with a tag search instead
 * of a flag, so a closed confirmation has nothing to report back.
 */
#include "game/core/screens/MainMenuScenemanager.h"

#include "engine/scene/Engine.h"

namespace game {

void MainMenuScenemanager::MovingScene(std::string_view SceneName) { GetEngine().LoadScene(SceneName); }

void MainMenuScenemanager::MovingSceneIndex(int index) { GetEngine().LoadScene(index); }

void MainMenuScenemanager::TargetScebeMovingScene() { GetEngine().LoadScene(TartgetScene); }

void MainMenuScenemanager::OnBackKey() {
  // Calling an empty std::function would throw, so without a builder the key does nothing.
  if (GetEngine().FindWithTag(kExitTag) != nullptr || !ExitScreen) return;
  ExitScreen(bottomcanvas ? GetEngine().SceneRoot() : GetNode());
}

}  // namespace game
