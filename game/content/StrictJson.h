// What every strict content loader shares: the report of problems as "file: record: field: message",
// whole numbers that must fit an int, and parsing that reports a key repeated within one object (the
// JSON library would silently keep the last copy and hide the slip).
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::content {

// Collects every problem of one file as "file: record: field: message" (empty parts left out).
class Report {
 public:
  explicit Report(std::string_view file) : file_(file) {}
  void Add(std::string_view record, std::string_view field, std::string_view message);
  bool Empty() const { return errors_.empty(); }
  std::vector<std::string> TakeErrors() { return std::move(errors_); }

 private:
  std::string file_;
  std::vector<std::string> errors_;
};

// "Parameterlist[3]": the name of element `position` of the file's list of records.
std::string RecordName(std::string_view listField, size_t position);
std::string Quoted(std::string_view text);
// A whole number that fits an int; anything else (a fraction, text, too large) gives nothing.
std::optional<int> AsInt(const nlohmann::json& value);

// Parses a file whose top object holds its records in the list `listField`. A repeated key is reported
// under its record when it stands inside one; text that is not JSON is reported and gives nothing.
std::optional<nlohmann::json> ParseNotingRepeatedKeys(std::string_view text, std::string_view listField,
                                                      Report& report);

// The whole text of a file, or nothing when it cannot be read.
std::optional<std::string> ReadText(const std::filesystem::path& path);

// Reads `path` and hands its text to `parse(text, fileName)`; a file that cannot be read gives a result
// whose only error says so.
template <class Result, class Parse>
Result LoadFile(const std::filesystem::path& path, Parse parse) {
  if (std::optional<std::string> text = ReadText(path)) return parse(*text, path.string());
  Result result;
  result.errors.push_back(path.string() + ": cannot be read");
  return result;
}

}  // namespace game::content
