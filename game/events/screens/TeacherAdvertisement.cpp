/*
 * Runs the snack offer from opening to reward. Open creates a new offer and shows its popup,
 * ShowAd requests the video, and FinishAds lets the offer change the store and then shows the
 * thanks. The video's callback holds no pointer to this panel but looks one up by tag when it is
 * called, so the panel may be destroyed in the meantime.
 */
#include "game/events/screens/TeacherAdvertisement.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/services/IAdService.h"
#include "engine/ui/Layout.h"
#include "game/core/StoredKeys.h"
#include "game/core/screens/DataStoreObject.h"
#include "game/core/screens/ScreenSession.h"
#include "game/events/screens/EventPanels.h"

namespace game {

void TeacherAdvertisement::Open() {
  const ScreenSession session = ScreenSession::Find(GetEngine());
  if (session.store == nullptr) {
    engine::LogError("the snack offer found no game-data store");
    return;
  }
  const auto* ads = GetEngine().Service<engine::IAdService>();
  const std::string player = keys::Player.Get(session.store->Prefs());
  // A missing ad service counts as a video that is not ready. Each opening replaces the previous
  // offer and, with it, what that offer had recorded.
  offer_ = town::SnackOffer::Open(ads != nullptr && ads->IsReady(), player, GetEngine().Rng());
  const town::SnackPopup& popup = offer_->Popup();
  title_->SetText(popup.TitleText);
  line_->SetText(popup.colleagueLine);
  adButtonText_->SetText(popup.AdsButtonText);
  adButton_->SetInteractable(popup.adButtonTouchable);
  GetNode().SetActive(true);
  upsound_->Play();
}

void TeacherAdvertisement::ShowAd() {
  auto* ads = GetEngine().Service<engine::IAdService>();
  if (ads == nullptr || !offer_) return;
  TouchSoundPlay();
  // Blocks a second request while the video is pending. A video without a reward changes nothing
  // here, so the button stays disabled until Open sets it again.
  adButton_->SetInteractable(false);
  // The reward may come after the hub is gone; it goes to the snack offer of whatever screen is open then.
  engine::Engine& engine = GetEngine();
  ads->Show([&engine](bool rewarded) {
    if (!rewarded) return;
    if (engine::Node* holder = engine.FindWithTag(kTag)) {
      if (auto* panel = holder->GetComponent<TeacherAdvertisement>()) panel->FinishAds();
    }
  });
}

void TeacherAdvertisement::FinishAds() {
  DataStoreObject* carrier = DataStoreObject::Find(GetEngine());
  if (carrier == nullptr || !offer_) return;
  // The offer itself decides whether there is still something to hand out; without a reward, the
  // texts and the button stay as they are.
  const std::optional<town::SnackReward> reward = offer_->FinishAds(*carrier->Store());
  if (!reward) return;
  line_->SetText(reward->colleagueLine);
  adButtonText_->SetText(town::kAdsButtonSpent);
  adButton_->SetInteractable(false);
  fanfare_->Play();
}

void TeacherAdvertisement::CloseSnackOffer() {
  TouchSoundPlay();
  GetNode().SetActive(false);
}

void TeacherAdvertisement::TouchSoundPlay() {
  if (DataStoreObject* carrier = DataStoreObject::Find(GetEngine())) carrier->TouchSoundPlay();
}

TeacherAdvertisement& TeacherAdvertisement::Build(engine::Node& parent) {
  RegisterEventPanels(parent.GetEngine());
  return *engine::BuildPanel(parent, "events/snack_offer").GetComponent<TeacherAdvertisement>();
}

}  // namespace game
