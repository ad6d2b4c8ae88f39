#include "game/events/screens/TeacherAdvertisement.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/services/IAdService.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "game/core/StoredKeys.h"
#include "game/core/screens/CastPortraits.h"
#include "game/core/screens/DataStoreObject.h"
#include "game/core/screens/HouseStyle.h"
#include "game/core/screens/ScreenSession.h"

namespace game {
namespace {

using engine::Color;
using engine::Node;
using engine::RectTransform;

constexpr float kCardWidth = 640;
constexpr float kCardHeight = 640;
constexpr Color kRibbon{214, 140, 72};
constexpr Color kBubble{244, 239, 228};
constexpr const char* kColleagueName = "동료교사 윤하경";
constexpr house::TextLook kLeft{.align = engine::HorizontalAlignment::Left};

}  // namespace

void TeacherAdvertisement::Open() {
  const ScreenSession session = ScreenSession::Find(GetEngine());
  if (session.store == nullptr) {
    engine::LogError("the snack offer found no game-data store");
    return;
  }
  const auto* ads = GetEngine().Service<engine::IAdService>();
  const std::string player = keys::Player.Get(session.store->Prefs());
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
  adButton_->SetInteractable(false);
  // The reward may come after the hub is gone; it goes to the snack offer of whatever screen is open then.
  engine::Engine& engine = GetEngine();
  ads->Show([&engine](bool rewarded) {
    if (!rewarded) return;
    if (Node* holder = engine.FindWithTag(kTag)) {
      if (auto* panel = holder->GetComponent<TeacherAdvertisement>()) panel->FinishAds();
    }
  });
}

void TeacherAdvertisement::FinishAds() {
  DataStoreObject* carrier = DataStoreObject::Find(GetEngine());
  if (carrier == nullptr || !offer_) return;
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

TeacherAdvertisement& TeacherAdvertisement::Build(Node& parent) {
  Node& root = house::Group(parent, kRootName, false);
  root.SetTag(kTag);
  TeacherAdvertisement& panel = root.AddComponent<TeacherAdvertisement>();
  house::Backdrop(root);
  Node& card = house::Card(root, "SnackCard", house::Centred(kCardWidth, kCardHeight), house::kPopupCard);
  engine::MakeImage(card, "TitleRibbon", RectTransform::At(20, 20, 600, 80), "events/panel/ribbon.svg", kRibbon);
  panel.title_ = &house::Label(card, "SnackTitle", RectTransform::At(60, 24, 520, 64), "", 28, Color::kWhite,
                               {.lineSpacing = 1});

  Node& chat = house::Group(card, "ColleagueChat");
  chat.rect = RectTransform::At(30, 130, 580, 250);
  engine::MakeImage(chat, "ColleagueImage", RectTransform::At(0, 0, 124, 124), cast::kColleaguePortrait);
  house::Label(chat, "ColleagueName", RectTransform::At(0, 128, 124, 64), kColleagueName, 22, house::kChalkGreen);
  engine::MakeImage(chat, "ChatBubble", RectTransform::At(138, 0, 442, 240), "events/panel/bubble.svg", kBubble);
  panel.line_ = &house::Label(chat, "ColleagueMessage", RectTransform::At(178, 14, 388, 212), "", 23, house::kInk, kLeft);

  Node& ad = house::StyledButton(card, kAdButton, RectTransform::At(90, 410, 460, 92), "",
                                 {house::kSky, house::ButtonShape::Wide, 30}, [&panel] { panel.ShowAd(); });
  panel.adButton_ = ad.GetComponent<engine::Button>();
  panel.adButtonText_ = ad.Find("Text")->GetComponent<engine::Text>();
  house::StyledButton(card, kClose, RectTransform::At(190, 530, 260, 80), "닫기",
                      {house::kQuiet, house::ButtonShape::Small, 30}, [&panel] { panel.CloseSnackOffer(); });

  panel.upsound_ = &root.AddChild("upsound").AddComponent<engine::AudioSource>(kUpClip);
  panel.fanfare_ = &root.AddChild("fanfare").AddComponent<engine::AudioSource>(kFanfareClip);
  return panel;
}

}  // namespace game
