/*
 * Adapts panels that are built in code to the layout builder: each registered function builds its
 * panel under the parent it is given and returns the panel's root node. Two kinds bring a fixed
 * name and pass through Placed, which compares it with the layout's and then applies the layout's
 * rect.
 */
#include "game/home/screens/HomeKinds.h"

#include <string>

#include "game/core/screens/RewardItem.h"
#include "game/exams/screens/QuaterReportManager.h"
#include "game/exams/screens/SubpanelManager.h"

namespace game {
namespace {

using engine::Node;
using engine::WidgetFields;
using engine::WidgetSpec;

// A panel's builder names its own root, which scripts know by that name: the layout must say the same.
Node& Placed(Node& built, const WidgetSpec& spec, WidgetFields& fields) {
  if (built.Name() != spec.name) fields.Fail("name", "this kind is named \"" + built.Name() + "\"");
  built.rect = spec.rect;
  return built;
}

}  // namespace

void AddHomeKinds(engine::WidgetKinds& kinds) {
  kinds.AddKind("quarterReport", [](Node& parent, const WidgetSpec& spec, WidgetFields& fields) -> Node& {
    return Placed(QuaterReportManager::Build(parent).GetNode(), spec, fields);
  });
  kinds.AddKind("studentDetail", [](Node& parent, const WidgetSpec& spec, WidgetFields& fields) -> Node& {
    return Placed(SubpanelManager::Build(parent).GetNode(), spec, fields);
  });
  // No check through Placed is needed: the build takes the name and rect from the layout itself,
  // so the fields go unused.
  kinds.AddKind("rewardPop", [](Node& parent, const WidgetSpec& spec, WidgetFields&) -> Node& {
    return RewardItempop::Build(parent, spec.name, spec.rect).GetNode();
  });
}

}  // namespace game
