/*
 * Ties the three event panels' controllers to the names their layouts use. Each panel's Build
 * calls this before building its layout, so it runs again with every panel built.
 */
#include "game/events/screens/EventPanels.h"

#include "game/core/screens/MainMenuScenemanager.h"
#include "game/events/screens/MiniEventPanelManager.h"
#include "game/events/screens/TeacherAdvertisement.h"
#include "game/events/screens/TeacherMiniEventManager.h"

namespace game {

void RegisterEventPanels(engine::Engine& engine) {
  RegisterController<MiniEventPanelManager>(engine, "MiniEventPanelManager");
  RegisterController<TeacherAdvertisement>(engine, TeacherAdvertisement::kRootName);
  RegisterController<TeacherMiniEventManager>(engine, TeacherMiniEventManager::kRootName);
}

}  // namespace game
