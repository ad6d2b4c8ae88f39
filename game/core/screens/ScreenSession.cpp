/*
 * Collects borrowed pointers to the running game's store, content and random source. Open builds
 * on Find and runs the caller's check last, so that check can use store and content without
 * testing them.
 */
#include "game/core/screens/ScreenSession.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/GameData.h"

namespace game {

ScreenSession ScreenSession::Find(engine::Engine& engine) {
  ScreenSession session;
  session.carrier = DataStoreObject::Find(engine);
  // DataStoreObject::Find only returns a carrier that holds the live store.
  session.store = session.carrier != nullptr ? session.carrier->Store() : nullptr;
  session.content = engine.Service<GameContent>();
  session.random = &engine.Rng();
  return session;
}

std::optional<ScreenSession> ScreenSession::Open(engine::Engine& engine, std::string_view screen,
                                                 Usable usable) {
  ScreenSession session = Find(engine);
  if (session.store != nullptr && session.content != nullptr && (usable == nullptr || usable(session)))
    return session;
  engine::LogWarning(
      engine::Format("{0}: no game-data store or no usable content; back to the first screen", screen));
  engine.LoadScene(0);
  return std::nullopt;
}

bool ScreenSession::HasCalendar(const ScreenSession& session) {
  // Strictly greater, so that index kReference itself exists. The store is dereferenced untested:
  // call this only on a session that has one, as Open does.
  return session.store->Dayinfo.size() > static_cast<size_t>(day::kReference);
}

}  // namespace game
