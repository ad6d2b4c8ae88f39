// Whole-file reads and crash-safe whole-file writes, used by the preference store and the save store.
// A write goes to a temporary file in the target's folder, is flushed to the device, renamed over the
// target and the folder is flushed too, so a crash at any instant leaves either the old or the new file.
// Temporary files carry a marker (kTemporaryMarker) that no store file name can contain, so the stores
// ignore leftovers of a killed process and remove them when they open their folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::string_view kTemporaryMarker = ".cbtmp-";

// Replaces `target` with `content`. On failure returns false, leaves the old file untouched and, when
// `error` is given, describes what failed.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view content,
                         std::string* error = nullptr);

// The whole content of a regular file, or nothing when it does not exist or cannot be read (a folder in
// its place, a read error of the device). It never throws.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// Removes temporary files that an interrupted write left in `folder`; returns how many were removed.
int RemoveLeftoverTemporaries(const std::filesystem::path& folder);

// Renames a damaged file to "<name>.damaged" (or "<name>.damaged-2", "-3" ... when an older damaged copy
// is already there, so no earlier copy is overwritten). Returns the new path, or nothing on failure.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file);

}  // namespace engine
