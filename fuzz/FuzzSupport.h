// What the fuzz targets share: the input as text, the game's own files read from the source tree (the
// fixed companions of the file being fuzzed), a scratch folder for the readers that only read from disk,
// and the checksum line that the storage formats put before their body. Every target also starts with
// the engine log silenced (FuzzSupport.cpp defines libFuzzer's initialisation hook): the readers report
// each damaged input, and a run makes millions of them. Sanitizer reports go to stderr regardless.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fuzz {

inline std::string_view InputText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The root of the source tree, where data/ and assets/ are (the installation layout).
std::filesystem::path SourceRoot();

// A file of the source tree, relative to its root; aborts when it is missing, because a target whose
// companion file is gone would fuzz nothing meaningful.
std::string SourceFile(std::string_view relativePath);

// An empty folder of this process, emptied again on every call; removed when the process exits.
const std::filesystem::path& FreshScratchFolder();

// Writes `text` to `path`; aborts when it cannot, since the target would then test nothing.
void WriteScratchFile(const std::filesystem::path& path, std::string_view text);

// The text of a file that starts with `marker`, 64 hex digits and a line break, with those digits
// replaced by the checksum of the rest; nothing when `text` does not have that first line. Mutated
// inputs almost never carry a matching checksum, so without this the fuzzer would never get past the
// check to the body behind it.
std::optional<std::string> WithRepairedChecksum(std::string_view text, std::string_view marker);

}  // namespace fuzz
