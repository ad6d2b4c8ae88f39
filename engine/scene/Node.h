// A node of the scene tree: a name, a tag, an active flag, a rectangle anchored in its parent's, child
// nodes and components. Screens, panels, widgets and the game-data store are all nodes. Owned by its
// parent; the roots are owned by the Engine (the screen's root and the root of the survivors).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

// Placement in the parent's rectangle, in canvas pixels (y downwards). The anchors are fractions of the
// parent's rectangle; with equal anchors the node has the size `size`, otherwise it stretches between
// them and `size` is added. `pivot` is the point of the node that sits at the anchor plus `position`.
struct RectTransform {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position{0, 0};
  Vec2 size{100, 100};
  Vec2 scale{1, 1};

  // Where the node lies inside its parent's world rectangle. `parentScale` is the parent's scale as
  // accumulated from the root: offsets and sizes are in the parent's own (unscaled) pixels, so a panel
  // that a tween scales takes its fixed-size children along.
  RectF Resolve(const RectF& parent, Vec2 parentScale = {1, 1}) const;
  // Stretch over the whole parent rectangle, with optional margins.
  static RectTransform Fill(float left = 0, float top = 0, float right = 0, float bottom = 0);
  // A fixed-size rectangle whose top-left corner is at (x, y) of the parent.
  static RectTransform At(float x, float y, float w, float h);
  // A fixed-size rectangle whose bottom edge stands `bottomGap` above the parent's bottom edge, `x` from
  // its left: on a screen's root it stays at the thumb however tall the phone makes the canvas.
  static RectTransform AtBottom(float x, float bottomGap, float w, float h);
};

class Node {
 public:
  Node(Engine* engine, std::string name);
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  bool ActiveSelf() const { return active_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  bool Destroyed() const { return destroyed_; }

  Node* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  Node& AddChild(std::string name);
  // Moves this node under another parent (at the end of its children).
  void SetParent(Node& parent);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  // A relative path of child names, "Panel/Button".
  Node* Find(std::string_view path) const;
  // The first descendant (depth first) with the name.
  Node* FindDescendant(std::string_view name) const;
  // Names from the root down, joined by '/'; the roots themselves are not part of the path.
  std::string Path() const;

  // Deep copy under `parent` (authored state only), the way a template line is instantiated.
  Node& CloneUnder(Node& parent) const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren() const {
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
      if (T* t = child->GetComponentInChildren<T>()) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  RectTransform rect;
  // The node's rectangle in the canvas, resolved through its parents.
  RectF WorldRect() const;
  // The node's own scale times every ancestor's.
  Vec2 WorldScale() const;

  Engine& GetEngine() const { return *engine_; }
  bool HasEngine() const { return engine_ != nullptr; }

 private:
  friend class Engine;
  void Attach(std::unique_ptr<Component> component);
  void MarkDestroyed();
  void NotifyActiveChanged(bool nowActive);

  Engine* engine_;
  std::string name_;
  std::string tag_;
  bool active_ = true;
  bool destroyed_ = false;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
