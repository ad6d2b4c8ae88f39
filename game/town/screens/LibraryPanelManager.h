// The book shop's panel of the going-out screen: the eight books of this quarter's stock (icon, name and
// price text; a sold book shows "품절" with a grey icon and cannot be pressed), the four students to give a
// book to, the chosen student's values before and after, and the buy button. The rules are
// game/town/BookShop.h (stock records, preview, purchase); this panel shows what they return, refreshes the
// going-out controller's point counter after a purchase and says the seller's line through it. Owned by
// the node Build returns.
#pragma once

#include <string>

#include <array>
#include <optional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/town/BookShop.h"

namespace game {

class GoOutManager;

class LibraryPanelManager : public engine::BehaviourOf<LibraryPanelManager> {
 public:
  static constexpr const char* kRootName = "LibraryPanelManager";

  // One book row: its button (named "BookSelectOnClick:i") and what it shows.
  struct BookRowWidgets {
    engine::Button* button = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* name = nullptr;
    engine::Text* price = nullptr;
    engine::Node* highlight = nullptr;
  };

  static LibraryPanelManager& Build(engine::Node& parent, GoOutManager& manager);

  LibraryPanelManager() = default;
  LibraryPanelManager(const LibraryPanelManager& other);

  GoOutManager* goOut = nullptr;
  std::array<BookRowWidgets, town::kBooksOnSale> bookRows{};
  // The marks of the chosen student, one per student button.
  std::array<engine::Node*, kStudentCount> StudentsSelect{};
  engine::Button* buybutton = nullptr;  // "BookBuyButtons"
  engine::Text* beforetext = nullptr;
  engine::Text* aftertext = nullptr;
  engine::Node* previewArrow = nullptr;

  // The going-out screen opens the book shop: the saved stock (a new one when none can be read).
  void LibraryPop();
  void BookSelectOnClick(int row);
  void StudentsSelectOnClick(int student);
  void BookBuyButtons();
  // Leaving the screen: the book buttons take no more presses in the frames before the next screen loads.
  void LockBookButtons();

  const town::BookShop* Shop() const { return shop_ ? &*shop_ : nullptr; }

 private:
  void SetAfterText(const std::string& text);
  void RefreshRows();
  void RefreshSelection();

  std::optional<town::BookShop> shop_;
};

}  // namespace game
