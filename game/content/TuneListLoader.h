// The background tunes the game offers (data/core/bgm.json), in order: a tune's position is its number
// in the preference "BGM". Loaded strictly at start; an unknown or missing field, or an empty list, is an
// error naming the file, the entry and the field.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr const char* kTuneListFile = "data/core/bgm.json";

struct BGMTune {
  std::string tune;   // the clip: assets/audio/<tune>.json
  std::string title;  // the Korean title shown for it
};

struct BGMTuneList {
  std::vector<BGMTune> tunes;
};

struct TuneListLoadResult {
  BGMTuneList list;
  std::vector<std::string> errors;
  bool Ok() const { return errors.empty(); }
};

TuneListLoadResult ParseTuneList(std::string_view jsonText, std::string_view fileName);
TuneListLoadResult LoadTuneList(const std::filesystem::path& file);

}  // namespace game
