// What every strict content loader shares: the report of problems as "file: record: field: message",
// parsing that reports a key repeated within one object (the JSON library would silently keep the last
// copy and hide the slip), the reading of a file's top object and its list of records, whole numbers that
// must fit an int, lists of them and enumerations written by name. Sharing them keeps one wording for one
// kind of slip in every file.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/content/TeacherNameFields.h"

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
// True when the text holds something other than spaces, tabs and line breaks.
bool HasVisibleText(std::string_view text);
// A whole number that fits an int; anything else (a fraction, text, too large) gives nothing.
std::optional<int> AsInt(const nlohmann::json& value);
// What is wrong with a value AsInt cannot read.
inline constexpr std::string_view kNotWholeNumber = "must be a whole number that fits 32 bits";

// Reports one problem of a field of the record being read: ("FixedValue[2]", kNotWholeNumber). Each
// loader binds it to its record and notes there that the record could not be read whole.
using FieldProblem = std::function<void(std::string_view field, std::string_view message)>;

// Whether a list of whole numbers may be empty.
enum class EmptyList { allowed, refused };

// Reads `value`, the field `field`, as a list of whole numbers into `into`. A value that is no list (or an
// empty list where that is refused) and each element AsInt cannot read (as "field[2]") go to `fail`; the
// elements that can be read are kept. Returns whether the whole list was read.
bool ReadInts(const nlohmann::json& value, std::string_view field, std::vector<int>& into,
              const FieldProblem& fail, EmptyList empty = EmptyList::allowed);

// The position among `names` of the text `value`; anything else goes to `fail` as "\"x\" is not one of
// a, b, c" and gives nothing.
std::optional<size_t> ReadName(const nlohmann::json& value, std::string_view field,
                               std::span<const std::string_view> names, const FieldProblem& fail);

// An enumeration written by name, its values being the positions of their names in `names`.
template <class E>
std::optional<E> ReadEnum(const nlohmann::json& value, std::string_view field,
                          std::span<const std::string_view> names, const FieldProblem& fail) {
  if (const std::optional<size_t> position = ReadName(value, field, names, fail))
    return static_cast<E>(*position);
  return std::nullopt;
}

// Parses a file whose top object holds its records in the list `listField`. A repeated key is reported
// under its record when it stands inside one; text that is not JSON is reported and gives nothing. Every
// text outside the fields `teacherName` that holds the teacher's-name placeholder is reported too
// (TeacherNameFields.h): each file says here which of its texts are shown with the name.
std::optional<nlohmann::json> ParseNotingRepeatedKeys(std::string_view text, std::string_view listField,
                                                      TeacherNameFields teacherName, Report& report);

// Reads the fields of one record object: every problem is reported under the record, and Complete() says
// whether every field read so far could be read, so a record with a slip can be kept out of the checks
// that lean on it. The caller has made sure the record is an object.
// Whether `entry`, the record `record`, is an object; one that is not is reported as such.
bool IsRecordObject(const nlohmann::json& entry, const std::string& record, Report& report);

class RecordFields {
 public:
  RecordFields(const nlohmann::json& object, std::string record, Report& report)
      : object_(object), record_(std::move(record)), report_(report) {}

  // Reports each field of the object that is not among `fields` as "unknown field", followed by `why`
  // when given. An unknown field is not read, so it leaves the record complete.
  void OnlyFields(std::span<const std::string_view> fields, std::string_view why = "");
  // The field `field`, or nothing after reporting it missing.
  const nlohmann::json* Find(std::string_view field);
  void Fail(std::string_view field, std::string_view message);
  // Fail as a FieldProblem, for the shared readers.
  FieldProblem Problems();

  // Each reads a field that must be there and reports what is wrong with it; returns whether it was read.
  bool ReadText(std::string_view field, std::string& into);  // a text that is not empty
  bool ReadInt(std::string_view field, int& into);
  bool ReadInts(std::string_view field, std::vector<int>& into, EmptyList empty);

  // Whether the object has `field` at all, for a field that may be left out.
  bool Has(std::string_view field) const { return object_.contains(field); }

  bool Complete() const { return complete_; }

 private:
  const nlohmann::json& object_;
  std::string record_;
  Report& report_;
  bool complete_ = true;
};

// An enumeration field that may be left out: `into` keeps its default then; one that is there must name
// a value of `names`.
template <class E>
void ReadOptionalEnum(RecordFields& fields, std::string_view field, std::span<const std::string_view> names,
                      E& into) {
  if (!fields.Has(field)) return;
  if (const nlohmann::json* value = fields.Find(field)) {
    if (const std::optional<E> read = ReadEnum<E>(*value, field, names, fields.Problems())) into = *read;
  }
}

// Reads the top object of a file whose records stand in the list `listField`: it must be an object that
// holds that list, may hold `_note` (a text or a list of texts, not read by the game) and the fields
// `otherFields`, and holds nothing else. Every problem is reported under the file alone; gives the list,
// or nothing when there is no list to read.
const nlohmann::json* ReadTopList(const nlohmann::json& root, std::string_view listField, Report& report,
                                  std::initializer_list<std::string_view> otherFields = {});

// The field `field` of the top object `root` when it is a list; reported as missing or as no list
// otherwise.
const nlohmann::json* FindTopList(const nlohmann::json& root, std::string_view field, Report& report);

// A loader's result with the problems of `report`. A result with any problem keeps nothing else, so a
// half-valid file is never played.
template <class Result>
Result Finish(Result result, Report& report) {
  if (report.Empty()) return result;
  Result refused;
  refused.errors = report.TakeErrors();
  return refused;
}

// Parses the file `fileName`, whose records stand in the list `listField` of its top object and whose
// fields `teacherName` are shown with the teacher's name, and hands that list to
// `read(list, report, result)` when the top object could be read (see ReadTopList).
template <class Result, class Read>
Result ParseListFile(std::string_view text, std::string_view fileName, std::string_view listField,
                     TeacherNameFields teacherName, Read read) {
  Report report(fileName);
  Result result;
  if (const std::optional<nlohmann::json> root =
          ParseNotingRepeatedKeys(text, listField, teacherName, report)) {
    if (const nlohmann::json* list = ReadTopList(*root, listField, report)) read(*list, report, result);
  }
  return Finish(std::move(result), report);
}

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
