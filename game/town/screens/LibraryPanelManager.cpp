#include "game/town/screens/LibraryPanelManager.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Widgets.h"
#include "game/content/GameContent.h"
#include "game/core/DataManager.h"
#include "game/core/screens/HouseStyle.h"
#include "game/town/Presents.h"
#include "game/town/screens/GoOutManager.h"

namespace game {
namespace {

using engine::Color;
using engine::Node;
using engine::RectTransform;

constexpr float kRowW = 324;
constexpr float kRowH = 96;
constexpr float kRowStepY = 102;
constexpr float kLeft = 30;
constexpr float kColumnGap = 12;
constexpr float kStudentsTop = 418;
constexpr float kPreviewTop = 500;
constexpr float kBuyTop = 570;
// A sold book's icon is greyed.
constexpr Color kSoldIcon{128, 128, 128};
constexpr Color kRowPaper{255, 253, 248};
constexpr Color kSoldPaper{232, 228, 220};

constexpr std::string_view kArtRoot = "assets/art/";
std::string BelowArt(std::string_view path) {
  if (path.starts_with(kArtRoot)) path.remove_prefix(kArtRoot.size());
  return std::string(path);
}

}  // namespace

LibraryPanelManager::LibraryPanelManager(const LibraryPanelManager& other)
    : engine::BehaviourOf<LibraryPanelManager>(other),
      goOut(other.goOut),
      bookRows(other.bookRows),
      StudentsSelect(other.StudentsSelect),
      buybutton(other.buybutton),
      beforetext(other.beforetext),
      aftertext(other.aftertext),
      previewArrow(other.previewArrow) {}

LibraryPanelManager& LibraryPanelManager::Build(Node& parent, GoOutManager& manager) {
  Node& root = house::Group(parent, kRootName);
  LibraryPanelManager& panel = root.AddComponent<LibraryPanelManager>();
  panel.goOut = &manager;
  for (int i = 0; i < town::kBooksOnSale; ++i) {
    const float x = kLeft + (kRowW + kColumnGap) * static_cast<float>(i % 2);
    const float y = kRowStepY * static_cast<float>(i / 2);
    Node& row = engine::MakeButton(root, engine::Format("BookSelectOnClick:{0}", i), RectTransform::At(x, y, kRowW, kRowH),
                                   "", [&panel, i] { panel.BookSelectOnClick(i); });
    row.GetComponent<engine::Image>()->sprite = house::kPanelCard;
    row.GetComponent<engine::Image>()->color = kRowPaper;
    if (Node* label = row.Find("Text")) label->SetActive(false);
    BookRowWidgets& widgets = panel.bookRows[static_cast<size_t>(i)];
    widgets.button = row.GetComponent<engine::Button>();
    Node& highlight = engine::MakeImage(row, "Highlight", RectTransform::Fill(), house::kPanelCard, house::kBloom);
    highlight.GetComponent<engine::Image>()->raycastTarget = false;
    highlight.SetActive(false);
    widgets.highlight = &highlight;
    // The highlight is a frame: the paper lies over it, a little inside.
    Node& paper = engine::MakeImage(row, "Paper", RectTransform::Fill(5, 5, 5, 5), house::kPanelCard, kRowPaper);
    paper.GetComponent<engine::Image>()->raycastTarget = false;
    widgets.icon = engine::MakeImage(row, "BookIcon", RectTransform::At(10, 8, 64, 80), "").GetComponent<engine::Image>();
    widgets.icon->raycastTarget = false;
    widgets.name = &house::Label(row, "BookName", RectTransform::At(82, 6, kRowW - 90, 40), "", 22, house::kChalkGreen,
                                 {.align = engine::HorizontalAlignment::Left, .lineSpacing = 1});
    widgets.price = &house::Label(row, "PriceText", RectTransform::At(82, 46, kRowW - 90, 44), "", 18, house::kInk,
                                  {.align = engine::HorizontalAlignment::Left, .lineSpacing = 1});
  }
  house::Label(root, "StudentsLabel", RectTransform::At(kLeft, kStudentsTop - 8, 110, 76), "누구에게?", 22,
               house::kQuiet);
  for (int s = 0; s < kStudentCount; ++s) {
    Node& button = house::StyledButton(root, engine::Format("StudentsSelectOnClick:{0}", s),
                                       RectTransform::At(kLeft + 116 + 136 * static_cast<float>(s), kStudentsTop, 126, 68),
                                       town::namelist[static_cast<size_t>(s)], {house::kSky, house::ButtonShape::Small, 26},
                                       [&panel, s] { panel.StudentsSelectOnClick(s); });
    Node& mark = engine::MakeImage(button, engine::Format("StudentsSelect:{0}", s), RectTransform::At(-6, -6, 34, 34),
                                   "home/star.svg", house::kNote);
    mark.GetComponent<engine::Image>()->raycastTarget = false;
    mark.SetActive(false);
    panel.StudentsSelect[static_cast<size_t>(s)] = &mark;
  }
  Node& preview = house::Card(root, "Preview", RectTransform::At(kLeft, kPreviewTop, 660, 60), house::kNoteCard, house::kNote);
  preview.GetComponent<engine::Image>()->raycastTarget = false;
  panel.beforetext = &house::Label(preview, "beforetext", RectTransform::At(16, 0, 300, 60), "", 22, house::kInk);
  panel.previewArrow = &house::Label(preview, "PreviewArrow", RectTransform::At(316, 0, 28, 60), "→", 24, house::kQuiet)
                            .GetNode();
  panel.previewArrow->SetActive(false);
  panel.aftertext = &house::Label(preview, "aftertext", RectTransform::At(344, 0, 300, 60), "", 22, house::kSprout);
  Node& buy = house::StyledButton(root, "BookBuyButtons", RectTransform::At(200, kBuyTop, 320, 84), "구매하기",
                                  {house::kBloom, house::ButtonShape::Small, 30}, [&panel] { panel.BookBuyButtons(); });
  panel.buybutton = buy.GetComponent<engine::Button>();
  panel.buybutton->SetInteractable(false);
  return panel;
}

void LibraryPanelManager::LibraryPop() {
  DataManager* store = goOut->Store();
  if (store == nullptr) return;
  shop_ = town::BookShop::Open(*store, goOut->Content()->library, GetEngine().Rng());
  RefreshRows();
  RefreshSelection();
}

void LibraryPanelManager::SetAfterText(const std::string& text) {
  aftertext->SetText(text);
  // The arrow leads from the values before to those after; without an after it points nowhere.
  if (previewArrow != nullptr) previewArrow->SetActive(!text.empty());
}

void LibraryPanelManager::RefreshRows() {
  const std::array<town::BookRow, town::kBooksOnSale> rows = shop_->Rows();
  const town::LibraryList& library = goOut->Content()->library;
  for (size_t i = 0; i < rows.size(); ++i) {
    BookRowWidgets& widgets = bookRows[i];
    const town::BookRow& row = rows[i];
    widgets.icon->sprite = BelowArt(row.iconImage);
    widgets.icon->color = row.soldOut ? kSoldIcon : Color::kWhite;
    widgets.name->SetText(library.ItemList[static_cast<size_t>(row.book)].itemname);
    widgets.price->SetText(row.priceText);
    widgets.button->SetInteractable(row.touchable);
    widgets.highlight->SetActive(static_cast<int>(i) == shop_->selectedbookIndex());
    if (Node* paper = widgets.button->GetNode().Find("Paper"))
      paper->GetComponent<engine::Image>()->color = row.soldOut ? kSoldPaper : kRowPaper;
  }
}

void LibraryPanelManager::RefreshSelection() {
  for (size_t s = 0; s < StudentsSelect.size(); ++s)
    StudentsSelect[s]->SetActive(static_cast<int>(s) == shop_->targetstudnets());
  for (size_t i = 0; i < bookRows.size(); ++i)
    bookRows[i].highlight->SetActive(static_cast<int>(i) == shop_->selectedbookIndex());
  const DataManager& store = *goOut->Store();
  const town::BookPreview preview = shop_->Preview(store);
  beforetext->SetText(preview.beforetext);
  SetAfterText(preview.aftertext);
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
      beforetext->SetText(before);
      SetAfterText(purchase.aftertext);
      return;
  }
  RefreshSelection();
}

void LibraryPanelManager::LockBookButtons() {
  for (BookRowWidgets& row : bookRows) {
    if (row.button != nullptr) row.button->SetInteractable(false);
  }
}

}  // namespace game
