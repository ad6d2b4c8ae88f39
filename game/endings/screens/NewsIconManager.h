// The principal's notice on the school-day hub: a card with the notice text, a "go ahead" button that
// loads the screen the notice leads to, and a cancel button (data/endings/layouts/news.json). The
// component shows or hides its own node. Owned by the notice's node; the hub builds it with
// MakeNewsIconManager.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Links.h"
#include "engine/scene/Node.h"
#include "engine/ui/Presses.h"
#include "engine/ui/Text.h"

namespace game {

class NewsIconManager : public engine::ComponentOf<NewsIconManager> {
 public:
  // Remembers the notice, writes its text and shows the card. An index that names no notice leaves the
  // text empty, and its go-ahead button then leads nowhere.
  void Settings(int index);
  // The go-ahead button's handler: loads the screen of the remembered notice, or nothing.
  void OnGoAheadOnClick();
  // The cancel button's handler: hides the card.
  void Close();

  int Index() const { return index_; }

 private:
  int index_ = -1;
  engine::Link<engine::Text> message{links, "MessageText"};
  engine::OnPress<NewsIconManager> goAhead{links, "GoAhead", &NewsIconManager::OnGoAheadOnClick};
  engine::OnPress<NewsIconManager> cancel{links, "Cancel", &NewsIconManager::Close};
};

// The notice card filling the hub around it with a dimmed backdrop, named `name`, hidden until Settings
// is called.
engine::Node& MakeNewsIconManager(engine::Node& parent, std::string name);

}  // namespace game
