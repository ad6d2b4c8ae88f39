// The two kinds of row of the item screen, as the widgets the builder makes for them: an item row
// (ItemDetailSetting: picture, icon, count, button, highlight) and a student row (StudentItemTarget: the
// student's picture and name, the one-value line with its bar and the four-value line, highlight). Each
// is a small value of links into the screen's tree, owned by ItemManagers; they show what they are given.
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/ItemUse.h"

namespace game {

struct ItemDetailSetting {
  engine::Image* backImage = nullptr;
  engine::Image* iconimage = nullptr;
  engine::Text* countText = nullptr;
  engine::Button* itemButton = nullptr;
  engine::Node* Select = nullptr;

  // Shows a row as the rules describe it: its count, and touchable and white, or untouchable and drawn
  // at half brightness when none is left.
  void ItemListCountRefresh(const items::ItemRowView& row);
  void SelectItem();
  void UnselectItem();
};

struct StudentItemTarget {
  // 0: one value with a bar, 1: the four values.
  std::array<engine::Node*, 2> paralines{};
  engine::Node* selectItem = nullptr;
  engine::Image* FillerImage = nullptr;
  engine::Text* subjectValue = nullptr;
  engine::Text* subjectName = nullptr;
  engine::Text* LikeValue = nullptr;
  // The names of the four entries, beside LikeValue.
  engine::Text* LikeNames = nullptr;

  void SelectedStudent();
  void UnSelectedStudent();
  // Shows the preview of the chosen item for this student; `likeNames` names the four entries of a
  // like item ("" otherwise).
  void Show(const items::StudentRowView& row, const std::string& likeNames);
  // No item chosen yet: both lines hidden.
  void Clear();
};

}  // namespace game
