#include "engine/storage/Preferences.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveCrypto.h"
#include "engine/storage/StorageText.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Version 2 files start with a line holding the marker and the checksum of the rest, so a flipped byte
// anywhere is detected, even one that leaves valid JSON (a key's letter, a digit of a value). Version 1
// files (plain JSON, from before the checksum) are still read; every flush writes version 2.
constexpr std::string_view kMarker = "chalkbloom-preferences 2 ";
constexpr size_t kChecksumSize = 64;
constexpr std::string_view kFormat = "chalkbloom-preferences";
constexpr int kLegacyVersion = 1;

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

// One written state of the store, as a copy on disk holds it. Every flush numbers its state one above the
// last, so of two sound copies the one with the higher number is the newer; files written before the
// number existed count as 0.
struct StoredGeneration {
  unsigned long long number = 0;
  std::map<std::string, PreferenceValue, std::less<>> entries;
};

bool EntriesFromJson(const json& entries, StoredGeneration& out) {
  if (!entries.is_object()) return false;
  for (const auto& [key, entry] : entries.items()) {
    PreferenceValue value;
    if (!EntryFromJson(entry, value)) return false;
    out.entries.emplace(key, std::move(value));
  }
  return true;
}

// The body of a version 2 file: {"generation": N, "entries": {...}} and nothing else.
std::optional<StoredGeneration> ParseBody(std::string_view body) {
  const json document = json::parse(body, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object() || document.size() != 2) return std::nullopt;
  const auto number = document.find("generation");
  const auto entries = document.find("entries");
  if (number == document.end() || !number->is_number_unsigned() || entries == document.end())
    return std::nullopt;
  StoredGeneration generation;
  generation.number = number->get<unsigned long long>();
  if (!EntriesFromJson(*entries, generation)) return std::nullopt;
  return generation;
}

// A version 1 file: {"format": "chalkbloom-preferences", "version": 1, "entries": {...}}, generation 0.
std::optional<StoredGeneration> ParseLegacy(std::string_view text) {
  const json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object() || document.value("format", "") != kFormat ||
      document.value("version", 0) != kLegacyVersion)
    return std::nullopt;
  const auto entries = document.find("entries");
  StoredGeneration generation;
  if (entries == document.end() || !EntriesFromJson(*entries, generation)) return std::nullopt;
  return generation;
}

// Reads a whole preference file; any malformed part makes the file damaged as a whole.
std::optional<StoredGeneration> ParseGeneration(std::string_view text) try {
  if (!text.starts_with(kMarker)) return ParseLegacy(text);
  const size_t bodyStart = kMarker.size() + kChecksumSize + 1;
  if (text.size() < bodyStart || text[bodyStart - 1] != '\n') return std::nullopt;
  const std::string_view body = text.substr(bodyStart);
  if (text.substr(kMarker.size(), kChecksumSize) != SaveCrypto::Checksum(body)) return std::nullopt;
  return ParseBody(body);
} catch (const json::exception&) {
  // A field of the wrong type (a "version" that is text, say) is as damaged as broken syntax.
  return std::nullopt;
}

// What one copy on disk holds: nothing, a sound generation, or something damaged (a file that does not
// parse, or a name that cannot be read at all).
struct CopyOnDisk {
  bool present = false;
  std::optional<StoredGeneration> generation;
  bool Damaged() const { return present && !generation; }
};

CopyOnDisk ReadCopy(const fs::path& file) {
  std::error_code ec;
  CopyOnDisk copy;
  // An error while looking counts as present, so the read below decides (and reports) it.
  copy.present = fs::exists(file, ec) || ec;
  if (!copy.present) return copy;
  if (const std::optional<std::string> text = ReadWholeFile(file)) copy.generation = ParseGeneration(*text);
  return copy;
}

