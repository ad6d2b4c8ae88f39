// The colleague's snack offer on the school-day hub: in the rewarded-ad week the visiting colleague offers
// to hand out candy (every interest + 1) or tea (every trust + 1) to the class for one watched video. The
// offer and its reward are game/town/Snacks.h's; this panel shows them, asks the ad service for the video
// and hands the snack out when the video was watched to its end — once per opening. Owned by the node that
// Build returns (tagged "Ads", where the ad service's reward finds it); the hub mounts it hidden and opens
// it from the visiting teacher's icon.
#pragma once

#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Presses.h"
#include "engine/ui/Text.h"
#include "game/town/Snacks.h"

namespace game {

class TeacherAdvertisement : public engine::BehaviourOf<TeacherAdvertisement> {
 public:
  static constexpr const char* kRootName = "TeacherAdvertisement";
  static constexpr const char* kTag = "Ads";

  // AdsInitilize: shows the panel with the offer of this opening (the up sound).
  void Open();
  // The ad button: asks the ad service for the video; its reward comes back through FinishAds.
  void ShowAd();
  // The reward of the watched video: the snack handed out, the table saved, the colleague's thanks.
  void FinishAds();
  void CloseSnackOffer();

  // The panel (hidden) over the whole of `parent`, its last child.
  static TeacherAdvertisement& Build(engine::Node& parent);

 private:
  void TouchSoundPlay();

  std::optional<town::SnackOffer> offer_;
  engine::Link<engine::Text> title_{links, "SnackTitle"};
  engine::Link<engine::Text> line_{links, "ColleagueMessage"};
  engine::Link<engine::Text> adButtonText_{links, "ShowAd/Text"};
  engine::Link<engine::Button> adButton_{links, "ShowAd"};
  engine::Link<engine::AudioSource> upsound_{links, "upsound"};
  engine::Link<engine::AudioSource> fanfare_{links, "fanfare"};
  engine::OnPress<TeacherAdvertisement> showAd_{links, "ShowAd", &TeacherAdvertisement::ShowAd};
  engine::OnPress<TeacherAdvertisement> close_{links, "CloseSnackOffer",
                                               &TeacherAdvertisement::CloseSnackOffer};
};

}  // namespace game
