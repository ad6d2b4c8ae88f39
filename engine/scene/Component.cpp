/*
 * Reaches the engine through the owning node, so the component must already be attached.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Node.h"

namespace engine {

Engine& Component::GetEngine() const { return node_->GetEngine(); }

}  // namespace engine
