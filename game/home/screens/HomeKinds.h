// The widget kinds of the home screen's layouts (data/home/layouts/): the panels of other parts of the
// game that the home screen shows and that those parts still build in code.
//   quarterReport  the quarter report (game/exams/screens/QuaterReportManager.h), named "QuaterReportManager"
//   studentDetail  a student's detail page (game/exams/screens/SubpanelManager.h), named "SubpanelManager"
//   rewardPop      a reward slot that pops open (game/core/screens/RewardItem.h); any name, its rect
#pragma once

#include "engine/ui/Layout.h"

namespace game {

void AddHomeKinds(engine::WidgetKinds& kinds);

}  // namespace game
