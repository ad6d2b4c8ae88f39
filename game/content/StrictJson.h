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
#include <set>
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

// Whether `entry`, the record `record`, is an object; one that is not is reported as such.
bool IsRecordObject(const nlohmann::json& entry, const std::string& record, Report& report);

// Reads the fields of one record object and remembers every field it was asked for: one that must be there
// or one that may be left out, present or not. When the record is finished (Finish, or at the latest when
// the reader goes), every field of the object that nothing asked for is reported as an unknown field. So a
// field is named once, where it is read, and no loader keeps a second list of the names it accepts: a
// misspelt optional field is reported instead of silently keeping its default.
//
// Every problem is reported under the record, and Complete() says whether every field read so far could
// be read, so a record with a slip can be kept out of the checks that lean on it. An unknown field is not
// read, so it leaves the record complete. The caller has made sure the record is an object.
class RecordFields {
 public:
  // `unknownWhy`, when given, follows "unknown field" in the report of a field nothing asked for.
  RecordFields(const nlohmann::json& object, std::string record, Report& report,
               std::string_view unknownWhy = "");
  ~RecordFields();
  RecordFields(const RecordFields&) = delete;
  RecordFields& operator=(const RecordFields&) = delete;

  // The object held by the field `field` of this record (an objective of a quest): its fields are reported
  // under this record as "field.name", and a slip of it is a slip of this record.
  RecordFields Inner(const nlohmann::json& object, std::string_view field);
  // A record held inside this one (a line of a conversation), reported under its own name, this record's
  // name followed by `suffix` (".chatStroy[2]"); a slip of it is a slip of this record.
  RecordFields Part(const nlohmann::json& object, std::string_view suffix);

  // The field `field`, which must be there, or nothing after reporting it missing.
  const nlohmann::json* Find(std::string_view field);
  // The field `field`, which may be left out: nothing, and no problem, when it is.
  const nlohmann::json* FindOptional(std::string_view field);
  void Fail(std::string_view field, std::string_view message);
  // Fail as a FieldProblem, for the shared readers.
  FieldProblem Problems();

  // Each reads a field that must be there and reports what is wrong with it; returns whether it was read.
  bool ReadText(std::string_view field, std::string& into);  // a text that is not empty
  bool ReadInt(std::string_view field, int& into);
  bool ReadInts(std::string_view field, std::vector<int>& into, EmptyList empty);

  // Reports every field of the object that nothing asked for, and returns whether there was none. The
  // reader does it when it goes, so a loader calls this only where the unknown fields must come before
  // what it reports next, or where it keeps a record with an unknown field out of its result.
  bool Finish();

  bool Complete() const { return complete_; }

 private:
  RecordFields(const nlohmann::json& object, std::string record, std::string prefix, RecordFields& parent);
  void Ask(std::string_view field);

  const nlohmann::json& object_;
  std::string record_;
  // What stands before each field's name in the report: "LevelObjs[0]." for an inner object.
  std::string prefix_;
  Report& report_;
  std::string unknownWhy_;
  RecordFields* parent_ = nullptr;
  std::set<std::string, std::less<>> asked_;
  bool complete_ = true;
  bool finished_ = false;
  bool allKnown_ = true;
};

// An enumeration field that may be left out: `into` keeps its default then; one that is there must name
// a value of `names`.
template <class E>
void ReadOptionalEnum(RecordFields& fields, std::string_view field, std::span<const std::string_view> names,
                      E& into) {
  if (const nlohmann::json* value = fields.FindOptional(field)) {
    if (const std::optional<E> read = ReadEnum<E>(*value, field, names, fields.Problems())) into = *read;
  }
}

// Whether `root`, a file's top object, is an object; one that is not is reported under the file alone as
// "must be an object with _note, a and b", where `fields` are the fields the file holds besides its note.
bool IsTopObject(const nlohmann::json& root, std::initializer_list<std::string_view> fields, Report& report);

// Reads the file's `_note` through `top`, the reader of its top object: it may be left out, and when it is
// there it is a text or a list of texts (the game does not read it).
void ReadNote(RecordFields& top);

// The field `field` of the top object when it is a list; reported as missing or as no list otherwise.
const nlohmann::json* FindTopList(RecordFields& top, std::string_view field);

// Reads `_note` and the list of records `listField` of a file's top object through `top`; gives the list,
// or nothing when there is no list to read. Any other field of the file is read through `top` as well,
// and what nothing reads is reported when `top` goes.
const nlohmann::json* ReadTopList(RecordFields& top, std::string_view listField);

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
  const std::optional<nlohmann::json> root = ParseNotingRepeatedKeys(text, listField, teacherName, report);
  if (root && IsTopObject(*root, {listField}, report)) {
    RecordFields top(*root, "", report);
    if (const nlohmann::json* list = ReadTopList(top, listField)) read(*list, report, result);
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
