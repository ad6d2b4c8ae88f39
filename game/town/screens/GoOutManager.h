// The controller of the going-out screen "2Goout": the town with its three places. At the opening it
// finds the game-data store (without it, the first screen), shows the research points and lets the rules
// renew the book shop's stock once per quarter counter. A place's button opens the shop panel with the
// place's background, title and clerk line and only that place's sub-panel: the bus terminal's ticket, the
// book shop's LibraryPanelManager or the furniture shop's SkipShopManager. The ticket's trip lets the week
// pass and fades in the presents panel (VisitPresentsManager); "home" goes back to "1Home". The rules are
// game/town/GoOut.h; this behaviour shows what they return and plays the sounds. One per visit, on the
// root; GoOutScreen.cpp builds the widgets and sets the fields.
#pragma once

#include <array>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/town/GoOut.h"
#include "game/town/TownContent.h"

namespace game {

class DataManager;
class DataStoreObject;
class LibraryPanelManager;
class ShortNotice;
class SkipShopManager;
class VisitPresentsManager;
struct GameContent;

class GoOutManager : public engine::BehaviourOf<GoOutManager> {
 public:
  static constexpr const char* kNegativeClip = "fail";
  static constexpr const char* kRiseClip = "notice";
  static constexpr const char* kPointText = "연구포인트 {0}";

  GoOutManager() = default;
  // A clone is a new controller with the authored links and none of a visit's state.
  GoOutManager(const GoOutManager& other);

  // ---- the screen's pieces, set by the builder ----
  engine::Text* pointText = nullptr;
  engine::Node* ShopMainPanel = nullptr;
  engine::Image* ShopBackground = nullptr;
  engine::Text* ShopTitle = nullptr;
  // The clerk's chat line; the shops' seller lines are said in it too.
  engine::Image* CharImage = nullptr;
  engine::Text* CharName = nullptr;
  engine::Text* CharMessage = nullptr;
  // One sub-panel per place, in `shopindex` order.
  std::array<engine::Node*, town::kPlaceCount> SubPanels{};
  engine::Button* TicketButton = nullptr;  // "BusTicketBuy"
  engine::Text* TicketText = nullptr;
  LibraryPanelManager* library = nullptr;
  SkipShopManager* skinShop = nullptr;
  VisitPresentsManager* presents = nullptr;
  engine::AudioSource* negativesound = nullptr;
  engine::AudioSource* risesound = nullptr;
  // Says why the ticket was refused; the sound alone says nothing with the sound off.
  ShortNotice* notice = nullptr;

  // ---- handlers ----
  void ShopsOnClick(int index);
  void BusTicketBuy();
  void CloseSopMainPanel();
  void GoHomeOnClick();
  void touchsoundplay();

  // ---- for the shop panels ----
  int TeacherPoints() const;
  // Spends `points` research points (refused whole when the teacher has fewer), saves the table and
  // refreshes the counter; says whether it spent them.
  bool UseTeahcerPoints(int points);
  // Shows the research points as they are in the table (after a panel's rule spent some).
  void RefreshPoints();
  // The clerk of the open place says `line`.
  void SellerSays(std::string_view line);
  void PlayNegative();
  void PlayRise();
  DataManager* Store() const { return datamanager_; }
  const GameContent* Content() const { return content_; }
  int shopindex() const { return shopindex_; }

  void Start() override;

 private:
  DataStoreObject* carrier_ = nullptr;
  DataManager* datamanager_ = nullptr;
  const GameContent* content_ = nullptr;
  town::GoOutVisit visit_;
  int shopindex_ = -1;
};

}  // namespace game
