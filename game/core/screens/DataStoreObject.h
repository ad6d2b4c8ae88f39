// The object that carries the game-data store: a behaviour on the node tagged "Data" that the title
// screen builds. The first copy to wake owns the one live `game::DataManager` (and sets
// `DataManager::instance`), moves to the survivors so the store lives until the app quits, switches
// vertical sync off and, when a game has been created on this device ("PlayCount"), loads all of its
// records into play (DataManager::LoadGame). A copy built by a later opening of the title gives way: it
// destroys itself and the live store stays. It also carries the store's two audio sources, the touch sound
// every screen plays on a press and the background music player that plays on across screens.
#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Engine.h"
#include "game/core/DataManager.h"

namespace game {

class DataStoreObject : public engine::BehaviourOf<DataStoreObject> {
 public:
  static constexpr const char* kTag = "Data";
  static constexpr const char* kTouchClip = "touch";

  // Adds the store's node "Data" (tagged "Data", with the audio sources on its children "touchsound"
  // and "MainBGM") under `parent`: the title screen's root.
  static engine::Node& Create(engine::Node& parent);
  // The live store's object, found by its tag, or null (the app was started on another screen).
  static DataStoreObject* Find(const engine::Engine& engine);

  DataStoreObject() = default;
  // A clone is a new carrier with no store of its own; it wakes like any other copy.
  DataStoreObject(const DataStoreObject& other) : engine::BehaviourOf<DataStoreObject>(other) {}
  ~DataStoreObject() override;

  // The live store; null for a copy that gave way.
  DataManager* Store() const { return manager_.get(); }

  engine::AudioSource* touchsound = nullptr;
  engine::AudioSource* MainBGM = nullptr;
  // Plays the touch sound once, over whatever else sounds.
  void TouchSoundPlay();

  void Awake() override;
  void OnDestroy() override;

 private:
  void Release();

  std::unique_ptr<DataManager> manager_;
};

}  // namespace game
