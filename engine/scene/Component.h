// A component gives a node its behaviour or its look (text, image, button, a screen controller ...).
// Owned by its node. Components are copyable through Clone so authored templates can be instantiated.
#pragma once

#include <memory>

#include "engine/scene/LinkList.h"

namespace engine {

class Engine;
class Node;

class Component {
 public:
  Component() = default;
  Component(const Component& other) : links(other.links), node_(nullptr) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  Node& GetNode() const { return *node_; }
  bool HasNode() const { return node_ != nullptr; }
  Engine& GetEngine() const;

  // A copy for a cloned node: authored state only; runtime state (handlers added at run time, running
  // sequences) stays with the original.
  virtual std::unique_ptr<Component> Clone() const = 0;

  // Called once when the component is attached to a node that belongs to the engine.
  virtual void Awake() {}
  // Called once before the first update phase in which its node is active.
  virtual void Start() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Called when the node is destroyed (screen change or an explicit Destroy).
  virtual void OnDestroy() {}

 protected:
  // The widgets this component drives (Links.h): bound by the engine just before Awake.
  Links links;

 private:
  friend class Node;
  Node* node_ = nullptr;
  bool awoken_ = false;
  bool started_ = false;
  friend class Engine;
};

// Implements Clone through the copy constructor: `class Text : public ComponentOf<Text> {...}`.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace engine
