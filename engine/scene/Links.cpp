/*
 * Resolves link paths to nodes and runs the binding of a component's links. Each link's
 * constructor registers it by byte offset; Links::Bind later calls each link in turn, and a failed
 * lookup ends in Fail, which throws.
 */
#include "engine/scene/Links.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

Node* ResolveLinkPath(Node& from, std::string_view path) {
  if (path == ".") return &from;
  Node* start = &from;
  if (!path.empty() && path.front() == '/') {
    while (start->Parent()) start = start->Parent();
    path.remove_prefix(1);
  }
  const size_t slash = path.find('/');
  // Without a slash, npos makes substr take the whole path. The search doesn't backtrack: for
  // "Panel/Button", if the first Panel has no child Button, the result is null even if a later
  // Panel has one.
  Node* first = start->FindDescendant(path.substr(0, slash));
  if (!first || slash == std::string_view::npos) return first;
  return first->Find(path.substr(slash + 1));
}

LinkBase::LinkBase(Links& links) { links.Register(*this); }

void LinkBase::Fail(const Component& owner, std::string_view path, const std::type_info& type,
                    std::string_view why) {
  std::string where = owner.HasNode() ? owner.GetNode().Path() : "";
  // A root's Path() is empty, so its name stands in.
  if (where.empty()) where = owner.HasNode() ? owner.GetNode().Name() : "(no node)";
  throw LinkError(where + " (" + TypeName(typeid(owner)) + "): link '" + std::string(path) + "' (" +
                  TypeName(type) + "): " + std::string(why));
}

void Links::Register(LinkBase& link) {
  // Only the address is used: the derived link isn't constructed yet.
  offsets_.push_back(reinterpret_cast<const char*>(&link) - reinterpret_cast<const char*>(this));
}

void Links::Bind(Component& owner) {
  for (const std::ptrdiff_t offset : offsets_) {
    reinterpret_cast<LinkBase*>(reinterpret_cast<char*>(this) + offset)->Bind(owner);
  }
}

std::string TypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle mallocs its result, hence std::free.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                              std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string IndexedName(std::string_view pattern, int index) {
  std::string name(pattern);
  const size_t at = name.find("{i}");
  // Replaces just the first "{i}".
  if (at != std::string::npos) name.replace(at, 3, std::to_string(index));
  return name;
}

}  // namespace engine
