// A component with logic: it can run timed sequences, take a per-frame update and hear the back key.
// Screen controllers and animated widgets are behaviours.
#pragma once

#include "engine/core/Sequence.h"
#include "engine/scene/Component.h"

namespace engine {

class Behaviour : public Component, public SequenceOwner {
 public:
  Behaviour() = default;
  // A clone starts with no sequences and no update registration of its own.
  Behaviour(const Behaviour& other)
      : Component(other), SequenceOwner(nullptr), wantsUpdate_(other.wantsUpdate_) {}
  ~Behaviour() override;

  // Per-frame work is opt-in: a frame loop with nothing to do lets the headless clock jump ahead.
  void SetUpdateEnabled(bool enabled);
  bool UpdateEnabled() const { return wantsUpdate_; }
  virtual void Update() {}
  // Called in the update phase of a frame in which the back key went down (active behaviours only).
  virtual void OnBackKey() {}
  // Like any object of the engine, a behaviour runs sequences only while its node is active;
  // deactivating the node stops them.
  bool CanStartSequences() const override;

 private:
  friend class Engine;
  bool wantsUpdate_ = false;
};

template <class Derived>
using BehaviourOf = ComponentOf<Derived, Behaviour>;

}  // namespace engine
