/*
 * Turns JSON text into checked values and gathers problems as text lines instead of stopping at
 * the first one. ParseNotingRepeatedKeys builds the tree, IsTopObject and ReadTopList check its
 * outer shape, and a RecordFields reader then takes fields out of an object. A reader remembers
 * each field it was asked for, so Finish can report the keys nobody asked about. Inner and Part
 * make child readers that write to the same Report and pass their failures up to their parents.
 */
#include "game/content/StrictJson.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>

namespace game::content {

using nlohmann::json;

namespace {

constexpr std::string_view kNoteField = "_note";

// An empty array passes too, since all_of holds for no elements.
bool IsNote(const json& note) {
  return note.is_string() || (note.is_array() && std::all_of(note.begin(), note.end(), [](const json& line) {
                                return line.is_string();
                              }));
}

// "a, b and c".
std::string Enumerated(std::span<const std::string_view> names, std::string_view lastJoin) {
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? lastJoin : ", ";
    text += names[i];
  }
  return text;
}

}  // namespace

// Empty parts are left out together with their colon, so a problem of the whole file reads "file:
// message" and one of a record without a field "file: QuestList[23]: message".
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

bool IsRecordObject(const nlohmann::json& entry, const std::string& record, Report& report) {
  if (entry.is_object()) return true;
  report.Add(record, "", "must be an object");
  return false;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

bool HasVisibleText(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") != std::string_view::npos;
}

// Gives nullopt for a fraction, for 3.0 and for whole numbers outside int. The unsigned case has
// to come first: is_number_integer is also true for unsigned values, and a huge one read as int64
// could wrap into range. 2147483647 is accepted, 2147483648 is not.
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

// Goes on after a bad element so that each one is reported under its own index. [4, 1.5, 7] fails
// at field[1], returns false and leaves {4, 7} in `into`, so positions are only reliable when the
// result is true. A value refused at the first check leaves `into` untouched.
bool ReadInts(const json& value, std::string_view field, std::vector<int>& into, const FieldProblem& fail,
              EmptyList empty) {
  if (!value.is_array() || (empty == EmptyList::refused && value.empty())) {
    fail(field, empty == EmptyList::refused ? "must be a non-empty list of whole numbers"
                                            : "must be a list of whole numbers");
    return false;
  }
  into.clear();
  bool whole = true;
  for (size_t i = 0; i < value.size(); ++i) {
    if (const std::optional<int> number = AsInt(value[i])) {
      into.push_back(*number);
    } else {
      fail(std::string(field) + "[" + std::to_string(i) + "]", kNotWholeNumber);
      whole = false;
    }
  }
  return whole;
}

// The result is the position in `names`, so a caller that turns it into an enumeration depends on
// the order of that list. The match is exact, including case.
std::optional<size_t> ReadName(const json& value, std::string_view field,
                               std::span<const std::string_view> names, const FieldProblem& fail) {
  if (value.is_string()) {
    const auto found = std::find(names.begin(), names.end(), value.get_ref<const std::string&>());
    if (found != names.end()) return static_cast<size_t>(found - names.begin());
  }
  fail(field, value.dump() + " is not one of " + Enumerated(names, ", "));
  return std::nullopt;
}

RecordFields::RecordFields(const json& object, std::string record, Report& report,
                           std::string_view unknownWhy)
    : object_(object), record_(std::move(record)), report_(report), unknownWhy_(unknownWhy) {}

// A child keeps a pointer to its parent, which Fail follows, so the parent must outlive it. Its
// set of asked fields is its own.
RecordFields::RecordFields(const json& object, std::string record, std::string prefix, RecordFields& parent)
    : object_(object),
      record_(std::move(record)),
      prefix_(std::move(prefix)),
      report_(parent.report_),
      unknownWhy_(parent.unknownWhy_),
      parent_(&parent) {}

// A reader that is left without Finish (an early return of its loader) still reports what it never read.
RecordFields::~RecordFields() { Finish(); }

// Prefixes add up: Inner for "LevelObjs[1]" makes a later failure of "Subvalues" read
// "LevelObjs[1].Subvalues". The reader is built directly in the caller's variable; a temporary
// copy would run Finish on destruction and report fields not yet asked for.
RecordFields RecordFields::Inner(const json& object, std::string_view field) {
  return RecordFields(object, record_, prefix_ + std::string(field) + ".", *this);
}

// Extends the record name and keeps the field prefix, where Inner does the opposite.
RecordFields RecordFields::Part(const json& object, std::string_view suffix) {
  return RecordFields(object, record_ + std::string(suffix), prefix_, *this);
}

void RecordFields::Ask(std::string_view field) {
  if (!asked_.contains(field)) asked_.emplace(field);
}

// Call it after the last field has been looked up, because a key not asked for by then counts as
// unknown. Only the first call reports; later ones, including the destructor's, return the stored
// answer. Unknown keys clear allKnown_ but not complete_.
bool RecordFields::Finish() {
  if (finished_) return allKnown_;
  finished_ = true;
  if (!object_.is_object()) return allKnown_;
  const std::string message = unknownWhy_.empty() ? "unknown field" : "unknown field " + unknownWhy_;
  for (const auto& [key, value] : object_.items()) {
    if (asked_.contains(key)) continue;
    report_.Add(record_, prefix_ + key, message);
    allKnown_ = false;
  }
  return allKnown_;
}

// The field counts as asked even when it is absent. On a value that is not an object, find yields
// end, so the answer is null.
const json* RecordFields::FindOptional(std::string_view field) {
  Ask(field);
  const auto found = object_.find(field);
  return found == object_.end() ? nullptr : &*found;
}

const json* RecordFields::Find(std::string_view field) {
  if (const json* found = FindOptional(field)) return found;
  Fail(field, "missing");
  return nullptr;
}

// A failure in a nested part also makes each enclosing reader incomplete, so a loader can ask the
// outermost one alone.
void RecordFields::Fail(std::string_view field, std::string_view message) {
  report_.Add(record_, prefix_ + std::string(field), message);
  for (RecordFields* reader = this; reader; reader = reader->parent_) reader->complete_ = false;
}

// The returned function holds `this` and must not be used after the reader is gone.
FieldProblem RecordFields::Problems() {
  return [this](std::string_view field, std::string_view message) { Fail(field, message); };
}

// Text made only of spaces passes here; HasVisibleText is the test for that. `into` changes only
// on success.
bool RecordFields::ReadText(std::string_view field, std::string& into) {
  const json* value = Find(field);
  if (!value) return false;
  if (!value->is_string() || value->get_ref<const std::string&>().empty()) {
    Fail(field, "must be a non-empty text");
    return false;
  }
  into = value->get<std::string>();
  return true;
}

bool RecordFields::ReadInt(std::string_view field, int& into) {
  const json* value = Find(field);
  if (!value) return false;
  const std::optional<int> number = AsInt(*value);
  if (!number) {
    Fail(field, kNotWholeNumber);
    return false;
  }
  into = *number;
  return true;
}

bool RecordFields::ReadInts(std::string_view field, std::vector<int>& into, EmptyList empty) {
  const json* value = Find(field);
  // A missing field was already reported by Find, so the short circuit avoids a second message.
  // The `content::` is needed because the member of the same name hides the free function.
  return value && content::ReadInts(*value, field, into, Problems(), empty);
}

bool IsTopObject(const json& root, std::initializer_list<std::string_view> fields, Report& report) {
  if (root.is_object()) return true;
  std::vector<std::string_view> shown{kNoteField};
  shown.insert(shown.end(), fields);
  report.Add("", "", "must be an object with " + Enumerated(shown, " and "));
  return false;
}

// The note may be absent. Looking it up also marks it as asked, which keeps Finish from calling it
// unknown.
void ReadNote(RecordFields& top) {
  if (const json* note = top.FindOptional(kNoteField); note && !IsNote(*note))
    top.Fail(kNoteField, "must be a text or a list of texts");
}

// An empty list is accepted; null means the problem has already been reported.
const json* FindTopList(RecordFields& top, std::string_view field) {
  const json* list = top.Find(field);
  if (list && !list->is_array()) {
    top.Fail(field, "must be a list");
    return nullptr;
  }
  return list;
}

const json* ReadTopList(RecordFields& top, std::string_view listField) {
  ReadNote(top);
  return FindTopList(top, listField);
}

// Binary mode keeps the bytes as stored. A file that cannot be opened gives nullopt, while an
// empty one gives an empty string.
std::optional<std::string> ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The parser by itself keeps one value of a repeated key without complaint, so the callback
// watches the keys as they are read. A repeat is reported but the tree is still returned, so the
// caller must look at the report as well as the result.
std::optional<json> ParseNotingRepeatedKeys(std::string_view text, std::string_view listField,
                                            TeacherNameFields teacherName, Report& report) {
  // One set of keys for each object still open, innermost last, so the same key in a nested object
  // or in the next record is no repeat.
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
        // Deeper keys count as part of the record around them. With two records opened so far, a
        // repeat is reported under index 1.
        const bool inRecord = depth >= 3 && topKey == listField && records > 0;
        report.Add(inRecord ? RecordName(listField, records - 1) : "", key, "appears twice in one object");
      }
    }
    // Returning true keeps the parsed element; false would drop it from the tree.
    return true;
  };
  try {
    json root = json::parse(text.begin(), text.end(), watchKeys);
    RefuseTeacherNameOutside(root, listField, teacherName, report);
    return root;
  } catch (const json::exception& error) {
    // Not only broken syntax: a number beyond any double is an out-of-range error of the parser.
    report.Add("", "", std::string("not valid JSON: ") + error.what());
    return std::nullopt;
  }
}

}  // namespace game::content
