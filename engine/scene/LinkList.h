// The list of links a component declares (Links.h has the links themselves and how they are bound).
// Kept apart so Component can hold one without knowing any widget.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;
class Node;

// A link that cannot be bound: the screen's widget tree does not match what its components declare.
class LinkError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class Links;

// One declared link. The concrete kinds below say what they bind to; Bind throws LinkError.
class LinkBase {
 public:
  LinkBase(const LinkBase&) = default;
  LinkBase& operator=(const LinkBase&) = delete;
  virtual ~LinkBase() = default;

  virtual void Bind(Component& owner) = 0;

 protected:
  explicit LinkBase(Links& links);
  // Throws LinkError for this link of `owner`: "Title/Root: link 'continueHint' (engine::Text): why".
  [[noreturn]] static void Fail(const Component& owner, std::string_view path, const std::type_info& type,
                                std::string_view why);
};

// The links of one component. They sit inside the same object as the component, so they are kept as
// their distances from this list: a copy of the component finds its own copies of them at the same
// distances.
class Links {
 public:
  Links() = default;
  Links(const Links& other) = default;
  Links& operator=(const Links&) = delete;

  void Register(LinkBase& link);
  // Binds every link, in the order they were declared.
  void Bind(Component& owner);
  bool Empty() const { return offsets_.empty(); }

 private:
  std::vector<std::ptrdiff_t> offsets_;
};

}  // namespace engine
