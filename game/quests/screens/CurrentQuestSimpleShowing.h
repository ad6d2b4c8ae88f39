// The compact quest lines: five `QuestSimpleItem` lines (one per quest slot) in a 680 × 190 area, which
// the timetable screen mounts at its top and the class room too. The component keeps the store it was
// given and writes QuestLines' description of the slots into the lines. Owned by its node; build it
// with CurrentQuestSimpleShowing::Build (the lines are declared in data/quests/layouts/quest_lines.json).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/scene/Links.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/quests/QuestLines.h"

namespace game {

// One line: a box (image `QuestBoxImage` with text `QuestBoxText`, sprite from `BoxSprite`, colour
// from `colorlist`), objective texts `QuestobjText:0/1` and value texts `QuestResultText:0/1`.
class QuestSimpleItem : public engine::ComponentOf<QuestSimpleItem> {
 public:
  static constexpr std::string_view kQuestBoxImage = "QuestBoxImage";
  static constexpr std::string_view kQuestBoxText = "QuestBoxText";
  static constexpr std::array<std::string_view, 2> kQuestobjText{"QuestobjText:0", "QuestobjText:1"};
  static constexpr std::array<std::string_view, 2> kQuestResultText{"QuestResultText:0", "QuestResultText:1"};
  static constexpr std::array<std::string_view, 2> BoxSprite{"quests/quest_box.svg",
                                                             "quests/quest_box_policy.svg"};
  // In progress, success, fail or policy.
  static constexpr std::array<engine::Color, 3> colorlist{
      engine::Color{108, 142, 191, 255}, engine::Color{93, 170, 110, 255}, engine::Color{224, 122, 95, 255}};

  // Shows or hides the line and writes every part of it.
  void Apply(const QuestLineView& view);
  // Writes only the value texts that are given.
  void ApplyValues(const std::array<std::optional<std::string>, 2>& values);

  // Reads where the line's texts are declared, before any of them is moved.
  void Awake() override;

 private:
  // Places the four texts one after the other behind the box, each as wide as its text.
  void Arrange();

  engine::Link<engine::Image> box{links, std::string(kQuestBoxImage)};
  engine::Link<engine::Text> boxText{links, std::string(kQuestBoxText)};
  // In the order of the row: objective, value, second objective, second value.
  engine::LinkArray<engine::Text, 4> texts{links,
                                           {std::string(kQuestobjText[0]), std::string(kQuestResultText[0]),
                                            std::string(kQuestobjText[1]), std::string(kQuestResultText[1])}};
  // Where the first text starts, and how far behind the one before each text is declared to stand.
  float start_ = 0;
  std::array<float, 4> gaps_{};
};

class CurrentQuestSimpleShowing : public engine::ComponentOf<CurrentQuestSimpleShowing> {
 public:
  // Builds the five lines (`questitems:0` … `questitems:4`, hidden until set) under a node of `rect`
  // below `parent`, and returns the component on it.
  static CurrentQuestSimpleShowing& Build(engine::Node& parent, const engine::RectTransform& rect);

  // Keeps the store, runs CheckQuestStatus and builds all lines.
  void DatamanagerInitialSetting(DataManager& store);
  // Builds every line from its slot (hidden, target, policy or student line).
  void QuestSimpleLineInitialize();
  // Builds the student lines 1…4 and their kinds.
  void StudentsQuestLineInitilize();
  // Refreshes the value texts of every line by its kind.
  void UpdateQuestSimpleLineValue();

  const std::array<int, kQuestSlotCount>& questtypelist() const { return questtypelist_; }

 private:
  QuestSimpleItem& Item(int i) const;

  DataManager* store_ = nullptr;
  std::array<int, kQuestSlotCount> questtypelist_{};
};

}  // namespace game
