// The book shop's panel of the going-out screen (its widgets in data/town/layouts/go_out.json): the eight
// books of this quarter's stock (icon, name and price text; a sold book shows "품절" with a grey icon and
// cannot be pressed), the four students to give a book to, the chosen student's values before and after,
// and the buy button. The rules are game/town/BookShop.h (stock records, preview, purchase); this panel
// shows what they return, refreshes the going-out controller's point counter after a purchase and says
// the seller's line through it. On the node "LibraryPanelManager".
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Presses.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/town/BookShop.h"

namespace game {

class GoOutManager;

class LibraryPanelManager : public engine::BehaviourOf<LibraryPanelManager> {
 public:
  engine::Link<GoOutManager> goOut{links, "^"};
  // The book rows, "BookSelectOnClick:i", and what each shows.
  engine::LinkArray<engine::Button, town::kBooksOnSale> bookButtons{links, "BookSelectOnClick:{i}"};
  engine::LinkArray<engine::Image, town::kBooksOnSale> bookIcons{links, "BookSelectOnClick:{i}/BookIcon"};
  engine::LinkArray<engine::Text, town::kBooksOnSale> bookNames{links, "BookSelectOnClick:{i}/BookName"};
  engine::LinkArray<engine::Text, town::kBooksOnSale> bookPrices{links, "BookSelectOnClick:{i}/PriceText"};
  engine::LinkArray<engine::Node, town::kBooksOnSale> bookHighlights{links,
                                                                     "BookSelectOnClick:{i}/Highlight"};
  engine::LinkArray<engine::Image, town::kBooksOnSale> bookPapers{links, "BookSelectOnClick:{i}/Paper"};
  // The marks of the chosen student, one per student button.
  engine::LinkArray<engine::Node, kStudentCount> StudentsSelect{links, "StudentsSelect:{i}"};
  engine::Link<engine::Button> buybutton{links, "BookBuyButtons"};
  engine::Link<engine::Text> beforetext{links, "beforetext"};
  engine::Link<engine::Text> aftertext{links, "aftertext"};
  engine::Link<engine::Node> previewArrow{links, "PreviewArrow"};

  // The going-out screen opens the book shop: the saved stock (a new one when none can be read).
  void LibraryPop();
  void BookSelectOnClick(int row);
  void StudentsSelectOnClick(int student);
  void BookBuyButtons();
  // Leaving the screen: the book buttons take no more presses in the frames before the next screen loads.
  void LockBookButtons();

  const town::BookShop* Shop() const { return shop_ ? &*shop_ : nullptr; }

  void Awake() override;

 private:
  void SetAfterText(const std::string& text);
  void RefreshRows();
  void RefreshSelection();

  engine::LinkArray<engine::Text, kStudentCount> studentNames{links, "StudentsSelectOnClick:{i}/Text"};
  engine::OnPressEach<LibraryPanelManager> pickBook{links, "BookSelectOnClick:{i}", town::kBooksOnSale,
                                                    &LibraryPanelManager::BookSelectOnClick};
  engine::OnPressEach<LibraryPanelManager> pickStudent{links, "StudentsSelectOnClick:{i}", kStudentCount,
                                                       &LibraryPanelManager::StudentsSelectOnClick};
  engine::OnPress<LibraryPanelManager> buy{links, "BookBuyButtons", &LibraryPanelManager::BookBuyButtons};

  // A row's paper as declared; a sold book's row is greyed.
  engine::Color rowPaper_;
  std::optional<town::BookShop> shop_;
};

}  // namespace game
