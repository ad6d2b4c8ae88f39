// Links from a component to the widgets it drives, declared once as members and bound by name.
//
//   class TitleController : public engine::BehaviourOf<TitleController> {
//     engine::Link<engine::Text> hint{links, "continueHint"};
//     engine::LinkArray<engine::Node, 4> groups{links, "SceneMoveButton:{i}"};
//   };
//
// Each link registers itself with the component's `links` when the component is constructed, and the
// engine binds every link of a component just before its Awake, when the widget tree below the
// component's node is complete: a name that is not there (or names a node without the component asked
// for) throws LinkError naming the component's node, the link and the type, so a renamed widget fails
// the screen's build at once instead of leaving a null pointer to trip over later. A copy of the
// component (a template's clone) keeps the names and binds again below its own node, so a link never
// points into the template it was cloned from. Links are therefore never null once the component
// is awake.
//
// A path is resolved below the component's node: its first name anywhere below (the first one found
// depth first, as the script runner finds a widget), each further "/name" a direct child of the one
// before; "." is the component's own node, and a leading "/" starts at the root of the screen instead.
// "^" links to the component T on the nearest of the node and its ancestors that has one: a panel's
// controller finds the screen's controller it reports to.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/Component.h"
#include "engine/scene/LinkList.h"
#include "engine/scene/Node.h"

namespace engine {

// The node `path` names relative to `from` (see above), or null.
Node* ResolveLinkPath(Node& from, std::string_view path);

// "Slot:{i}" with `{i}` replaced by the index.
std::string IndexedName(std::string_view pattern, int index);

// The name of a type for messages ("engine::Text").
std::string TypeName(const std::type_info& type);

// The node at `path`, or the component T on it.
// A link to one node or one component of a node.
template <class T>
class Link : public LinkBase {
 public:
  Link(Links& links, std::string path) : LinkBase(links), path_(std::move(path)) {}
  // A copy is bound anew below its own component's node.
  Link(const Link& other) : LinkBase(other), path_(other.path_) {}

  void Bind(Component& owner) override;

  T& operator*() const { return *target_; }
  T* operator->() const { return target_; }
  T* get() const { return target_; }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  T* target_ = nullptr;
};

// Links to `N` widgets: whose names differ by their index ("Slot:{i}" binds Slot:0 … Slot:N-1, from
// `first` on when given), or named one by one.
template <class T, size_t N>
class LinkArray : public LinkBase {
 public:
  LinkArray(Links& links, std::string pattern, int first = 0) : LinkBase(links) {
    for (size_t i = 0; i < N; ++i) paths_[i] = IndexedName(pattern, first + static_cast<int>(i));
  }
  LinkArray(Links& links, std::array<std::string, N> paths) : LinkBase(links), paths_(std::move(paths)) {}
  LinkArray(const LinkArray& other) : LinkBase(other), paths_(other.paths_) {}

  void Bind(Component& owner) override;

  T& operator[](size_t i) const { return *targets_[i]; }
  static constexpr size_t size() { return N; }
  const std::array<T*, N>& All() const { return targets_; }
  auto begin() const { return targets_.begin(); }
  auto end() const { return targets_.end(); }

 private:
  std::array<std::string, N> paths_;
  std::array<T*, N> targets_{};
};

template <class T>
T* FindLinked(Node& from, std::string_view path) {
  if constexpr (!std::is_same_v<T, Node>) {
    if (path == "^") {
      for (Node* node = &from; node; node = node->Parent()) {
        if (T* found = node->GetComponent<T>()) return found;
      }
      return nullptr;
    }
  }
  Node* node = ResolveLinkPath(from, path);
  if (!node) return nullptr;
  if constexpr (std::is_same_v<T, Node>) {
    return node;
  } else {
    return node->GetComponent<T>();
  }
}

// The node at `path` below `from`, or the component T on it, for code that is handed a built tree
// rather than owning links (a service's panel look): throws LinkError when it is not there.
template <class T>
T& RequireLinked(Node& from, std::string_view path) {
  if (T* found = FindLinked<T>(from, path)) return *found;
  throw LinkError(from.Path() + ": '" + std::string(path) + "' (" + TypeName(typeid(T)) + "): not found");
}

template <class T>
void Link<T>::Bind(Component& owner) {
  target_ = FindLinked<T>(owner.GetNode(), path_);
  if (!target_) Fail(owner, path_, typeid(T), "not found");
}

template <class T, size_t N>
void LinkArray<T, N>::Bind(Component& owner) {
  for (size_t i = 0; i < N; ++i) {
    targets_[i] = FindLinked<T>(owner.GetNode(), paths_[i]);
    if (!targets_[i]) Fail(owner, paths_[i], typeid(T), "not found");
  }
}

}  // namespace engine
