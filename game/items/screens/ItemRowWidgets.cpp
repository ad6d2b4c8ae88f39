/*
 * Copies prepared row views into the linked engine widgets, and switches highlights and value
 * lines by activating their nodes. No rule is decided here and no state is kept beyond the links;
 * a null link is skipped.
 */
#include "game/items/screens/ItemRowWidgets.h"

namespace game {
namespace {

// A row with nothing left is drawn at half brightness.
constexpr engine::Color kSpentTint{128, 128, 128, 255};

void SetShown(engine::Node* node, bool shown) {
  if (node != nullptr) node->SetActive(shown);
}

}  // namespace

void ItemDetailSetting::ItemListCountRefresh(const items::ItemRowView& row) {
  if (countText != nullptr) countText->SetText(row.countText);
  if (itemButton != nullptr) itemButton->SetInteractable(row.touchable);
  // Tint and button state come from the same flag, so the look of a tile cannot disagree with
  // whether it takes a click.
  const engine::Color tint = row.touchable ? engine::Color::kWhite : kSpentTint;
  if (backImage != nullptr) backImage->color = tint;
  if (iconimage != nullptr) iconimage->color = tint;
}

void ItemDetailSetting::SelectItem() { SetShown(Select, true); }
void ItemDetailSetting::UnselectItem() { SetShown(Select, false); }

void StudentItemTarget::SelectedStudent() { SetShown(selectItem, true); }
void StudentItemTarget::UnSelectedStudent() { SetShown(selectItem, false); }

void StudentItemTarget::Show(const items::StudentRowView& row, const std::string& likeNames) {
  // One flag and its negation drive the two lines, so they are never both shown. The hidden line
  // keeps its old texts until a later call shows and refills it.
  SetShown(paralines[0], !row.fourValues);
  SetShown(paralines[1], row.fourValues);
  if (row.fourValues) {
    if (LikeValue != nullptr) LikeValue->SetText(row.likeText);
    if (LikeNames != nullptr) LikeNames->SetText(likeNames);
    return;
  }
  if (subjectName != nullptr) subjectName->SetText(row.subjectName);
  if (subjectValue != nullptr) subjectValue->SetText(row.subjectValue);
  if (FillerImage != nullptr) FillerImage->SetFillAmount(row.bar.Fraction());
}

void StudentItemTarget::Clear() {
  SetShown(paralines[0], false);
  SetShown(paralines[1], false);
}

}  // namespace game
