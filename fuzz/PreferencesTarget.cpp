// Feeds the input to the preference store as its file, once as it is and once with its checksum line
// repaired, with the backup copy absent, equal to it, or holding the other of the two. Whatever the
// store takes from the copies must survive its own flush unchanged: a store opened again on what it
// wrote holds the same entries.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/storage/Preferences.h"
#include "fuzz/FuzzSupport.h"

namespace {

constexpr std::string_view kPreferencesMarker = "chalkbloom-preferences 2 ";

// Equal values, with floats compared bit for bit so that NaN equals itself.
bool SameEntries(const engine::Preferences& a, const engine::Preferences& b) {
  const auto& left = a.Entries();
  const auto& right = b.Entries();
  if (left.size() != right.size()) return false;
  for (auto l = left.begin(), r = right.begin(); l != left.end(); ++l, ++r) {
    if (l->first != r->first || l->second.index() != r->second.index()) return false;
    if (const float* x = std::get_if<float>(&l->second)) {
      const float y = std::get<float>(r->second);
      if (std::memcmp(x, &y, sizeof y) != 0) return false;
    } else if (l->second != r->second) {
      return false;
    }
  }
  return true;
}

void ReadPreferences(std::string_view main, std::optional<std::string_view> backup) {
  const std::filesystem::path& folder = fuzz::FreshScratchFolder();
  const std::filesystem::path file = folder / "preferences.json";
  fuzz::WriteScratchFile(file, main);
  if (backup) {
    std::filesystem::path backupFile = file;
    backupFile += engine::Preferences::kBackupSuffix;
    fuzz::WriteScratchFile(backupFile, *backup);
  }
  engine::Preferences preferences(file);
  // A change makes the next flush write both copies, whatever state they were read in.
  preferences.SetInt("fuzz-flush", 1);
  if (!preferences.Flush()) return;
  const engine::Preferences reopened(file);
  if (!SameEntries(preferences, reopened)) {
    std::fprintf(stderr, "preferences: entries changed across a flush and a reopening\n");
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::InputText(data, size);
  const std::optional<std::string> repaired = fuzz::WithRepairedChecksum(text, kPreferencesMarker);
  ReadPreferences(text, std::nullopt);
  ReadPreferences(text, text);
  if (repaired) {
    ReadPreferences(*repaired, std::nullopt);
    ReadPreferences(text, *repaired);
  }
  return 0;
}
