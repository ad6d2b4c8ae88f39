// Feeds the input, a JSON object of record tag to value, to the game-data store's wake-up: each record is
// saved as the game saves it (sealed under the game's password, the timetable plain), and a new store
// over the same folder then loads the saved game. A record of any shape, length or range must be refused
// or clamped, never read past its end.
#include <string>

#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/GamePassword.h"
#include "game/content/ParameterLoader.h"
#include "game/core/DataManager.h"

namespace {

const game::ParameterList& RealDefinitions() {
  static const game::ParameterList definitions =
      game::ParseParameterList(fuzz::SourceFile(game::kParameterFile), "parameters").definitions;
  return definitions;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const engine::SaveValue records =
      engine::SaveValue::parse(fuzz::InputText(data, size), nullptr, /*allow_exceptions=*/false);
  if (!records.is_object()) return 0;
  const std::filesystem::path& folder = fuzz::FreshScratchFolder();
  engine::Preferences preferences(folder / "preferences");
  {
    engine::SaveStore saves(folder, preferences);
    game::DataManager writer(saves, preferences, RealDefinitions(), fuzz::GamePassword());
    for (const auto& [tag, value] : records.items()) {
      // The store refuses a tag it cannot name (empty, not UTF-8); that is a reader's business too.
      (void)saves.Save(tag, value, tag == "CurrentTable" ? writer.litesettings : writer.settingpre);
    }
  }
  engine::SaveStore saves(folder, preferences);
  game::DataManager reader(saves, preferences, RealDefinitions(), fuzz::GamePassword());
  (void)reader.LoadGame();
  return 0;
}
