/*
 * Keeps the engine's update list in step with a behaviour's flag and stops its sequences when it
 * is destroyed.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace engine {

Behaviour::~Behaviour() { StopAllSequences(); }

void Behaviour::SetUpdateEnabled(bool enabled) {
  if (wantsUpdate_ == enabled) return;
  wantsUpdate_ = enabled;
  // Without an engine only the flag changes; OnComponentAttached reads it later.
  if (HasNode() && GetNode().HasEngine()) GetEngine().OnUpdateRegistration(*this, enabled);
}

bool Behaviour::CanStartSequences() const { return HasNode() && GetNode().ActiveInHierarchy(); }

}  // namespace engine
