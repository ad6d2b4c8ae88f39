// The teacher-level panel of the home screen (side-menu panel 0, "수업 연구",
// data/home/layouts/level_upgrade.json): twelve rows, 0–3 the regular subjects and 4–11 the activity
// classes, each a value line with a plus button that spends one research point for one experience step
// (game/home/TeacherLevels.h). A row at its top level shows "Max" and its button in the store's blue with
// the star; a row that changes blinks. Filled once per visit, when the side menu first opens the panel.
// On the panel's root.
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Presses.h"
#include "game/core/screens/StudentParaLineSetting.h"
#include "game/home/TeacherLevels.h"
#include "game/home/screens/TeacherPointManager.h"

namespace game {

class PointUpgradeController : public engine::BehaviourOf<PointUpgradeController> {
 public:
  static constexpr const char* kStarSprite = "home/star.svg";

  engine::Link<TeacherPointManager> manager{links, "^"};
  engine::LinkArray<StudentParaLineSetting, home::kLevelRowCount> rows{links, "UpgradeRow:{i}"};
  engine::LinkArray<engine::Button, home::kLevelRowCount> plusButtons{links, "UpgradeOnClick:{i}"};
  engine::LinkArray<engine::Image, home::kLevelRowCount> ButtonInnerImager{
      links, "UpgradeOnClick:{i}/ButtonInnerImager"};

  // Fills every row from the table; only the first call of a visit does anything.
  void SettingUpgradeItemList();
  // The panel fills itself the first time the side menu opens it.
  void OnEnable() override { SettingUpgradeItemList(); }
  void RegularClassUpgradeOnClick(int row);
  void ActivityClassButtonUpgradeOnclick(int row);
  // The row whose blink runs, or -1.
  int EffectIndex() const { return effectindex_; }

 private:
  // A plus button's press, sent to the handler of its row's kind.
  void PlusOnClick(int row);
  void Upgrade(int row);
  void ShowRow(int row, const home::LevelRowView& view);
  engine::Sequence BalckupgardeEffect(int row);
  void PaintRowText(int row, float channel) const;

  engine::OnPressEach<PointUpgradeController> plus{links, "UpgradeOnClick:{i}", home::kLevelRowCount,
                                                   &PointUpgradeController::PlusOnClick};
  engine::Phrase noPoints{links, "noPoints"};
  engine::Phrase atTop{links, "atTop"};

  bool filled_ = false;
  int effectindex_ = -1;
};

}  // namespace game
