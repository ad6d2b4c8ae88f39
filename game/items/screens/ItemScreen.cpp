/*
 * Builds the item screen's node tree from its layout and registers the row widgets, the panels'
 * controllers and the screen itself with the engine.
 */
#include "game/items/screens/ItemScreen.h"

#include "engine/ui/Layout.h"
#include "game/core/screens/MainMenuScenemanager.h"
#include "game/items/screens/AdsRewardManager.h"
#include "game/items/screens/ClotheWearingControl.h"
#include "game/items/screens/ItemManagers.h"
#include "game/items/screens/ItemRowWidgets.h"

namespace game {

void BuildItemScreen(engine::Node& root) { engine::BuildLayout(root, "items/items"); }

void RegisterItemScreen(engine::Engine& engine) {
  RegisterController<ItemManagers>(engine, "ItemManagers");
  RegisterController<ItemDetailSetting>(engine, "ItemDetailSetting");
  RegisterController<StudentItemTarget>(engine, "StudentItemTarget");
  RegisterController<AdsRewardManager>(engine, "AdsRewardManager");
  RegisterController<ClotheWearingControl>(engine, "ClotheWearingControl");
  // The builder is passed as a function, and kItemScreen is the name it is registered under.
  RegisterScreen(engine, kItemScreen, BuildItemScreen);
}

}  // namespace game
