/*
 * Turns a link's path into buttons: a name without a slash gathers matches from the whole subtree
 * below the start, parents before their children, while a path with one yields at most a single
 * button.
 */
#include "engine/ui/Presses.h"

namespace engine {
namespace {

void CollectNamed(Node& node, std::string_view name, std::vector<Button*>& into) {
  for (const auto& child : node.Children()) {
    // Skips the destroyed child's whole subtree as well.
    if (child->Destroyed()) continue;
    if (child->Name() == name) {
      if (Button* button = child->GetComponent<Button>()) into.push_back(button);
    }
    CollectNamed(*child, name, into);
  }
}

}  // namespace

std::vector<Button*> FindButtons(Node& from, std::string_view path) {
  std::vector<Button*> buttons;
  if (path.find('/') == std::string_view::npos) {
    CollectNamed(from, path, buttons);
  } else if (Node* node = ResolveLinkPath(from, path)) {
    if (Button* button = node->GetComponent<Button>()) buttons.push_back(button);
  }
  return buttons;
}

}  // namespace engine
