// One cell of the day's plan on the timetable screen: a background in the class's colour (grey for a
// period the teacher quest fixes), the class's icon (white at alpha 136), its name and, for a period
// cell, "{0}교시" or "{0}교시 Quest". What a cell shows is decided by the editor's rules
// (TimetableEditor::PeriodCell / ExtraCell); this component only draws it. Parts by name below the
// cell's node: the cell's own Image, "Icon", "ClassName", "PeriodText" (absent on a student position).
// Owned by the cell's node; the editor view builds the cells with MakeClassPanelItem.
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/planning/TimetableEditor.h"

namespace game {

class ClassPanelItemSetting : public engine::ComponentOf<ClassPanelItemSetting> {
 public:
  void Draw(const TimetableCell& cell);

  engine::Image* background = nullptr;
  engine::Image* icon = nullptr;
  engine::Text* classname = nullptr;
  engine::Text* periodtext = nullptr;
};

// A cell under `parent` named `name`, with its parts. A period cell (`withPeriod`) is a card with the
// icon beside its name and "PeriodText"; a student position is a small tile with the icon above the name.
ClassPanelItemSetting& MakeClassPanelItem(engine::Node& parent, std::string name,
                                          const engine::RectTransform& rect, bool withPeriod);

}  // namespace game
