#include "app/PressableButtons.h"

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace chalkbloom {
namespace {

// Whether the node holds the kind of widget a player acts on (an interactable button, or an input).
using Acts = std::function<bool(const engine::Node&)>;

// Whether `name` finds this node and no other shown one of its kind, as `press` and `type` look it up.
bool SinglesOut(engine::UiSystem& ui, const std::string& name, const engine::Node& target, const Acts& acts) {
  int shown = 0;
  bool found = false;
  for (engine::Node* candidate : ui.FindNodes(name)) {
    if (!candidate->ActiveInHierarchy() || !acts(*candidate)) continue;
    ++shown;
    found = found || candidate == &target;
  }
  return found && shown == 1;
}

std::string ScriptName(engine::UiSystem& ui, const engine::Node& target, const Acts& acts) {
  std::string name;
  for (const engine::Node* node = &target; node != nullptr && node->Parent() != nullptr;
       node = node->Parent()) {
    name = name.empty() ? node->Name() : node->Name() + "/" + name;
    if (SinglesOut(ui, name, target, acts)) return name;
  }
  return {};
}

void Collect(engine::UiSystem& ui, engine::Node& node, const Acts& acts, const Acts& usable,
             std::vector<std::string>& out) {
  if (node.Destroyed() || !node.ActiveSelf()) return;
  if (acts(node) && usable(node)) {
    const engine::RectF r = node.WorldRect();
    if (ui.PressTarget({r.x + r.w / 2, r.y + r.h / 2}) == &node) {
      if (std::string name = ScriptName(ui, node, acts); !name.empty()) out.push_back(std::move(name));
    }
  }
  for (const auto& child : node.Children()) Collect(ui, *child, acts, usable, out);
}

std::vector<std::string> Reachable(engine::Engine& engine, engine::UiSystem& ui, const Acts& acts,
                                   const Acts& usable) {
  std::vector<std::string> names;
  Collect(ui, engine.PersistentRoot(), acts, usable, names);
  Collect(ui, engine.SceneRoot(), acts, usable, names);
  return names;
}

}  // namespace

std::vector<std::string> PressableButtons(engine::Engine& engine, engine::UiSystem& ui) {
  // Any button counts when `press` looks a name up; only an interactable one can be pressed.
  return Reachable(
      engine, ui, [](const engine::Node& node) { return node.GetComponent<engine::Button>() != nullptr; },
      [](const engine::Node& node) { return node.GetComponent<engine::Button>()->IsInteractable(); });
}

std::vector<std::string> TypableInputs(engine::Engine& engine, engine::UiSystem& ui) {
  return Reachable(
      engine, ui, [](const engine::Node& node) { return node.GetComponent<engine::InputField>() != nullptr; },
      [](const engine::Node&) { return true; });
}

}  // namespace chalkbloom
