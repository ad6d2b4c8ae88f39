// One run of the game on a platform: the engine with every engine-wide service of the session (the
// preference store, the save store, audio, the UI, ads, saved games, device facts, links, the game's
// configuration, what the game's font can draw and, once loaded, the authored content the screens
// read), each provided to the Engine so screens reach it through `GetEngine().Service<T>()`. Window and
// headless runs build the same session; only the platform differs.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/Config.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/FontCoverage.h"
#include "engine/scene/Engine.h"
#include "engine/services/LocalAdService.h"
#include "engine/services/LocalDeviceInfo.h"
#include "engine/services/LocalLinkOpener.h"
#include "engine/services/LocalSavedGameService.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiSystem.h"
#include "game/content/GameContent.h"

namespace chalkbloom {

// Registers screens on a new engine: the game's own, or a test's.
using ScreenRegistration = std::function<void(engine::Engine&)>;

class Session {
 public:
  Session(engine::IPlatform& platform, const Config& config, const std::filesystem::path& dataDir,
          const std::filesystem::path& assetsDir, uint64_t seed);
  ~Session();

  engine::Engine& Engine() { return *engine_; }
  engine::Preferences& Preferences() { return *preferences_; }
  engine::SaveStore& SaveStore() { return *saveStore_; }
  engine::AudioSystem& Audio() { return *audio_; }
  engine::UiSystem& Ui() { return *ui_; }
  const Config& GetConfig() const { return config_; }
  // Loads the authored content the game's screens need from the installation once, at start, and
  // provides it to the Engine (the whole `game::GameContent`, and its parameter definitions and tune
  // list on their own). On a problem returns false with every loader message in `error`; the game must
  // not start then.
  bool LoadGameContent(const std::filesystem::path& installRoot, std::string& error);
  // The same with content already read (game::LoadGameContent), for a start that reads it beside other
  // work.
  // The screens' layouts are read from the same installation.
  bool UseGameContent(const std::filesystem::path& installRoot, game::GameContentLoadResult loaded,
                      std::string& error);
  // The settings of an encrypted preference entry (the kind of records that must survive a reset of
  // the save file), under the configured password.
  engine::SaveSettings SecurePreferenceSettings() const;
  const std::filesystem::path& DataDir() const { return dataDir_; }

 private:
  class PreferenceFlusher;

  Config config_;
  // The authored content outlives the engine, whose survivors (the game-data store) refer to it.
  game::GameContent content_;
  std::filesystem::path dataDir_;
  std::unique_ptr<engine::Preferences> preferences_;
  std::unique_ptr<engine::SaveStore> saveStore_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::AudioSystem> audio_;
  std::unique_ptr<engine::UiSystem> ui_;
  std::unique_ptr<engine::LocalAdService> ads_;
  std::unique_ptr<engine::LocalSavedGameService> savedGames_;
  std::unique_ptr<engine::LocalDeviceInfo> device_;
  std::unique_ptr<engine::LocalLinkOpener> links_;
  std::unique_ptr<engine::WidgetKinds> widgetKinds_;
  std::unique_ptr<engine::LayoutLibrary> layouts_;
  std::unique_ptr<PreferenceFlusher> flusher_;
  // The code points the game's font has glyphs for; empty when the font file cannot be read.
  std::optional<engine::FontCoverage> fontCoverage_;
};

}  // namespace chalkbloom
