// One cell of the day's plan on the timetable screen: a background in the class's colour (grey for a
// period the teacher quest fixes), the class's icon (white at alpha 136), its name and, for a period
// cell, "{0}교시" or "{0}교시 Quest". What a cell shows is decided by the editor's rules
// (TimetableEditor::PeriodCell / ExtraCell); this component only draws it. A layout declares a cell as
// the kind "classCell" with its parts as children: "Icon", "ClassName" and, on a period cell, "PeriodText"
// (a student position and a class button have none). Owned by the cell's node.
#pragma once

#include <string>

#include "engine/scene/Links.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/planning/TimetableEditor.h"

namespace game {

class ClassPanelItemSetting : public engine::ComponentOf<ClassPanelItemSetting> {
 public:
  // Finds the period line where the cell has one.
  void Awake() override;
  void Draw(const TimetableCell& cell);

  engine::Link<engine::Image> background{links, "."};
  engine::Link<engine::Image> icon{links, "Icon"};
  engine::Link<engine::Text> classname{links, "ClassName"};
  // Null on a cell without a period line.
  engine::Text* periodtext = nullptr;
};

// Registers the layout kind "classCell": the cell's picture with the component (and, with "pressable",
// a button), its parts declared as its children.
void AddClassCellKind(engine::WidgetKinds& kinds);

// The period header of the class room and of the exam, a period cell named `name` at `rect` under
// `parent`, its parts laid out for the headers' place of 330 × 80 (data/planning/layouts/period_header.json).
ClassPanelItemSetting& MakeClassPanelItem(engine::Node& parent, std::string name,
                                          const engine::RectTransform& rect);

}  // namespace game
