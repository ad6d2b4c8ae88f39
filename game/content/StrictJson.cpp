#include "game/content/StrictJson.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>

namespace game::content {

using nlohmann::json;

void Report::Add(std::string_view record, std::string_view field, std::string_view message) {
  std::string line = file_;
  for (std::string_view part : {record, field, message}) {
    if (!part.empty()) line.append(": ").append(part);
  }
  errors_.push_back(std::move(line));
}

std::string RecordName(std::string_view listField, size_t position) {
  return std::string(listField) + "[" + std::to_string(position) + "]";
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::optional<int> AsInt(const json& value) {
  if (value.is_number_unsigned()) {
    const auto v = value.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(v);
  }
  if (!value.is_number_integer()) return std::nullopt;
  const auto v = value.get<std::int64_t>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(v);
}

std::optional<std::string> ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<json> ParseNotingRepeatedKeys(std::string_view text, std::string_view listField,
                                            Report& report) {
  std::vector<std::set<std::string>> openObjects;
  std::string topKey;
  size_t records = 0;
  const json::parser_callback_t watchKeys = [&](int depth, json::parse_event_t event, json& parsed) {
    // Depth counts the containers around the event: the top object starts at 0, its keys are at 1, a
    // record object starts at 2 and its keys are at 3.
    if (event == json::parse_event_t::object_start) {
      openObjects.emplace_back();
      if (depth == 2 && topKey == listField) ++records;
    } else if (event == json::parse_event_t::object_end && !openObjects.empty()) {
      openObjects.pop_back();
    } else if (event == json::parse_event_t::key && !openObjects.empty()) {
      const std::string key = parsed.get<std::string>();
      if (depth == 1) topKey = key;
      if (!openObjects.back().insert(key).second) {
        const bool inRecord = depth >= 3 && topKey == listField && records > 0;
        report.Add(inRecord ? RecordName(listField, records - 1) : "", key, "appears twice in one object");
      }
    }
    return true;
  };
  try {
    return json::parse(text.begin(), text.end(), watchKeys);
  } catch (const json::parse_error& error) {
    report.Add("", "", std::string("not valid JSON: ") + error.what());
    return std::nullopt;
  }
}

}  // namespace game::content