// Moves a damaged copy aside, where the player's data stays for whoever looks into it, and says where.
std::string MoveDamagedAside(const fs::path& file) {
  const std::optional<fs::path> aside = MoveAside(file);
  return aside ? "moved aside to " + aside->string() : std::string("could not move it aside");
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

fs::path Preferences::BackupFile() const {
  fs::path backup = file_;
  backup += kBackupSuffix;
  return backup;
}

void Preferences::Load() {
  if (file_.has_parent_path()) RemoveLeftoverTemporaries(file_.parent_path());
  const fs::path backupFile = BackupFile();
  const CopyOnDisk main = ReadCopy(file_);
  const CopyOnDisk backup = ReadCopy(backupFile);

  // The newer sound copy wins; of two equal ones the file itself. A kill between the two writes of a
  // flush leaves the backup one generation ahead, which is the newest state the game reached.
  const bool useBackup =
      backup.generation && (!main.generation || backup.generation->number > main.generation->number);
  const std::optional<StoredGeneration>& chosen = useBackup ? backup.generation : main.generation;

  if (main.Damaged()) {
    reporter_("preferences: damaged file " + file_.string() + " ignored; " + MoveDamagedAside(file_) +
              (useBackup ? "; continuing from its backup copy " + backupFile.string() : std::string()));
  } else if (!main.present && useBackup) {
    reporter_("preferences: " + file_.string() + " is missing; continuing from its backup copy " +
              backupFile.string());
  }
  if (backup.Damaged()) {
    reporter_("preferences: damaged backup copy " + backupFile.string() + " ignored; " +
              MoveDamagedAside(backupFile));
  } else if (!backup.present && main.generation && main.generation->number > 1) {
    // Every flush writes the backup, so a numbered file without one lost its second copy; a file from
    // before the backups existed (generation 0) has none yet, and the first generation (1) may have been
    // stopped between its file and its backup.
    reporter_("preferences: the backup copy " + backupFile.string() + " is missing");
  }
  if (!chosen) return;
  entries_ = chosen->entries;
  generation_ = chosen->number;
  // Both copies are written again at the next flush unless they already hold the same generation.
  dirty_ = !(main.generation && backup.generation && main.generation->number == backup.generation->number);
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
  Check(key);
  const auto it = entries_.find(key);
  const int* value = it == entries_.end() ? nullptr : std::get_if<int>(&it->second);
  return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
  Check(key);
  const auto it = entries_.find(key);
  const float* value = it == entries_.end() ? nullptr : std::get_if<float>(&it->second);
  return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
  Check(key);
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

void Preferences::Set(std::string_view key, PreferenceValue value) {
  Check(key);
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

bool Preferences::HasKey(std::string_view key) const {
  Check(key);
  return entries_.find(key) != entries_.end();
}

void Preferences::DeleteKey(std::string_view key) {
  Check(key);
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

std::string Preferences::Serialize(unsigned long long generation) const {
  json entries = json::object();
  for (const auto& [key, value] : entries_) entries[key] = EntryToJson(value);
  const json document = {{"generation", generation}, {"entries", std::move(entries)}};
  const std::string body = document.dump(1, '\t');
  return std::string(kMarker) + SaveCrypto::Checksum(body) + "\n" + body;
}

bool Preferences::Flush() {
  if (!dirty_) return true;
  std::string error;
  std::error_code ec;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
  if (ec) {
    error = "cannot create the folder " + file_.parent_path().string() + ": " + ec.message();
  } else {
    // The backup is replaced first and the file itself second, each atomically, so at every instant at
    // least one of them holds a whole generation: the new one or the one before. A folder's very first
    // flush has no file to keep yet: it writes the file first, so a kill between the two writes leaves
    // the file whole (generation 1, whose backup may still be missing) rather than only a backup.
    const std::string text = Serialize(generation_ + 1);
    const bool first = !fs::exists(file_, ec);
    const fs::path& before = first ? file_ : BackupFile();
    const fs::path& after = first ? BackupFile() : file_;
    if (WriteFileAtomically(before, text, &error)) {
      ++generation_;
      Written();
      if (WriteFileAtomically(after, text, &error)) {
        dirty_ = false;
        failureReported_ = false;
        Written();
        return true;
      }
    }
  }
  if (!failureReported_) reporter_("preferences: " + error + "; the changes stay pending");
  failureReported_ = true;
  return false;
}

}  // namespace engine
