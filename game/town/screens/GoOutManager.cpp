/*
 * Runs the town screen by passing presses to the town rules and drawing what they return. Start
 * takes the store and the content from the session; while the store is null, the shop and purchase
 * handlers return early. The shop panels call back here for the points, the sounds and the clerk's
 * line. The counter is written from the table again after a purchase, so no second copy of the
 * balance is kept.
 */
#include "game/town/screens/GoOutManager.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/content/GameContent.h"
#include "game/core/DataManager.h"
#include "game/core/screens/ScreenSession.h"
#include "game/town/ResearchPoints.h"

namespace game {
namespace {

// The content names its pictures from the installation's root; images take paths below assets/art.
constexpr std::string_view kArtRoot = "assets/art/";

// "assets/art/town/a.png" becomes "town/a.png"; a path without the prefix passes through
// unchanged.
std::string BelowArt(std::string_view path) {
  if (path.starts_with(kArtRoot)) path.remove_prefix(kArtRoot.size());
  return std::string(path);
}

}  // namespace

void GoOutManager::Start() {
  const std::optional<ScreenSession> session =
      ScreenSession::Open(GetEngine(), "going out", ScreenSession::HasCalendar);
  if (!session) return;
  carrier_ = session->carrier;
  datamanager_ = session->store;
  content_ = session->content;
  const town::GoOutOpening opening =
      town::GoOutVisit::Open(*datamanager_, content_->library, *session->random);
  // A failed save is only logged, and the visit goes on.
  if (!opening.saved) engine::LogWarning("going out: the new book list did not reach the disk");
  RefreshPoints();
}

void GoOutManager::touchsoundplay() {
  if (carrier_ != nullptr) carrier_->TouchSoundPlay();
}

void GoOutManager::PlayNegative() { negativesound->PlayOneShot(kNegativeClip); }

void GoOutManager::PlayRise() { risesound->PlayOneShot(kRiseClip); }

// Reads the table at each call, so a panel asking after a purchase gets the new balance; 0 without
// a store.
int GoOutManager::TeacherPoints() const {
  return datamanager_ != nullptr ? datamanager_->Para(para::kResearchPoints) : 0;
}

void GoOutManager::RefreshPoints() { pointText->SetText(engine::Format(*pointLine, TeacherPoints())); }

bool GoOutManager::UseTeahcerPoints(int points) {
  // The spending stands even when the save fails: the table in memory is already lowered, so the
  // result is still true and only the log tells of it.
  if (datamanager_ == nullptr || !town::UseTeahcerPoints(*datamanager_, points)) return false;
  if (!datamanager_->SaveStudentList()) engine::LogWarning("going out: the table did not reach the disk");
  RefreshPoints();
  return true;
}

void GoOutManager::SellerSays(std::string_view line) { CharMessage->SetText(line); }

void GoOutManager::ShopsOnClick(int index) {
  // Guards the cast to Place and the choice of sub-panel below: only 0 to 2 pass.
  if (datamanager_ == nullptr || index < 0 || index >= town::kPlaceCount) return;
  touchsoundplay();
  shopindex_ = index;
  const town::PlaceView view =
      town::GoOutVisit::ShopsOnClick(*datamanager_, content_->town, static_cast<town::Place>(index));
  ShopBackground->sprite = BelowArt(view.background);
  ShopTitle->SetText(view.title);
  CharImage->sprite = BelowArt(view.clerkImage);
  CharName->SetText(view.clerkName);
  CharMessage->SetText(view.clerkLine);
  // Sets every sub-panel, not just the new one, so opening place 1 also hides 0 or 2 left over
  // from an earlier opening.
  for (size_t i = 0; i < SubPanels.size(); ++i) SubPanels[i].SetActive(static_cast<int>(i) == index);
  ShopMainPanel->SetActive(true);
  switch (view.place) {
    case town::Place::BusTerminal:
      TicketText->SetText(view.ticketText);
      TicketButton->SetInteractable(view.ticketTouchable);
      break;
    case town::Place::BookShop:
      library->LibraryPop();
      break;
    case town::Place::FurnitureShop:
      skinShop->SkinPanelPop();
      break;
  }
}

void GoOutManager::BusTicketBuy() {
  if (datamanager_ == nullptr) return;
  const town::BusTrip trip = visit_.BusTicketBuy(*datamanager_, GetEngine().Rng());
  if (trip.outcome != town::TicketOutcome::Travelled) {
    PlayNegative();
    // The button is untouchable without a bus, without a visit left and after this visit's trip, so
    // the press that reaches here wants a point.
    if (trip.outcome == town::TicketOutcome::NoPoints)
      notice->Show(*noPointsNotice, ShortNotice::Tone::Refusal);
    return;
  }
  PlayRise();
  if (!trip.saved) engine::LogWarning("going out: the table after the trip did not reach the disk");
  // The trip works on the table directly and not through UseTeahcerPoints above, so the counter
  // has to be refreshed here.
  RefreshPoints();
  TicketButton->SetInteractable(false);
  TicketText->SetText(engine::Format(town::kTicketText, trip.busCount));
  presents->ShowPresents(trip.presents, content_->items.list);
}

void GoOutManager::CloseSopMainPanel() {
  touchsoundplay();
  ShopMainPanel->SetActive(false);
}

void GoOutManager::GoHomeOnClick() {
  touchsoundplay();
  library->LockBookButtons();
  GetEngine().LoadScene(std::string(town::kHomeScreen));
}

}  // namespace game
