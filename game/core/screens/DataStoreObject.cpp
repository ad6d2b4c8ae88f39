/*
 * Builds the node that carries the game-data store and decides, as it wakes, whether this copy
 * owns the store or gives way. DataManager::instance is the shared state: Awake publishes the
 * manager there and Release withdraws it. Find reaches the same manager through the tag that
 * Create sets.
 */
#include "game/core/screens/DataStoreObject.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "game/core/GameConfig.h"
#include "game/core/ParameterDefinitions.h"
#include "game/core/StoredKeys.h"

namespace game {

engine::Node& DataStoreObject::Create(engine::Node& parent) {
  engine::Node& node = parent.AddChild("Data");
  node.SetTag(kTag);
  DataStoreObject& carrier = node.AddComponent<DataStoreObject>();
  carrier.touchsound = &node.AddChild("touchsound").AddComponent<engine::AudioSource>();
  carrier.MainBGM = &node.AddChild("MainBGM").AddComponent<engine::AudioSource>();
  carrier.MainBGM->SetLoop(true);
  return node;
}

// A copy that gave way or lacked a service has no manager, so it counts as not found even though
// its node is tagged.
DataStoreObject* DataStoreObject::Find(const engine::Engine& engine) {
  engine::Node* node = engine.FindWithTag(kTag);
  DataStoreObject* carrier = node ? node->GetComponent<DataStoreObject>() : nullptr;
  return carrier && carrier->Store() ? carrier : nullptr;
}

DataStoreObject::~DataStoreObject() { Release(); }

// A clone starts with a null touchsound, as the copy constructor copies only the base; it then
// stays silent.
void DataStoreObject::TouchSoundPlay() {
  if (touchsound) touchsound->PlayOneShot(kTouchClip);
}

void DataStoreObject::Awake() {
  engine::Engine& engine = GetEngine();
  // The display is never held to its refresh rate, whichever copy this is.
  engine.Platform().SetVSync(false);
  if (DataManager::instance != nullptr) {
    // The title screen was opened again: the store of the first opening stays.
    engine.Destroy(GetNode());
    return;
  }
  auto* saves = engine.Service<engine::SaveStore>();
  auto* prefs = engine.Service<engine::Preferences>();
  auto* definitions = engine.Service<ParameterList>();
  auto* config = engine.Service<GameConfig>();
  if (!saves || !prefs || !definitions || !config) {
    // Nothing has been published yet, so instance stays null and a later copy can try again.
    engine::LogError(
        "the game-data store needs the save store, the preferences, the parameter definitions "
        "and the game's configuration; one of them was not provided");
    return;
  }
  manager_ = std::make_unique<DataManager>(*saves, *prefs, *definitions, config->savePassword);
  DataManager::instance = manager_.get();
  engine.DontDestroyOnLoad(GetNode());
  // A store that cannot load keeps its empty table, which the title's consistency check then refuses.
  if (keys::PlayCount.Has(*prefs) && !manager_->LoadGame()) {
    engine::LogWarning("the saved game could not be loaded at start");
  }
}

void DataStoreObject::OnDestroy() { Release(); }

// The pointer comparison keeps a copy without the live store from clearing it. OnDestroy and the
// destructor both come here, and the second call finds no match. The manager is freed after this,
// with its member.
void DataStoreObject::Release() {
  if (manager_ && DataManager::instance == manager_.get()) DataManager::instance = nullptr;
}

}  // namespace game
