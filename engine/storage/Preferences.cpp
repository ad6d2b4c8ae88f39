/*
 * Holds typed values in an ordered map and mirrors that map to one JSON file. The constructor
 * loads the file, after which the getters read from memory and Set, DeleteKey and DeleteAll mark
 * the store dirty when they really changed the map. Flush writes the whole map as one document and
 * clears the mark after a successful write, so a failed one is tried again by the next call. An
 * entry is an object with a single member named after its kind, such as {"int": 5}, which is how
 * the kind survives the trip through JSON.
 */
#include "engine/storage/Preferences.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/StorageText.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view kFormat = "chalkbloom-preferences";
constexpr int kVersion = 1;

// JSON has no literal for NaN or infinity, so those floats are written as words.
json FloatToJson(float value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  // JSON numbers are held as double, which represents any finite float exactly: 0.1f goes out as
  // 0.10000000149011612 and reads back as the same float.
  return value;
}

bool FloatFromJson(const json& value, float& out) {
  if (value.is_number()) {
    out = value.get<float>();
    return true;
  }
  if (!value.is_string()) return false;
  const auto& word = value.get_ref<const std::string&>();
  if (word == "nan")
    out = std::numeric_limits<float>::quiet_NaN();
  else if (word == "inf")
    out = std::numeric_limits<float>::infinity();
  else if (word == "-inf")
    out = -std::numeric_limits<float>::infinity();
  else
    return false;
  return true;
}

bool EntryFromJson(const json& entry, PreferenceValue& out) {
  if (!entry.is_object() || entry.size() != 1) return false;
  const std::string& kind = entry.begin().key();
  const json& value = entry.begin().value();
  if (kind == "int") {
    if (!value.is_number_integer()) return false;
    // Must come before the conversion to long long, where a huge unsigned number would wrap:
    // 18446744073709551615 would turn into -1 and pass the range check below.
    if (value.is_number_unsigned() &&
        value.get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<int>::max()))
      return false;
    const auto number = value.get<long long>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(number);
    return true;
  }
  if (kind == "float") {
    float number = 0;
    if (!FloatFromJson(value, number)) return false;
    out = number;
    return true;
  }
  if (kind == "string" && value.is_string()) {
    out = value.get<std::string>();
    return true;
  }
  return false;
}

// Reads a whole preference file; any malformed part makes the file damaged as a whole.
bool ParseEntries(const std::string& text, std::map<std::string, PreferenceValue, std::less<>>& out) try {
  const json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
  // The object test has to come first: a failed parse gives a discarded value, which is not an
  // object, and value() throws on anything but an object.
  if (!document.is_object() || document.value("format", "") != kFormat ||
      document.value("version", 0) != kVersion)
    return false;
  const auto entries = document.find("entries");
  if (entries == document.end() || !entries->is_object()) return false;
  for (const auto& [key, entry] : entries->items()) {
    PreferenceValue value;
    if (!EntryFromJson(entry, value)) return false;
    out.emplace(key, std::move(value));
  }
  return true;
} catch (const json::exception&) {
  // A field of the wrong type (a "version" that is text, say) is as damaged as broken syntax.
  return false;
}

// The member names must match the words EntryFromJson compares with; an entry under another word
// makes the whole file count as damaged on the next start.
json EntryToJson(const PreferenceValue& value) {
  switch (KindOf(value)) {
    case PreferenceKind::Int:
      return {{"int", std::get<int>(value)}};
    case PreferenceKind::Float:
      return {{"float", FloatToJson(std::get<float>(value))}};
    case PreferenceKind::String:
      return {{"string", std::get<std::string>(value)}};
  }
  return {};
}

bool SameValue(const PreferenceValue& a, const PreferenceValue& b) {
  // Floats are compared by bits so that writing -0 over 0 (or a NaN) still counts as a change.
  if (a.index() != b.index()) return false;
  if (const float* fa = std::get_if<float>(&a)) {
    const float fb = std::get<float>(b);
    // With == a NaN would differ from itself, so setting the same NaN each frame would cause a
    // write each frame, while 0 and -0 would count as equal although their sign bits differ.
    return std::memcmp(fa, &fb, sizeof fb) == 0;
  }
  return a == b;
}

}  // namespace

// Index 0 is Int, 1 is Float and 2 is String. If just one of the two lists were reordered,
// EntryToJson would ask the variant for the wrong type and std::get would throw.
PreferenceKind KindOf(const PreferenceValue& value) { return static_cast<PreferenceKind>(value.index()); }

