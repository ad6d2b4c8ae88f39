#include "game/content/TuneListLoader.h"

#include <nlohmann/json.hpp>

#include "game/content/StrictJson.h"

namespace game {

TuneListLoadResult ParseTuneList(std::string_view jsonText, std::string_view fileName) {
  TuneListLoadResult result;
  content::Report report(fileName);
  auto fail = [&](const std::string& where, const std::string& what) { report.Add("", where, what); };
  const std::optional<nlohmann::json> parsed = content::ParseNotingRepeatedKeys(jsonText, "tunes", report);
  if (!parsed || !parsed->is_object()) {
    if (parsed) fail("(file)", "is not a JSON object");
    result.errors = report.TakeErrors();
    return result;
  }
  const nlohmann::json& root = *parsed;
  for (const auto& [key, value] : root.items()) {
    if (key != "_note" && key != "tunes") fail(key, "is not a field of the tune list");
  }
  const auto tunes = root.find("tunes");
  if (tunes == root.end() || !tunes->is_array() || tunes->empty()) {
    fail("tunes", "must be a non-empty list");
    result.errors = report.TakeErrors();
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
  result.errors = report.TakeErrors();
  if (!result.Ok()) result.list.tunes.clear();
  return result;
}

TuneListLoadResult LoadTuneList(const std::filesystem::path& file) {
  return content::LoadFile<TuneListLoadResult>(file, ParseTuneList);
}

}  // namespace game
