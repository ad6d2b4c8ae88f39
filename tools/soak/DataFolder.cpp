#include "tools/soak/DataFolder.h"

#include <system_error>

#include "app/Config.h"
#include "app/Paths.h"
#include "app/StateDump.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"

namespace chalkbloom::soak {
namespace {

namespace fs = std::filesystem;

bool IsTemporary(const fs::path& file) {
  return file.filename().string().find(engine::kTemporaryMarker) != std::string::npos;
}

}  // namespace

std::string ConfiguredPassword(std::string& error) {
  const std::optional<Config> config = LoadConfig(InstallRoot() / "config" / "chalkbloom.json", error);
  return config ? config->savePassword : std::string();
}

FolderContent ReadDataFolder(const fs::path& dataDir, const std::string& password) {
  FolderContent content;
  auto report = [&content](std::string_view line) { content.reports.emplace_back(line); };
  engine::Preferences preferences(PreferencesFile(dataDir), report);
  engine::SaveStore saves(SavesFolder(dataDir), preferences, report);
  content.state = Flatten(DumpSaves(preferences, saves, password));
  return content;
}

void CopyDataFolder(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::remove_all(to, ec);
  fs::create_directories(to, ec);
  for (fs::recursive_directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path target = to / fs::relative(it->path(), from, ec);
    std::error_code copyError;
    if (it->is_directory(copyError)) {
      fs::create_directories(target, copyError);
    } else if (!IsTemporary(it->path())) {
      // A file renamed over while it is copied is copied whole, old or new: the copy reads the file it
      // opened. A file the game writes in place may be caught half written, which is what the soak looks for.
      fs::copy_file(it->path(), target, fs::copy_options::overwrite_existing, copyError);
    }
  }
}

bool HasTemporaries(const fs::path& dataDir) {
  std::error_code ec;
  for (fs::recursive_directory_iterator it(dataDir, ec), end; !ec && it != end; it.increment(ec)) {
    if (IsTemporary(it->path())) return true;
  }
  return false;
}

}  // namespace chalkbloom::soak