std::string_view KindName(PreferenceKind kind) {
  switch (kind) {
    case PreferenceKind::Int:
      return "int";
    case PreferenceKind::Float:
      return "float";
    case PreferenceKind::String:
      return "string";
  }
  return "";
}

Preferences::Preferences(fs::path file, StorageReporter reporter)
    : file_(std::move(file)), reporter_(reporter ? std::move(reporter) : DefaultStorageReporter()) {
  Load();
}

// Runs from the constructor and needs file_ and reporter_ to be set. It leaves dirty_ false, so
// nothing is written until a value changes.
void Preferences::Load() {
  if (file_.has_parent_path()) RemoveLeftoverTemporaries(file_.parent_path());
  std::error_code ec;
  if (!fs::exists(file_, ec)) return;

  const std::optional<std::string> text = ReadWholeFile(file_);
  // ParseEntries may have added some entries before it meets a bad one, so it fills a separate map
  // and entries_ receives the whole file or nothing.
  std::map<std::string, PreferenceValue, std::less<>> loaded;
  if (text && ParseEntries(*text, loaded)) {
    entries_ = std::move(loaded);
    return;
  }
  // An unreadable file is treated like a malformed one. Moving it away keeps the next Flush from
  // replacing its content.
  const std::optional<fs::path> aside = MoveAside(file_);
  reporter_("preferences: damaged file " + file_.string() + " ignored; " +
            (aside ? "moved aside to " + aside->string() : std::string("could not move it aside")));
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
  const auto it = entries_.find(key);
  // The pointer is null both for a missing key and for an entry of another kind, so a stored float
  // 2.0 gives defaultValue here, not 2.
  const int* value = it == entries_.end() ? nullptr : std::get_if<int>(&it->second);
  return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
  const auto it = entries_.find(key);
  const float* value = it == entries_.end() ? nullptr : std::get_if<float>(&it->second);
  return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto it = entries_.find(key);
  const std::string* value = it == entries_.end() ? nullptr : std::get_if<std::string>(&it->second);
  return value ? *value : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) {
  // Set checks the key but not the value. Text that is not UTF-8 would make dump() throw in
  // Serialize and so block the write of the other entries too.
  if (!IsUtf8Text(value)) {
    reporter_("preferences: the value of key " + QuotedForReport(key) + " is not UTF-8 text; not stored");
    return;
  }
  Set(key, std::string(value));
}

// Storing a value of another kind replaces the old entry together with its kind. Setting what is
// already there returns before dirty_ is touched, so a screen may set the same value each frame
// without causing writes.
void Preferences::Set(std::string_view key, PreferenceValue value) {
  if (!IsUtf8Text(key)) {
    reporter_("preferences: a key that is not UTF-8 text was refused");
    return;
  }
  const auto it = entries_.find(key);
  if (it == entries_.end()) {
    entries_.emplace(std::string(key), std::move(value));
  } else if (!SameValue(it->second, value)) {
    it->second = std::move(value);
  } else {
    return;
  }
  dirty_ = true;
}

bool Preferences::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void Preferences::DeleteKey(std::string_view key) {
  const auto it = entries_.find(key);
  if (it == entries_.end()) return;
  entries_.erase(it);
  dirty_ = true;
}

void Preferences::DeleteAll() {
  if (entries_.empty()) return;
  entries_.clear();
  dirty_ = true;
}

std::string Preferences::Serialize() const {
  // Starting from an explicit object makes an empty store write {} here; a default json would be
  // null, which ParseEntries refuses.
  json entries = json::object();
  for (const auto& [key, value] : entries_) entries[key] = EntryToJson(value);
  const json document = {{"format", kFormat}, {"version", kVersion}, {"entries", std::move(entries)}};
  return document.dump(1, '\t');
}

bool Preferences::Flush() {
  if (!dirty_) return true;
  std::string error;
  std::error_code ec;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
  if (ec) {
    error = "cannot create the folder " + file_.parent_path().string() + ": " + ec.message();
  } else if (WriteFileAtomically(file_, Serialize(), &error)) {
    dirty_ = false;
    failureReported_ = false;
    return true;
  }
  // Three failing flushes in a row give one report. A success resets the flag, so a later failure
  // is reported again.
  if (!failureReported_) reporter_("preferences: " + error + "; the changes stay pending");
  failureReported_ = true;
  return false;
}

}  // namespace engine
