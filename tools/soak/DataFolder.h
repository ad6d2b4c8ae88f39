// Reads what a data folder of the game holds, as the dump shows it (SaveHistory.h's records), without
// the game: the soak reads the folder a running game writes to, and the folder a quit game left, to
// compare with what the game shows. The folder is copied first when the game may still be writing to it,
// because opening the save store tidies the folder (it removes the temporaries of interrupted writes).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/soak/SaveHistory.h"

namespace chalkbloom::soak {

struct FolderContent {
  SavedState state;
  // What the storage reported while reading: damaged files, records that do not open.
  std::vector<std::string> reports;
};

// The save password of the installation's configuration; empty (with `error`) when it cannot be read.
std::string ConfiguredPassword(std::string& error);

FolderContent ReadDataFolder(const std::filesystem::path& dataDir, const std::string& password);

// Copies the data folder's files as they are now, leaving out the temporaries of writes in progress.
void CopyDataFolder(const std::filesystem::path& from, const std::filesystem::path& to);

// Whether a write of the game is in progress (or was interrupted) in the data folder.
bool HasTemporaries(const std::filesystem::path& dataDir);

}  // namespace chalkbloom::soak
