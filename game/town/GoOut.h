// The going-out screen "2Goout" (GoOutManager's and VisitPresentsManager's rules): the opening, which
// renews the book shop's stock once per quarter counter; the place a button opens with its clerk's line;
// the bus terminal's days and tickets; and the trip home, which spends a point and a ticket, lets the
// rest of the week pass and brings three general items. The screen owns one GoOutVisit per visit and
// shows what it returns; the records are written here.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Random.h"
#include "game/core/DataManager.h"
#include "game/town/LibraryBook.h"
#include "game/town/TownContent.h"

namespace game::town {

inline constexpr int kTicketPrice = 1;
inline constexpr std::string_view kTicketText = "연구포인트 1 결제\n({0}회 방문가능)";
inline constexpr std::string_view kNoBusTicketText = "운행정보 없음";
inline constexpr std::string_view kHomeScreen = "1Home";
// The presents panel's button after the trip.
inline constexpr std::string_view kAfterTripScreen = "1TimeTable";
// The trip brings this many general items (catalogue positions 0-2, counts at 133-135).
inline constexpr int kPresentsFromHome = 3;
inline constexpr int kLastGeneralItem = 2;

// month × 10 + week of the weeks without a bus; in school year 3 the whole of November has none too.
inline constexpr std::array<int, 8> BusCantUseDays{11, 12, 31, 32, 51, 52, 71, 72};
inline constexpr int kNoBusMonthInYear3 = 6;
bool BusRuns(std::span<const int> dayinfo);

// "BusCount", stored as 9 first when it is missing.
int ReadBusCount(engine::Preferences& prefs);

struct GoOutOpening {
  int teacherpoints = 0;
  bool bookListRenewed = false;
  bool saved = true;
};

// What a place shows when its button is pressed (ShopsOnClick).
struct PlaceView {
  Place place = Place::BusTerminal;
  std::string background;
  std::string title;
  std::string clerkName;
  std::string clerkImage;
  std::string clerkLine;
  // The bus terminal's ticket button; untouchable elsewhere.
  std::string ticketText;
  bool ticketTouchable = false;
};

enum class TicketOutcome {
  Travelled,
  NoPoints,          // the negative sound
  NoBus,             // no bus this week: refused even if the button were pressed
  NoTicketsLeft,     // "BusCount" is 0 or less
  AlreadyTravelled,  // the ticket of this visit was used: a second press does nothing
};

struct BusTrip {
  TicketOutcome outcome = TicketOutcome::NoPoints;
  // The catalogue positions (0-2) of the three items brought, in slot order; -1 when refused.
  std::array<int, kPresentsFromHome> presents{-1, -1, -1};
  int teacherpoints = 0;
  int busCount = 0;
  bool saved = true;
};

class GoOutVisit {
 public:
  // Opening: the research points; when "PeroidCheck" is missing or differs from the quarter counter it
  // takes the quarter counter and the book shop's stock is renewed.
  static GoOutOpening Open(DataManager& store, const LibraryList& library, engine::Random& random);

  // ShopsOnClick(index): the place's background, title and clerk line (by the bus, or by the quarter
  // counter in the book shop) and, at the bus terminal, the ticket button. Reads "BusCount" there.
  static PlaceView ShopsOnClick(DataManager& store, const TownContent& town, Place place);

  // BusTicketBuy: refused without a bus, without a ticket left, without a point, or once this visit's
  // ticket was used. Otherwise: one point spent, one day advanced and then the week let pass (so from a
  // weekend the trip ends on the weekend of the next week, the running student quests' deadlines a week
  // later), three items drawn among positions 0-2 and each count raised (capped by entry 143), the table
  // saved and "BusCount" lowered by one.
  BusTrip BusTicketBuy(DataManager& store, engine::Random& random);

 private:
  bool travelled_ = false;
};

}  // namespace game::town
