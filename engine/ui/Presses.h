// Links that make a component the handler of buttons (Links.h has how links are declared and bound):
//
//   engine::OnPress<TitleController> quit{links, "AppQuit", &TitleController::AppQuit};
//   engine::OnPressEach<ShopController> rent{links, "RentButtonOnClick:{i}", 4, &ShopController::Rent};
//
// Binding sets the button's authored handler for this link (so the clone of a template calls its own
// component, once). A plain name binds every button of that name below the component (the same action
// offered in two places of one screen); a name no button carries throws LinkError.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Links.h"
#include "engine/ui/Button.h"

namespace engine {

// Every button at `path` below `from`: all nodes of the name when `path` is a plain name.
std::vector<Button*> FindButtons(Node& from, std::string_view path);

template <class Owner>
class OnPress : public LinkBase {
 public:
  OnPress(Links& links, std::string path, void (Owner::*handler)())
      : LinkBase(links), path_(std::move(path)), handler_(handler) {}
  OnPress(const OnPress& other) : LinkBase(other), path_(other.path_), handler_(other.handler_) {}

  void Bind(Component& owner) override {
    const std::vector<Button*> buttons = FindButtons(owner.GetNode(), path_);
    if (buttons.empty()) Fail(owner, path_, typeid(Button), "no button");
    Owner* self = &static_cast<Owner&>(owner);
    for (Button* button : buttons) {
      button->SetAuthoredListener(TypeName(typeid(Owner)) + ":" + path_,
                                  [self, handler = handler_] { (self->*handler)(); });
    }
  }

 private:
  std::string path_;
  void (Owner::*handler_)();
};

// `count` buttons "Name:{i}" (from `first` on), or buttons named one by one; the handler gets the index
// (the number in the name, or the place in the list).
template <class Owner>
class OnPressEach : public LinkBase {
 public:
  OnPressEach(Links& links, std::string pattern, int count, void (Owner::*handler)(int), int first = 0)
      : LinkBase(links), first_(first), handler_(handler) {
    for (int index = first; index < first + count; ++index) paths_.push_back(IndexedName(pattern, index));
  }
  template <size_t N>
  OnPressEach(Links& links, const std::array<std::string, N>& paths, void (Owner::*handler)(int))
      : LinkBase(links), paths_(paths.begin(), paths.end()), first_(0), handler_(handler) {}
  OnPressEach(const OnPressEach& other)
      : LinkBase(other), paths_(other.paths_), first_(other.first_), handler_(other.handler_) {}

  void Bind(Component& owner) override {
    Owner* self = &static_cast<Owner&>(owner);
    for (size_t i = 0; i < paths_.size(); ++i) {
      const std::string& path = paths_[i];
      const int index = first_ + static_cast<int>(i);
      const std::vector<Button*> buttons = FindButtons(owner.GetNode(), path);
      if (buttons.empty()) Fail(owner, path, typeid(Button), "no button");
      for (Button* button : buttons) {
        button->SetAuthoredListener(TypeName(typeid(Owner)) + ":" + path,
                                    [self, handler = handler_, index] { (self->*handler)(index); });
      }
    }
  }

 private:
  std::vector<std::string> paths_;
  int first_;
  void (Owner::*handler_)(int);
};

}  // namespace engine
