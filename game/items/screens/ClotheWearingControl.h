// The item screen's clothing panel (data/items/layouts/wardrobe.json): the four students as preview
// figures (WearingClothesTest and TurnOffSampleWearing), one button per outfit (0 the students' own
// uniforms, 1–12 the colour series) and a close button. Choosing an outfit here dresses the class in that
// one outfit: closing stores it in "antmsdht" and drops the season choice "Series", so the refresh by
// season that follows the close keeps it. Closing without a choice changes nothing. On the panel's root;
// the item screen opens it with PanelInitilize.
#pragma once

#include <array>
#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Presses.h"
#include "game/core/GameData.h"
#include "game/items/Clothes.h"

namespace game {

class ClotheWearingControl : public engine::BehaviourOf<ClotheWearingControl> {
 public:
  static constexpr int kButtonCount = items::kOutfitCount + 1;

  engine::LinkArray<engine::Image, kStudentCount> figures{links, "SampleFigures:{i}"};
  engine::LinkArray<engine::Node, kButtonCount> ClothSelect{links, "ClothSelect:{i}"};
  // Run after the panel closed (the item screen refreshes the outfit by season there).
  std::function<void()> onClosed;

  // Opens the panel on the outfit the students wear now ("antmsdht").
  void PanelInitilize(engine::Preferences& prefs);
  // Shows the four preview figures in outfit `number`; a number that names no outfit hides them.
  void WearingClothesTest(int number);
  void TurnOffSampleWearing();
  void closeSettingPanel();
  int Chosen() const { return chosen_; }

 private:
  // An outfit's button: the touch sound, then the preview.
  void OutfitOnClick(int number);

  engine::OnPressEach<ClotheWearingControl> outfits{links, "WearingClothesTest:{i}", kButtonCount,
                                                    &ClotheWearingControl::OutfitOnClick};
  engine::OnPress<ClotheWearingControl> close{links, "closeSettingPanel",
                                              &ClotheWearingControl::closeSettingPanel};

  engine::Preferences* prefs_ = nullptr;
  int worn_ = 0;
  int chosen_ = 0;
};

}  // namespace game
