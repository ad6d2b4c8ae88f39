// The two kinds of row of the item screen (data/items/layouts/items.json): an item tile
// (ItemDetailSetting on "ItemOnClick:i": its picture, icon, name, count and highlight) and a student row
// (StudentItemTarget on "StudentOnClick:i": the one-value line with its bar, the four-value line and the
// highlight). Each is a small component on its row's node that shows what ItemManagers gives it.
#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Links.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/ItemUse.h"

namespace game {

class ItemDetailSetting : public engine::ComponentOf<ItemDetailSetting> {
 public:
  engine::Link<engine::Image> backImage{links, "."};
  engine::Link<engine::Button> itemButton{links, "."};
  engine::Link<engine::Image> iconimage{links, "iconimage"};
  engine::Link<engine::Text> itemName{links, "ItemName"};
  engine::Link<engine::Text> countText{links, "countText"};
  engine::Link<engine::Node> Select{links, "Select"};

  // The tile of `item`: its icon and name from the catalogue.
  void ShowItem(const items::ItemDetail& item);
  // Shows a row as the rules describe it: its count, and touchable and white, or untouchable and drawn
  // at half brightness when none is left.
  void ItemListCountRefresh(const items::ItemRowView& row);
  void SelectItem();
  void UnselectItem();
};

class StudentItemTarget : public engine::ComponentOf<StudentItemTarget> {
 public:
  // 0: one value with a bar, 1: the four values.
  engine::LinkArray<engine::Node, 2> paralines{links,
                                               std::array<std::string, 2>{"OneValueLine", "FourValueLine"}};
  engine::Link<engine::Node> selectItem{links, "selectItem"};
  engine::Link<engine::Image> FillerImage{links, "FillerImage"};
  engine::Link<engine::Text> subjectValue{links, "subjectValue"};
  engine::Link<engine::Text> subjectName{links, "subjectName"};
  engine::Link<engine::Text> LikeValue{links, "LikeValue"};
  // The names of the four entries, beside LikeValue.
  engine::Link<engine::Text> LikeNames{links, "LikeNames"};

  void SelectedStudent();
  void UnSelectedStudent();
  // Shows the preview of the chosen item for this student; `likeNames` names the four entries of a
  // like item ("" otherwise).
  void Show(const items::StudentRowView& row, const std::string& likeNames);
  // No item chosen yet: both lines hidden.
  void Clear();
};

}  // namespace game
