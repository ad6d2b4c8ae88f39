// The item screen's clothing panel: the four students as preview figures (ClotheWearingControl's
// WearingClothesTest and TurnOffSampleWearing), one button per outfit (0 the students' own uniforms,
// 1–12 the colour series) and a close button. Choosing an outfit here dresses the class in that one
// outfit: closing stores it in "antmsdht" and drops the season choice "Series", so the refresh by season
// that follows the close keeps it. Closing without a choice changes nothing. Owned by the node Build
// returns; the item screen opens it with PanelInitilize.
#pragma once

#include <array>
#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/items/Clothes.h"

namespace game {

class ClotheWearingControl : public engine::BehaviourOf<ClotheWearingControl> {
 public:
  static constexpr int kButtonCount = items::kOutfitCount + 1;
  // Widget names (the script runner's interface).
  static constexpr const char* kRootName = "clothmanager";
  static constexpr const char* kFigures = "SampleFigures";           // :0…3
  static constexpr const char* kOutfitButtons = "WearingClothesTest";  // :0…12
  static constexpr const char* kMarks = "ClothSelect";               // :0…12, inside each button
  static constexpr const char* kClose = "closeSettingPanel";

  static ClotheWearingControl& Build(engine::Node& parent);

  ClotheWearingControl() = default;
  ClotheWearingControl(const ClotheWearingControl& other);

  std::array<engine::Image*, kStudentCount> figures{};
  std::array<engine::Node*, kButtonCount> ClothSelect{};
  // Run after the panel closed (the item screen refreshes the outfit by season there).
  std::function<void()> onClosed;
  std::function<void()> touchSound;

  // Opens the panel on the outfit the students wear now ("antmsdht").
  void PanelInitilize(engine::Preferences& prefs);
  // Shows the four preview figures in outfit `number`; a number that names no outfit hides them.
  void WearingClothesTest(int number);
  void TurnOffSampleWearing();
  void closeSettingPanel();
  int Chosen() const { return chosen_; }

 private:
  engine::Preferences* prefs_ = nullptr;
  int worn_ = 0;
  int chosen_ = 0;
};

}  // namespace game
