/*
 * Turns a model node into a visible line: clone, then activate.
 */
#include "engine/ui/Template.h"

namespace engine {

Node& Instantiate(const Node& templateNode, Node& parent) {
  Node& clone = templateNode.CloneUnder(parent);
  clone.SetActive(true);
  return clone;
}

}  // namespace engine
