/*
 * Runs the rules of the going-out screen on the stored date, points and preferences. Open compares
 * the quarter counter with the stored one and renews the book stock when they differ. ShopsOnClick
 * only describes a place, while BusTicketBuy tests the bus and the tickets again by itself, so a
 * purchase does not depend on what the button showed.
 */
#include "game/town/GoOut.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "game/core/StoredKeys.h"
#include "game/town/BookShop.h"
#include "game/town/ResearchPoints.h"

namespace game::town {

bool BusRuns(std::span<const int> dayinfo) {
  // A date too short to hold the week counts as having no bus.
  if (dayinfo.size() <= static_cast<size_t>(day::kWeek)) return false;
  const int month = dayinfo[day::kMonth];
  if (dayinfo[day::kYear] == 3 && month == kNoBusMonthInYear3) return false;
  // Month 3, week 2 gives 32, which is listed, so no bus runs; week 3 gives 33 and it does.
  const int key = month * 10 + dayinfo[day::kWeek];
  return std::find(BusCantUseDays.begin(), BusCantUseDays.end(), key) == BusCantUseDays.end();
}

int ReadBusCount(engine::Preferences& prefs) {
  if (!keys::BusCount.Has(prefs)) keys::BusCount.Set(prefs, keys::BusCount.Default());
  return keys::BusCount.Get(prefs);
}

GoOutOpening GoOutVisit::Open(DataManager& store, const LibraryList& library, engine::Random& random) {
  GoOutOpening opening;
  const int quarter = store.Dayinfo[day::kQuarter];
  engine::Preferences& prefs = store.Prefs();
  // A missing preference also differs from the counter, so the first visit draws a stock too.
  if (keys::PeroidCheck.Find(prefs) != quarter) {
    keys::PeroidCheck.Set(prefs, quarter);
    opening.saved = MakeNewLibraryLists(store, library, random).saved;
    opening.bookListRenewed = true;
  }
  opening.teacherpoints = store.Para(para::kResearchPoints);
  return opening;
}

PlaceView GoOutVisit::ShopsOnClick(DataManager& store, const TownContent& town, Place place) {
  const TownPlace& authored = town.places[static_cast<size_t>(place)];
  PlaceView view;
  view.place = place;
  view.background = authored.background;
  view.title = authored.title;
  view.clerkName = authored.clerkName;
  view.clerkImage = authored.clerkImage;
  switch (place) {
    case Place::BusTerminal:
      if (BusRuns(store.Dayinfo)) {
        const int busCount = ReadBusCount(store.Prefs());
        view.clerkLine = authored.lines[placeline::kBusRuns];
        view.ticketText = engine::Format(kTicketText, busCount);
        view.ticketTouchable = busCount > 0;
      } else {
        view.clerkLine = authored.lines[placeline::kNoBus];
        view.ticketText = kNoBusTicketText;
      }
      break;
    case Place::BookShop: {
      // The counter picks the line directly, so it is clamped: one past the last line shows the
      // last, a negative one the first.
      const int quarter = std::clamp(store.Dayinfo[day::kQuarter], 0, placeline::kBookShopLines - 1);
      view.clerkLine = authored.lines[static_cast<size_t>(quarter)];
      break;
    }
    case Place::FurnitureShop:
      view.clerkLine = authored.lines[0];
      break;
  }
  return view;
}

BusTrip GoOutVisit::BusTicketBuy(DataManager& store, engine::Random& random) {
  BusTrip trip;
  trip.teacherpoints = store.Para(para::kResearchPoints);
  trip.busCount = ReadBusCount(store.Prefs());
  // The order of the tests matters: paying comes last because it already spends the point, so a
  // trip refused for an earlier reason costs nothing. A refusal leaves the date, the items and the
  // ticket count as they were.
  if (travelled_) {
    trip.outcome = TicketOutcome::AlreadyTravelled;
  } else if (!BusRuns(store.Dayinfo)) {
    trip.outcome = TicketOutcome::NoBus;
  } else if (trip.busCount <= 0) {
    trip.outcome = TicketOutcome::NoTicketsLeft;
  } else if (!UseTeahcerPoints(store, kTicketPrice)) {
    trip.outcome = TicketOutcome::NoPoints;
  } else {
    travelled_ = true;
    trip.outcome = TicketOutcome::Travelled;
    store.AddOneday();
    store.MakeNextWeekDelayQuest();
    for (int& present : trip.presents) {
      present = random.Range("tripPresent", 0, kLastGeneralItem);
      // The drawn position is an offset from the first item entry, and the same item may be drawn
      // more than once.
      store.IncreaseItemsOne(para::kFirstItem + present);
    }
    trip.saved = store.SaveStudentList();
    trip.busCount -= 1;
    keys::BusCount.Set(store.Prefs(), trip.busCount);
    // Read again because the value taken at the top is from before the payment.
    trip.teacherpoints = store.Para(para::kResearchPoints);
  }
  return trip;
}

}  // namespace game::town
