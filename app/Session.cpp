/*
 * Builds the services of one run, hands the engine plain pointers to them and takes them down in
 * order. The constructor sets up what needs no authored content; LoadGameContent or UseGameContent
 * must then succeed before layouts, parameters and tunes can be looked up. The session keeps
 * ownership, so teardown shuts the engine down first, and the order of the members in the class
 * decides what is destroyed after that.
 */
#include "app/Session.h"

#include "app/Paths.h"
#include "engine/core/Log.h"
#include "game/core/screens/AdStandInPanel.h"
#include "game/core/screens/HouseKinds.h"

namespace chalkbloom {

// Writes the frame's preference changes in one atomic write at the very end of every frame.
class Session::PreferenceFlusher : public engine::IEngineSystem {
 public:
  explicit PreferenceFlusher(engine::Preferences& preferences) : preferences_(preferences) {}
  void EndFrame() override { preferences_.Flush(); }

 private:
  // Refers to the session's own store, which is declared before the flusher and so outlives it.
  engine::Preferences& preferences_;
};

Session::Session(engine::IPlatform& platform, const Config& config, const std::filesystem::path& dataDir,
                 const std::filesystem::path& assetsDir, uint64_t seed)
    : config_(config), dataDir_(dataDir) {
  preferences_ = std::make_unique<engine::Preferences>(PreferencesFile(dataDir));
  // The save store works on the preference store, so that one has to exist first.
  saveStore_ = std::make_unique<engine::SaveStore>(SavesFolder(dataDir), *preferences_);
  engine_ = std::make_unique<engine::Engine>(platform, seed);
  audio_ = std::make_unique<engine::AudioSystem>(platform.Audio(), assetsDir / "audio");
  ui_ = std::make_unique<engine::UiSystem>(*engine_);
  ads_ = std::make_unique<engine::LocalAdService>(*engine_);
  ads_->SetPanelLook(game::BuildAdStandInPanel);
  savedGames_ = std::make_unique<engine::LocalSavedGameService>(dataDir);
  device_ = std::make_unique<engine::LocalDeviceInfo>(platform);
  links_ = std::make_unique<engine::LocalLinkOpener>();
  flusher_ = std::make_unique<PreferenceFlusher>(*preferences_);
  widgetKinds_ = std::make_unique<engine::WidgetKinds>();
  game::AddHouseKinds(*widgetKinds_);

  engine_->Provide<engine::Preferences>(preferences_.get());
  engine_->Provide<engine::SaveStore>(saveStore_.get());
  engine_->Provide<engine::AudioSystem>(audio_.get());
  engine_->Provide<engine::IAdService>(ads_.get());
  engine_->Provide<engine::ISavedGameService>(savedGames_.get());
  engine_->Provide<engine::IDeviceInfo>(device_.get());
  engine_->Provide<engine::ILinkOpener>(links_.get());
  // Points at the session's own copy, so the caller's Config may go away after construction.
  engine_->Provide<game::GameConfig>(&config_);
  engine_->Provide<engine::WidgetKinds>(widgetKinds_.get());
  // What the window's font can draw, read from the same file the renderer draws with, so that a
  // headless run refuses the same typed names as a window does.
  std::string fontError;
  fontCoverage_ = engine::FontCoverage::FromFile(assetsDir / "fonts" / "NanumGothic.ttf", fontError);
  if (fontCoverage_) {
    // Provided only when the font was read; otherwise the service stays absent and the session
    // still starts.
    engine_->Provide<engine::FontCoverage>(&*fontCoverage_);
  } else {
    engine::LogError("text: " + fontError + "; typed names are not checked against the font");
  }
  engine_->AddSystem(*flusher_);
}

Session::~Session() {
  // The screen and the survivors go first, while every service they may use still exists.
  engine_->Shutdown();
  // The flusher is declared after the engine and destroyed before it, so it must be taken out of
  // the engine here.
  engine_->RemoveSystem(*flusher_);
  // Changes made during the shutdown come after the last EndFrame; this flush writes them.
  preferences_->Flush();
}

bool Session::LoadGameContent(const std::filesystem::path& installRoot, std::string& error) {
  // The load result is passed on unchecked, because UseGameContent tests it and reports its
  // errors.
  return UseGameContent(installRoot, game::LoadGameContent(installRoot), error);
}

bool Session::UseGameContent(const std::filesystem::path& installRoot, game::GameContentLoadResult loaded,
                             std::string& error) {
  if (!loaded.Ok()) {
    error.clear();
    // Problems are joined one per line: "a" and "b" give "a\nb". Returning here leaves the content
    // and the services as they were.
    for (const std::string& problem : loaded.errors) error += (error.empty() ? "" : "\n") + problem;
    return false;
  }
  // Moved into the member before the Provide calls below, since they hand out addresses inside
  // content_, not copies.
  content_ = std::move(loaded.content);
  layouts_ = std::make_unique<engine::LayoutLibrary>(installRoot / "data");
  engine_->Provide<engine::LayoutLibrary>(layouts_.get());
  engine_->Provide<game::GameContent>(&content_);
  engine_->Provide<game::ParameterList>(&content_.parameters);
  engine_->Provide<game::BGMTuneList>(&content_.tunes);
  return true;
}

engine::SaveSettings Session::SecurePreferenceSettings() const {
  engine::SaveSettings settings;
  settings.location = engine::SaveSettings::Location::Preferences;
  settings.encrypt = true;
  // DumpState reads entries with this same configured password, so the two must stay in step.
  settings.password = config_.savePassword;
  return settings;
}

}  // namespace chalkbloom
