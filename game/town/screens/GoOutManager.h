// The controller of the going-out screen "2Goout": the town with its three places. At the opening it
// finds the game-data store (without it, the first screen), shows the research points and lets the rules
// renew the book shop's stock once per quarter counter. A place's button opens the shop panel with the
// place's background, title and clerk line and only that place's sub-panel: the bus terminal's ticket, the
// book shop's LibraryPanelManager or the furniture shop's SkipShopManager. The ticket's trip lets the week
// pass and fades in the presents panel (VisitPresentsManager); "home" goes back to "1Home". The rules are
// game/town/GoOut.h; this behaviour shows what they return and plays the sounds. One per visit, on the
// root, as the screen's layout (data/town/layouts/go_out.json) declares.
#pragma once

#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Links.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Presses.h"
#include "engine/ui/Text.h"
#include "game/core/screens/ShortNotice.h"
#include "game/town/GoOut.h"
#include "game/town/TownContent.h"
#include "game/town/screens/LibraryPanelManager.h"
#include "game/town/screens/SkipShopManager.h"
#include "game/town/screens/VisitPresentsManager.h"

namespace game {

class DataManager;
class DataStoreObject;
struct GameContent;

class GoOutManager : public engine::BehaviourOf<GoOutManager> {
 public:
  static constexpr const char* kNegativeClip = "fail";
  static constexpr const char* kRiseClip = "notice";

  // ---- the screen's widgets ----
  engine::Link<engine::Text> pointText{links, "pointText"};
  engine::Link<engine::Node> ShopMainPanel{links, "ShopMainPanel"};
  engine::Link<engine::Image> ShopBackground{links, "ShopBackground"};
  engine::Link<engine::Text> ShopTitle{links, "ShopTitle"};
  // The clerk's chat line; the shops' seller lines are said in it too.
  engine::Link<engine::Image> CharImage{links, "CharImage"};
  engine::Link<engine::Text> CharName{links, "CharName"};
  engine::Link<engine::Text> CharMessage{links, "CharMessage"};
  // One sub-panel per place, in `shopindex` order.
  engine::LinkArray<engine::Node, town::kPlaceCount> SubPanels{links, "SubPanels:{i}"};
  engine::Link<engine::Button> TicketButton{links, "BusTicketBuy"};
  engine::Link<engine::Text> TicketText{links, "TicketText"};
  engine::Link<LibraryPanelManager> library{links, "LibraryPanelManager"};
  engine::Link<SkipShopManager> skinShop{links, "SkipShopManager"};
  engine::Link<VisitPresentsManager> presents{links, "VisitPresentsManager"};
  engine::Link<engine::AudioSource> negativesound{links, "negativesound"};
  engine::Link<engine::AudioSource> risesound{links, "risesound"};
  // Says why the ticket was refused; the sound alone says nothing with the sound off.
  engine::Link<ShortNotice> notice{links, "ShortNoticeHolder"};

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
  engine::OnPressEach<GoOutManager> places{links, "ShopsOnClick:{i}", town::kPlaceCount,
                                           &GoOutManager::ShopsOnClick};
  engine::OnPress<GoOutManager> ticket{links, "BusTicketBuy", &GoOutManager::BusTicketBuy};
  engine::OnPress<GoOutManager> closeShop{links, "CloseSopMainPanel", &GoOutManager::CloseSopMainPanel};
  engine::OnPress<GoOutManager> home{links, "GoHomeOnClick", &GoOutManager::GoHomeOnClick};
  engine::Phrase pointLine{links, "points"};
  engine::Phrase noPointsNotice{links, "noPoints"};

  DataStoreObject* carrier_ = nullptr;
  DataManager* datamanager_ = nullptr;
  const GameContent* content_ = nullptr;
  town::GoOutVisit visit_;
  int shopindex_ = -1;
};

}  // namespace game
