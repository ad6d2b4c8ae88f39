// The teacher-level panel of the home screen (side-menu panel 0, "수업 연구"): twelve rows, 0–3 the regular
// subjects and 4–11 the activity classes, each a value line with a plus button that spends one research
// point for one experience step (game/home/TeacherLevels.h). A row at its top level shows "Max" and its
// button in the store's blue with the star; a row that changes blinks. Filled once per visit, when the
// side menu first opens the panel. Owned by the node Build returns.
#pragma once

#include <array>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/home/TeacherLevels.h"

namespace game {

class StudentParaLineSetting;
class TeacherPointManager;

class PointUpgradeController : public engine::BehaviourOf<PointUpgradeController> {
 public:
  // Widget names (the script runner's interface).
  static constexpr const char* kRootName = "PointUpgradeController";
  static constexpr const char* kRow = "UpgradeRow";          // :0…11, each a value line
  static constexpr const char* kPlusButton = "UpgradeOnClick";  // :0…11
  static constexpr const char* kStarSprite = "home/star.svg";
  static constexpr const char* kPlusSprite = "home/plus.svg";

  TeacherPointManager* manager = nullptr;
  std::array<StudentParaLineSetting*, home::kLevelRowCount> rows{};
  std::array<engine::Button*, home::kLevelRowCount> plusButtons{};
  std::array<engine::Image*, home::kLevelRowCount> ButtonInnerImager{};

  PointUpgradeController() = default;
  PointUpgradeController(const PointUpgradeController& other);

  // Fills every row from the table; only the first call of a visit does anything.
  void SettingUpgradeItemList();
  void RegularClassUpgradeOnClick(int row);
  void ActivityClassButtonUpgradeOnclick(int row);
  // The row whose blink runs, or -1.
  int EffectIndex() const { return effectindex_; }

  static PointUpgradeController& Build(engine::Node& parent, TeacherPointManager& manager);

 private:
  void Upgrade(int row);
  void ShowRow(int row, const home::LevelRowView& view);
  engine::Sequence BalckupgardeEffect(int row);
  void PaintRowText(int row, float channel) const;

  bool filled_ = false;
  int effectindex_ = -1;
};

}  // namespace game
