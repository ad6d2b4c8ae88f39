// The weekly report of the home screen: a button on the screen and the panel it opens, sixteen lines (four
// students × four subjects) with the status light and bar in the colour of the week's gain, the arrow, the
// mention, the subject value against the quarter's reference and the gain. The report itself is made and
// saved by the arrival (game/home/WeeklyReport.h) on the weekend's first visit and read back on later
// ones; this panel only shows what it is handed. Owned by the node Build returns.
#pragma once

#include <array>
#include <optional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/ui/Tween.h"
#include "game/core/ParaItems.h"
#include "game/home/WeekendArrival.h"

namespace game {

class WeeklyItemsControl : public engine::BehaviourOf<WeeklyItemsControl> {
 public:
  // Widget names (the script runner's interface); line i = 4s + k is student s's subject k.
  static constexpr const char* kRootName = "WeeklyItemsControl";
  static constexpr const char* kOpenButton = "WeeklyNewsPanelOnClick";
  static constexpr const char* kPanel = "WeeklyNewsPanel";
  static constexpr const char* kCloseButton = "WeeklyNewsClose";
  static constexpr const char* kLine = "WeeklyLine";         // :0…15
  static constexpr const char* kMessage = "Message";         // in each line
  static constexpr const char* kValueText = "ValueText";     // in each line
  static constexpr const char* kGainText = "GainText";       // in each line
  static constexpr const char* kArrow = "Arrow";             // in each line
  static constexpr const char* kEmptyText = "WeeklyEmpty";   // while no weekend has made a report

  // The three arrow pictures: no change, a small gain or a fall, a large gain.
  std::array<const char*, 3> ArrowSprites{"home/arrow_flat.svg", "home/arrow_up_small.svg",
                                          "home/arrow_up.svg"};

  WeeklyItemsControl() = default;
  WeeklyItemsControl(const WeeklyItemsControl& other)
      : engine::BehaviourOf<WeeklyItemsControl>(other),
        ArrowSprites(other.ArrowSprites),
        openButton_(other.openButton_) {}

  // The arrival's report and the week's subjects, with the quarter's reference value (Dayinfo[5]); the
  // open button appears.
  void SettingWeeklyItemsInPanel(const std::optional<home::WeeklyReport>& report,
                                 const home::WeekOfSubjects& subjects, int reference,
                                 const ParaColorList& colours);
  // The open button: touch sound and the panel with the lines.
  void WeeklyNewsPanelOnClick();
  void Close();

  // The open button goes under `buttonParent` and the panel under `panelParent`, so the screen can lay
  // the button beneath the side menu and the panel over it.
  static WeeklyItemsControl& Build(engine::Node& buttonParent, engine::Node& panelParent);

 private:
  engine::Node* openButton_ = nullptr;
  std::optional<home::WeeklyReport> report_;
  home::WeekOfSubjects subjects_{};
  int RefRegValue_ = 250;
  ParaColorList colours_;
};

}  // namespace game
