/*
 * Draws the book shop and turns presses into calls on one BookShop, which shop_ holds from
 * LibraryPop on. Until then shop_ is empty and the press handlers return. Choosing a book or a
 * student changes the choice in the shop, and RefreshSelection then redraws the marks, the preview
 * and the buy button from it. RefreshRows redraws the stock, which is needed at the opening and
 * after a purchase. The store, the sounds and the seller's line come through goOut.
 */
#include "game/town/screens/LibraryPanelManager.h"

#include <string>

#include "engine/scene/Engine.h"
#include "game/content/GameContent.h"
#include "game/core/DataManager.h"
#include "game/town/Presents.h"
#include "game/town/screens/GoOutManager.h"

namespace game {
namespace {

using engine::Color;

// A sold book's icon and row are greyed.
constexpr Color kSoldIcon{128, 128, 128};
constexpr Color kSoldPaper{232, 228, 220};

constexpr std::string_view kArtRoot = "assets/art/";
std::string BelowArt(std::string_view path) {
  if (path.starts_with(kArtRoot)) path.remove_prefix(kArtRoot.size());
  return std::string(path);
}

}  // namespace

void LibraryPanelManager::Awake() {
  // Kept before any row is greyed, since RefreshRows overwrites the paper colours; row 0 stands
  // for all the rows.
  rowPaper_ = bookPapers[0].color;
  // Nothing is chosen before the shop opens.
  buybutton->SetInteractable(false);
  for (size_t s = 0; s < studentNames.size(); ++s) studentNames[s].SetText(town::namelist[s]);
}

void LibraryPanelManager::LibraryPop() {
  DataManager* store = goOut->Store();
  if (store == nullptr) return;
  // Each opening replaces the whole BookShop, so both the rows and the selection must be redrawn.
  shop_ = town::BookShop::Open(*store, goOut->Content()->library, GetEngine().Rng());
  RefreshRows();
  RefreshSelection();
}

void LibraryPanelManager::SetAfterText(const std::string& text) {
  aftertext->SetText(text);
  // The arrow leads from the values before to those after; without an after it points nowhere.
  previewArrow->SetActive(!text.empty());
}

void LibraryPanelManager::RefreshRows() {
  const std::array<town::BookRow, town::kBooksOnSale> rows = shop_->Rows();
  const town::LibraryList& library = goOut->Content()->library;
  for (size_t i = 0; i < rows.size(); ++i) {
    const town::BookRow& row = rows[i];
    bookIcons[i].sprite = BelowArt(row.iconImage);
    bookIcons[i].color = row.soldOut ? kSoldIcon : Color::kWhite;
    bookNames[i].SetText(library.ItemList[static_cast<size_t>(row.book)].itemname);
    bookPrices[i].SetText(row.priceText);
    bookButtons[i].SetInteractable(row.touchable);
    bookHighlights[i].SetActive(static_cast<int>(i) == shop_->selectedbookIndex());
    // The colour is set for unsold rows too, so a row greyed for a sold book gets its declared
    // paper back when another stock is shown.
    bookPapers[i].color = row.soldOut ? kSoldPaper : rowPaper_;
  }
}

void LibraryPanelManager::RefreshSelection() {
  // A mark is on only where its position equals the chosen index; an index outside the range, such
  // as -1, turns them all off.
  for (size_t s = 0; s < StudentsSelect.size(); ++s)
    StudentsSelect[s].SetActive(static_cast<int>(s) == shop_->targetstudnets());
  for (size_t i = 0; i < bookHighlights.size(); ++i)
    bookHighlights[i].SetActive(static_cast<int>(i) == shop_->selectedbookIndex());
  const DataManager& store = *goOut->Store();
  const town::BookPreview preview = shop_->Preview(store);
  beforetext->SetText(preview.beforetext);
  SetAfterText(preview.aftertext);
  // Asked again after each choice and purchase, because the answer depends on the shop and the
  // store together.
  buybutton->SetInteractable(shop_->BuyButtonTouchable(store));
}

void LibraryPanelManager::BookSelectOnClick(int row) {
  if (!shop_) return;
  goOut->touchsoundplay();
  shop_->BookSelectOnClick(row);
  RefreshSelection();
}

void LibraryPanelManager::StudentsSelectOnClick(int student) {
  if (!shop_) return;
  goOut->touchsoundplay();
  shop_->StudentsSelectOnClick(student);
  RefreshSelection();
}

void LibraryPanelManager::BookBuyButtons() {
  if (!shop_) return;
  // The values before the purchase stay beside the values after it until the next choice.
  const std::string before = shop_->Preview(*goOut->Store()).beforetext;
  const town::BookPurchase purchase = shop_->BookBuyButtons(*goOut->Store());
  switch (purchase.outcome) {
    case town::PurchaseOutcome::NoSelection:
      break;
    case town::PurchaseOutcome::Refused:
      goOut->SellerSays(purchase.sellertalk);
      goOut->PlayNegative();
      break;
    case town::PurchaseOutcome::Bought:
      goOut->PlayRise();
      goOut->SellerSays(purchase.sellertalk);
      goOut->RefreshPoints();
      RefreshRows();
      RefreshSelection();
      // RefreshSelection has just written a preview of the table after the purchase, so both texts
      // are set after it, and the return skips the shared refresh below, which would overwrite
      // them again.
      beforetext->SetText(before);
      SetAfterText(purchase.aftertext);
      return;
  }
  RefreshSelection();
}

void LibraryPanelManager::LockBookButtons() {
  // Holds until RefreshRows runs again, which sets each button from its row.
  for (engine::Button* button : bookButtons) button->SetInteractable(false);
}

}  // namespace game
