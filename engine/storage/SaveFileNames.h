// How the save store turns the game's file names ("SaveData", "Savedata", "Temp_File") into names on
// disk. Disk names use only lower-case letters, digits, '_', '-', '^' and '%', so two game names that
// differ only in letter case stay two files even on a case-insensitive file system, and no game name can
// reach outside the save folder: an upper-case letter becomes '^' and the lower-case letter, every other
// byte outside [a-z0-9_-] becomes "%xx" (lower-case hex), and the extension ".cbsave" is added.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::string_view kSaveFileExtension = ".cbsave";

// Nothing for a name the store refuses: empty, "." or "..", containing '/', '\' or a control character
// (a zero byte included), not UTF-8 text, or so long that its disk name would not fit common file systems.
std::optional<std::string> SaveFileDiskName(std::string_view gameName);

// The game name of a disk name, or nothing when `diskName` is not exactly what SaveFileDiskName makes
// (a file someone else put in the folder, say).
std::optional<std::string> SaveFileGameName(std::string_view diskName);

}  // namespace engine
