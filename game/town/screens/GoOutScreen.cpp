/*
 * Makes the town screen known to the engine: its four controllers are registered by name, and the
 * screen itself with a builder that creates the node tree from the declared layout.
 */
#include "game/town/screens/GoOutScreen.h"

#include "engine/ui/Layout.h"
#include "game/core/screens/MainMenuScenemanager.h"
#include "game/town/screens/GoOutManager.h"

namespace game {

void BuildGoOutScreen(engine::Node& root) { engine::BuildLayout(root, "town/go_out"); }

void RegisterGoOutScreen(engine::Engine& engine) {
  RegisterController<GoOutManager>(engine, "GoOutManager");
  RegisterController<LibraryPanelManager>(engine, "LibraryPanelManager");
  RegisterController<SkipShopManager>(engine, "SkipShopManager");
  RegisterController<VisitPresentsManager>(engine, "VisitPresentsManager");
  RegisterScreen(engine, kGoOutScreen, BuildGoOutScreen);
}

}  // namespace game
