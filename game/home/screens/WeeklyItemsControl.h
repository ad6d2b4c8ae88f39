// The weekly report of the home screen (data/home/layouts/weekly_report.json): a button on the screen and
// the panel it opens, sixteen lines (four students × four subjects) with the status light and bar in the
// colour of the week's gain, the arrow, the mention, the subject value against the quarter's reference and
// the gain. The report itself is made and saved by the arrival (game/home/WeeklyReport.h) on the weekend's
// first visit and read back on later ones; this panel only shows what it is handed. On the panel's root;
// the open button lies elsewhere on the screen, beneath the side menu.
#pragma once

#include <array>
#include <optional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Presses.h"
#include "engine/ui/Text.h"
#include "game/core/ParaItems.h"
#include "game/home/WeekendArrival.h"

namespace game {

class WeeklyItemsControl : public engine::BehaviourOf<WeeklyItemsControl> {
 public:
  static constexpr size_t kLines = home::kReportLineCount;

  // The three arrow pictures: no change, a small gain or a fall, a large gain.
  std::array<const char*, 3> ArrowSprites{"home/arrow_flat.svg", "home/arrow_up_small.svg",
                                          "home/arrow_up.svg"};

  // The arrival's report and the week's subjects, with the quarter's reference value (Dayinfo[5]); the
  // open button appears.
  void SettingWeeklyItemsInPanel(const std::optional<home::WeeklyReport>& report,
                                 const home::WeekOfSubjects& subjects, int reference,
                                 const ParaColorList& colours);
  // The open button: touch sound and the panel with the lines.
  void WeeklyNewsPanelOnClick();
  void Close();

 private:
  void TouchSound();

  // The button is the screen's, not the panel's: it is found from the screen's root.
  engine::Link<engine::Node> openButton{links, "/WeeklyNewsPanelOnClick"};
  engine::Link<engine::Node> panel{links, "WeeklyNewsPanel"};
  engine::Link<engine::Node> empty{links, "WeeklyEmpty"};
  // Line i = 4s + k is student s's subject k.
  engine::LinkArray<engine::Node, kLines> lines{links, "WeeklyLine:{i}"};
  engine::LinkArray<engine::Image, kLines> lights{links, "WeeklyLine:{i}/StatusLight"};
  engine::LinkArray<engine::Image, kLines> bars{links, "WeeklyLine:{i}/BarBack/Bar"};
  engine::LinkArray<engine::Image, kLines> arrows{links, "WeeklyLine:{i}/Arrow"};
  engine::LinkArray<engine::Text, kLines> values{links, "WeeklyLine:{i}/ValueText"};
  engine::LinkArray<engine::Text, kLines> gains{links, "WeeklyLine:{i}/GainText"};
  engine::LinkArray<engine::Text, kLines> messages{links, "WeeklyLine:{i}/Message"};
  engine::OnPress<WeeklyItemsControl> open{links, "/WeeklyNewsPanelOnClick",
                                           &WeeklyItemsControl::WeeklyNewsPanelOnClick};
  engine::OnPress<WeeklyItemsControl> close{links, "WeeklyNewsClose", &WeeklyItemsControl::Close};

  std::optional<home::WeeklyReport> report_;
  home::WeekOfSubjects subjects_{};
  int RefRegValue_ = 250;
  ParaColorList colours_;
};

}  // namespace game
