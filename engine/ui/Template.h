// Authored templates: a hidden node kept in a screen's tree as the model of the lines it shows (chat
// lines, list rows, reward slots). Free function; screens call it and own nothing more than the node.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Clones the template's authored state under `parent` (as its last child) and shows the clone,
// whatever the template's own active flag. The template itself is left as it was.
Node& Instantiate(const Node& templateNode, Node& parent);

}  // namespace engine
