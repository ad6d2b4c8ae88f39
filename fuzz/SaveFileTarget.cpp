// Feeds the input to the save store as the save file "SaveData" of a save folder, once as it is and once
// with its checksum line repaired, then reads it every way the game and the state dump do: the dump
// (opening sealed records with the game's password) and each record as plain and as encrypted settings.
#include <string>

#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFileNames.h"
#include "engine/storage/SaveStore.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/GamePassword.h"

namespace {

constexpr std::string_view kSaveMarker = "chalkbloom-save 1 ";
constexpr std::string_view kSaveFile = "SaveData";

void ReadSaveFile(std::string_view text) {
  const std::filesystem::path& folder = fuzz::FreshScratchFolder();
  fuzz::WriteScratchFile(folder / *engine::SaveFileDiskName(kSaveFile), text);
  // The preference file is never written: records kept as preference entries are another target's.
  engine::Preferences preferences(folder / "absent-preferences");
  engine::SaveStore store(folder, preferences);
  const engine::SaveSettings plain{engine::SaveSettings::Location::File, std::string(kSaveFile), false, {}};
  const engine::SaveSettings encrypted{engine::SaveSettings::Location::File, std::string(kSaveFile), true,
                                       fuzz::GamePassword()};
  (void)store.Dump(fuzz::GamePassword());
  for (const std::string& tag : store.Tags(kSaveFile)) {
    (void)store.Load(tag, plain);
    (void)store.Load(tag, encrypted);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::InputText(data, size);
  ReadSaveFile(text);
  if (const auto repaired = fuzz::WithRepairedChecksum(text, kSaveMarker)) ReadSaveFile(*repaired);
  return 0;
}
