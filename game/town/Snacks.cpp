/*
 * Draws one snack offer and later pays its reward: Open fixes the snack type and the pop-up's
 * texts, and FinishAds applies that same type to the table of the store it is given.
 */
#include "game/town/Snacks.h"

#include "game/core/TeacherNameText.h"

namespace game::town {

SnackOffer SnackOffer::Open(bool adReady, std::string_view playerName, engine::Random& random) {
  SnackOffer offer;
  offer.adReady_ = adReady;
  SnackPopup& popup = offer.popup_;
  if (!adReady) {
    popup.AdsButtonText = kAdsButtonSpent;
    popup.colleagueLine = kNoAdLine;
    return offer;
  }
  const int type = random.Range("snackOffer", 0, 1);
  offer.advertisetype_ = static_cast<SnackType>(type);
  popup.adButtonTouchable = true;
  popup.AdsButtonText = kAdsButtonReady;
  // AdverMents is laid out in pairs by type: tea (1) takes its offer from [1], its title from [3]
  // and its closing line from [5].
  popup.TitleText = AdverMents[type + 2];
  popup.colleagueLine = ReplaceTeacherName(AdverMents[type], playerName);
  return offer;
}

std::optional<SnackReward> SnackOffer::FinishAds(DataManager& store) {
  if (!adReady_ || handedOut_) return std::nullopt;
  // Set before the table changes, so a second call gets nullopt even when the save below fails.
  handedOut_ = true;
  for (int s = 0; s < kStudentCount; ++s) {
    if (advertisetype_ == SnackType::candy) {
      for (int k = 0; k < kSubjectCount; ++k) store.afterParaValuecheckAndChange(para::Interest(s, k), 1);
    } else {
      store.afterParaValuecheckAndChange(para::Trust(s), 1);
    }
  }
  SnackReward reward;
  reward.colleagueLine = AdverMents[static_cast<int>(advertisetype_) + 4];
  reward.saved = store.SaveStudentList();
  return reward;
}

}  // namespace game::town
