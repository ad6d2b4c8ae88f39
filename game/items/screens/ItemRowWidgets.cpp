/*
 * Draws item tiles and student rows from view values worked out elsewhere; no count or effect is
 * decided here. A tile takes its picture and name from ShowItem and its count and tint from
 * ItemListCountRefresh, while the highlights are switched on their own.
 */
#include "game/items/screens/ItemRowWidgets.h"

namespace game {
namespace {

// A row with nothing left is drawn at half brightness.
constexpr engine::Color kSpentTint{128, 128, 128, 255};

}  // namespace

void ItemDetailSetting::ShowItem(const items::ItemDetail& item) {
  iconimage->sprite = item.iconImage;
  itemName->SetText(item.itemname);
}

void ItemDetailSetting::ItemListCountRefresh(const items::ItemRowView& row) {
  countText->SetText(row.countText);
  itemButton->SetInteractable(row.touchable);
  const engine::Color tint = row.touchable ? engine::Color::kWhite : kSpentTint;
  backImage->color = tint;
  iconimage->color = tint;
}

void ItemDetailSetting::SelectItem() { Select->SetActive(true); }
void ItemDetailSetting::UnselectItem() { Select->SetActive(false); }

void StudentItemTarget::SelectedStudent() { selectItem->SetActive(true); }
void StudentItemTarget::UnSelectedStudent() { selectItem->SetActive(false); }

void StudentItemTarget::Show(const items::StudentRowView& row, const std::string& likeNames) {
  paralines[0].SetActive(!row.fourValues);
  paralines[1].SetActive(row.fourValues);
  // The two lines exclude each other, so only the visible one is filled. The hidden line keeps its
  // old texts and bar until Show next makes it visible and rewrites them.
  if (row.fourValues) {
    LikeValue->SetText(row.likeText);
    LikeNames->SetText(likeNames);
    return;
  }
  subjectName->SetText(row.subjectName);
  subjectValue->SetText(row.subjectValue);
  FillerImage->SetFillAmount(row.bar.Fraction());
}

void StudentItemTarget::Clear() {
  paralines[0].SetActive(false);
  paralines[1].SetActive(false);
}

}  // namespace game
