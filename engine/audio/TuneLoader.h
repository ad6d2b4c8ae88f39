// Reads tune files (docs/tune-format.md) into Tune data, strictly: an unknown field, a missing required
// field, a bad note name or an out-of-range value is reported as an error naming the file and the field,
// and the tune is not used. Nothing here throws; the audio system calls these when it loads its sounds
// and owns what they return.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/audio/Synth.h"
#include "engine/platform/AudioClip.h"

namespace engine {

// A loaded value, or the reason it could not be loaded ("file: field: what is wrong").
template <typename T>
struct Loaded {
  T value{};
  std::string error;

  bool Ok() const { return error.empty(); }
};

// The longest tune a file may describe; it bounds the memory a mistyped duration could ask for.
inline constexpr double kMaxTuneSeconds = 600.0;

// Parses tune JSON; `fileName` only labels the errors.
Loaded<Tune> ParseTune(std::string_view jsonText, std::string_view fileName);

Loaded<Tune> LoadTuneFile(const std::filesystem::path& path);

// Loads a tune file into a clip whose sound is made on demand (TuneSource), the one call the audio system
// needs per sound; nothing is synthesised here.
Loaded<AudioClip> LoadTuneClip(const std::filesystem::path& path, const Synth& synth = Synth());

}  // namespace engine
