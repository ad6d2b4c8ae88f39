/*
 * Builds the title, store carrier before layout, and registers the screen and its controller under
 * the names by which they are looked up.
 */
#include "game/core/screens/TitleScreen.h"

#include "engine/ui/Layout.h"
#include "game/core/screens/BaseSceneManager.h"
#include "game/core/screens/DataStoreObject.h"
#include "game/core/screens/MainMenuScenemanager.h"

namespace game {

void BuildTitleScreen(engine::Node& root) {
  DataStoreObject::Create(root);
  engine::BuildLayout(root, "core/title");
}

void RegisterCoreScreens(engine::Engine& engine) {
  RegisterController<BaseSceneManager>(engine, "BaseSceneManager");
  RegisterScreen(engine, "0Main", BuildTitleScreen);
}

}  // namespace game
