// What a screen's controller needs of the running game: the live game-data store (with the object that
// carries it and its audio), the authored content and the engine's random source. A controller resolves
// it once when it starts; a screen that cannot run without the store and the content opens it, and the
// one decision of what happens when either is missing (a warning naming the screen, then back to the
// first screen) is made here instead of in every controller.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Random.h"
#include "engine/scene/Engine.h"
#include "game/content/GameContent.h"
#include "game/core/DataManager.h"
#include "game/core/screens/DataStoreObject.h"

namespace game {

struct ScreenSession {
  // Null when the app was started on another screen than the title, which builds the store.
  DataStoreObject* carrier = nullptr;
  DataManager* store = nullptr;
  // Null only when no content was provided (a test host that needs none).
  const GameContent* content = nullptr;
  engine::Random* random = nullptr;

  // What a screen further needs of a session whose store and content are both there (a calendar
  // record, a complete tutorial script ...).
  using Usable = bool (*)(const ScreenSession& session);

  // Whatever of the session there is; a panel that can do without the store or the content asks this.
  static ScreenSession Find(engine::Engine& engine);
  // The session of a screen that cannot run without the store and the content (and what `usable`
  // asks, when given). When something is missing it logs a warning naming `screen`, loads the first
  // screen and returns nothing: the controller then does no more on this visit.
  static std::optional<ScreenSession> Open(engine::Engine& engine, std::string_view screen,
                                           Usable usable = nullptr);
  // A usability check: the store holds the calendar record up to its reference day.
  static bool HasCalendar(const ScreenSession& session);
};

}  // namespace game
