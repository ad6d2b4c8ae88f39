#include "game/content/TuneListLoader.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace game {

TuneListLoadResult ParseTuneList(std::string_view jsonText, std::string_view fileName) {
  TuneListLoadResult result;
  const std::string file(fileName);
  auto fail = [&](const std::string& where, const std::string& what) {
    result.errors.push_back(file + ": " + where + ": " + what);
  };
  const nlohmann::json root = nlohmann::json::parse(jsonText.begin(), jsonText.end(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    fail("(file)", "is not a JSON object");
    return result;
  }
  for (const auto& [key, value] : root.items()) {
    if (key != "_note" && key != "tunes") fail(key, "is not a field of the tune list");
  }
  const auto tunes = root.find("tunes");
  if (tunes == root.end() || !tunes->is_array() || tunes->empty()) {
    fail("tunes", "must be a non-empty list");
    return result;
  }
  for (size_t i = 0; i < tunes->size(); ++i) {
    const std::string where = "tunes[" + std::to_string(i) + "]";
    const nlohmann::json& entry = (*tunes)[i];
    if (!entry.is_object()) {
      fail(where, "must be an object");
      continue;
    }
    BGMTune tune;
    for (const auto& [key, value] : entry.items()) {
      if (key != "tune" && key != "title") fail(where + "." + key, "is not a field of a tune");
    }
    for (auto [field, target] : {std::pair{"tune", &tune.tune}, std::pair{"title", &tune.title}}) {
      const auto it = entry.find(field);
      if (it == entry.end() || !it->is_string() || it->get<std::string>().empty()) {
        fail(where + "." + field, "must be a non-empty text");
      } else {
        *target = it->get<std::string>();
      }
    }
    result.list.tunes.push_back(std::move(tune));
  }
  if (!result.Ok()) result.list.tunes.clear();
  return result;
}

TuneListLoadResult LoadTuneList(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    TuneListLoadResult result;
    result.errors.push_back(file.string() + ": cannot be read");
    return result;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ParseTuneList(text, file.string());
}

}  // namespace game
