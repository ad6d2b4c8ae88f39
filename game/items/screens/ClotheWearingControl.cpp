/*
 * Previews outfits on the student figures and stores the choice only when the panel closes.
 * Opening remembers the worn outfit, presses change just the chosen one, and closing compares the
 * two.
 */
#include "game/items/screens/ClotheWearingControl.h"

#include <optional>

#include "game/core/StoredKeys.h"
#include "game/core/screens/DataStoreObject.h"

namespace game {

void ClotheWearingControl::PanelInitilize(engine::Preferences& prefs) {
  prefs_ = &prefs;
  worn_ = keys::Outfit.Get(prefs);
  GetNode().SetActive(true);
  WearingClothesTest(worn_);
}

void ClotheWearingControl::OutfitOnClick(int number) {
  if (DataStoreObject* carrier = DataStoreObject::Find(GetEngine())) carrier->TouchSoundPlay();
  WearingClothesTest(number);
}

void ClotheWearingControl::WearingClothesTest(int number) {
  const std::optional<std::array<items::ClotheItem, kStudentCount>> outfit =
      items::WearingClothesTest(number);
  if (!outfit) {
    TurnOffSampleWearing();
    return;
  }
  // Reached only for a valid outfit, so a number that names none leaves the choice and the button
  // marks as they were.
  chosen_ = number;
  for (size_t s = 0; s < figures.size(); ++s) {
    figures[s].sprite = (*outfit)[s].Body;
    figures[s].GetNode().SetActive(true);
  }
  for (size_t n = 0; n < ClothSelect.size(); ++n) ClothSelect[n].SetActive(static_cast<int>(n) == number);
}

void ClotheWearingControl::TurnOffSampleWearing() {
  for (engine::Image* figure : figures) figure->GetNode().SetActive(false);
}

void ClotheWearingControl::closeSettingPanel() {
  // Opening on 3, trying 5 and going back to 3 writes nothing, so Series survives.
  if (prefs_ != nullptr && chosen_ != worn_) {
    keys::Outfit.Set(*prefs_, chosen_);
    keys::Series.Delete(*prefs_);
    worn_ = chosen_;
  }
  GetNode().SetActive(false);
  // Runs after the preferences are written, so the callback already reads the new outfit.
  if (onClosed) onClosed();
}

}  // namespace game
