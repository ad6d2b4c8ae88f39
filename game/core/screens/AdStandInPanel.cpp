/*
 * Builds the ad panel from the layout "core/ad_stand_in" under the given node and returns its
 * countdown text, skip node and close node, found by the names LocalAdService defines.
 */
#include "game/core/screens/AdStandInPanel.h"

#include "engine/scene/Links.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace game {

engine::LocalAdService::PanelParts BuildAdStandInPanel(engine::Node& panel) {
  using engine::LocalAdService;
  engine::Node& card = engine::BuildPanel(panel, "core/ad_stand_in");
  return {engine::RequireLinked<engine::Text>(card, LocalAdService::kCountdownName),
          engine::RequireLinked<engine::Node>(card, LocalAdService::kSkipName),
          engine::RequireLinked<engine::Node>(card, LocalAdService::kCloseName)};
}

}  // namespace game
