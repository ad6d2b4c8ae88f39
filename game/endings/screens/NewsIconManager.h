// The principal's notice on the school-day hub: a card with the notice text, a "go ahead" button that
// loads the screen the notice leads to, and a cancel button. The component finds its parts by name below
// its node (`GoAhead`, `Cancel`, `MessageText`) and shows or hides its own node. Owned by the notice's
// node; the hub builds it with MakeNewsIconManager.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace game {

class NewsIconManager : public engine::ComponentOf<NewsIconManager> {
 public:
  static constexpr std::string_view kGoAhead = "GoAhead";
  static constexpr std::string_view kCancel = "Cancel";
  static constexpr std::string_view kMessageText = "MessageText";

  // Remembers the notice, writes its text and shows the card. An index that names no notice leaves the
  // text empty, and its go-ahead button then leads nowhere.
  void Settings(int index);
  // The go-ahead button's handler: loads the screen of the remembered notice, or nothing.
  void OnGoAheadOnClick();

  int Index() const { return index_; }

 private:
  int index_ = -1;
};

// A default-looking notice card (about 600 × 520) filling the hub around it with a dimmed backdrop,
// hidden until Settings is called. "바로 가기" goes ahead; "닫기" hides the card.
engine::Node& MakeNewsIconManager(engine::Node& parent, std::string name);

}  // namespace game
