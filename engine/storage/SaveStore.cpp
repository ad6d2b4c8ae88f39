/*
 * Keeps tagged JSON values either in checksummed files inside one folder or as string entries of
 * the preference store, plain or encrypted as the settings ask. A save file is read whole into a
 * cache on first use; a change edits the cached records, rewrites the whole file, and is rolled
 * back if the write fails. The record operations that take settings validate the tag and file name
 * first, and the code after that check dereferences its results without testing them again.
 * Loading runs the other way: find the stored record, match it against the settings, decrypt it if
 * sealed and parse the result.
 */
#include "engine/storage/SaveStore.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveFileNames.h"
#include "engine/storage/StorageText.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The first line of every save file: the marker, the format version and the checksum of the rest.
constexpr std::string_view kMarker = "chalkbloom-save 1 ";
// Must equal the length of what SaveCrypto::Checksum returns: 32 hash bytes written as 64 hex
// digits. ParseFileText finds the body by it.
constexpr size_t kChecksumSize = 64;

// A stored record is an object with exactly one of these two fields, and the field's name alone
// tells whether the record is encrypted.
constexpr std::string_view kPlainField = "value";
constexpr std::string_view kSealedField = "sealed";

// A record kept in the preference store is the entry named by the record's own name, whatever file the
// settings name: the game reads such entries with the preference store's key checks and wipes them with
// its delete-all.
std::string PreferenceKey(std::string_view tag) { return std::string(tag); }

// Readers lean on this check: once it passes, a record without the sealed field must have the
// plain one, so indexing a const record is valid, and a sealed field is a string, as Unseal
// requires.
bool IsStoredRecord(const SaveValue& record) {
  if (!record.is_object() || record.size() != 1) return false;
  if (record.contains(kPlainField)) return true;
  const auto sealed = record.find(kSealedField);
  return sealed != record.end() && sealed->is_string();
}

// The map yields tags in sorted order, so equal records give equal text. Encoding throws on a
// string that is not UTF-8; WriteFile catches that.
std::string FileText(const std::map<std::string, SaveValue, std::less<>>& records) {
  SaveValue body = SaveValue::object();
  for (const auto& [tag, record] : records) body[tag] = record;
  std::string content = body.dump();
  return std::string(kMarker) + SaveCrypto::Checksum(content) + "\n" + content;
}

// The records of a file's text, or nothing when the marker, the checksum or the body is wrong.
std::optional<std::map<std::string, SaveValue, std::less<>>> ParseFileText(std::string_view text) {
  // With the marker's 18 characters, 64 digits and one newline this is 83: the newline sits at
  // index 82 and the body starts at 83.
  const size_t bodyStart = kMarker.size() + kChecksumSize + 1;
  // The size test comes first because the newline test indexes the text, which may be shorter than
  // a header.
  if (text.size() < bodyStart || !text.starts_with(kMarker) || text[bodyStart - 1] != '\n')
    return std::nullopt;
  const std::string_view body = text.substr(bodyStart);
  if (text.substr(kMarker.size(), kChecksumSize) != SaveCrypto::Checksum(body)) return std::nullopt;
  // With exceptions off, a syntax error yields a discarded value, which is not an object and so
  // fails the next test.
  const SaveValue parsed = SaveValue::parse(body, nullptr, /*allow_exceptions=*/false);
  if (!parsed.is_object()) return std::nullopt;
  std::map<std::string, SaveValue, std::less<>> records;
  for (const auto& [tag, record] : parsed.items()) {
    // One malformed record rejects the whole file, so records in the cache need no further shape
    // check when they are loaded.
    if (!IsStoredRecord(record)) return std::nullopt;
    records.emplace(tag, record);
  }
  return records;
}

// Builds the phrase that reports use to name a record; for a preference record it quotes the file
// the settings name, although that name plays no part in finding the entry.
std::string Where(std::string_view tag, const SaveSettings& settings) {
  const bool inPreferences = settings.location == SaveSettings::Location::Preferences;
  return "record " + QuotedForReport(tag) + (inPreferences ? " of preference file " : " in file ") +
         QuotedForReport(settings.file);
}

}  // namespace

// Keeps only a pointer to the preferences, so they must outlive the store. An empty reporter is
// replaced by the default, so the rest of the code calls it without a test.
SaveStore::SaveStore(fs::path folder, Preferences& preferences, StorageReporter reporter)
    : folder_(std::move(folder)),
      preferences_(&preferences),
      reporter_(reporter ? std::move(reporter) : DefaultStorageReporter()) {
  RemoveLeftoverTemporaries(folder_);
}

// Returns null only for a refused name. A missing file is cached too, as an entry with no records
// and exists false, so the disk is not asked again. The pointer dies when DeleteDirectory clears
// the cache.
SaveStore::CachedFile* SaveStore::FileFor(std::string_view name) {
  if (const auto it = files_.find(name); it != files_.end()) return &it->second;
  const std::optional<std::string> diskName = SaveFileDiskName(name);
  if (!diskName) {
    reporter_("save store: refused the file name " + QuotedForReport(name));
    return nullptr;
  }
  const std::string key(name);
  return &files_.emplace(key, ReadFile(key, folder_ / *diskName)).first->second;
}

SaveStore::CachedFile SaveStore::ReadFile(const std::string& name, const fs::path& path) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return {};
  const std::optional<std::string> text = ReadWholeFile(path);
  if (text) {
    if (auto records = ParseFileText(*text)) return {true, std::move(*records)};
  }
  // Text that could not be read and text that failed to parse both end here. Moving the file away
  // first matters because the next save under this name would otherwise replace it.
  const std::optional<fs::path> aside = MoveAside(path);
  reporter_(
      "save store: file " + QuotedForReport(name) + " is damaged and counts as missing; " +
      (aside ? "moved aside to " + aside->filename().string() : std::string("it could not be moved aside")));
  return {};
}

// Expects the change already made in `file` and `previous` to be a separate copy taken before it.
// The name must have passed SaveFileDiskName, whose result is dereferenced here.
bool SaveStore::WriteFile(std::string_view name, CachedFile& file, const CachedFile& previous) {
  std::string error;
  try {
    std::error_code ec;
    // An existing folder is no error, and the call then returns false, so success is judged by the
    // error code and not by the return value.
    fs::create_directories(folder_, ec);
    if (ec)
      error = "cannot create the folder " + folder_.string() + ": " + ec.message();
    else if (WriteFileAtomically(folder_ / *SaveFileDiskName(name), FileText(file.records), &error)) {
      // Set only after the write succeeded, since the first save to a missing file starts from an
      // entry that does not exist.
      file.exists = true;
      if (writeObserver_) writeObserver_();
      return true;
    }
  } catch (const SaveValue::exception& e) {
    error = std::string("cannot encode it: ") + e.what();
  }
  // The cache mirrors the disk, so a write that failed is undone in memory too.
  file = previous;
  reporter_("save store: file " + QuotedForReport(name) + " not written: " + error);
  return false;
}

// The tag becomes a JSON key, hence the UTF-8 rule. The file name is checked even for preference
// records, where no file is touched. Passing this check is what lets callers use FileFor's pointer
// without a null test.
bool SaveStore::CheckRecordTarget(std::string_view tag, const SaveSettings& settings) {
  if (tag.empty() || !IsUtf8Text(tag)) {
    reporter_("save store: refused the tag " + QuotedForReport(tag));
    return false;
  }
  if (!SaveFileDiskName(settings.file)) {
    reporter_("save store: refused the file name " + QuotedForReport(settings.file));
    return false;
  }
  return true;
}

// True only when the record is found in the place the settings name, has the same encryption
// state, opens with the same password and equals the value. Anything doubtful gives false, which
// merely leads Save to write.
bool SaveStore::Holds(std::string_view tag, const SaveValue& value, const SaveSettings& settings) {
  SaveValue preferenceRecord;
  const SaveValue* record = nullptr;
  if (settings.location == SaveSettings::Location::Preferences) {
    // Read past the key check: the write (or the check Save makes when it skips the write) checks it.
    const auto& entries = preferences_->Entries();
    const auto entry = entries.find(PreferenceKey(tag));
    // An entry stored as an int or float gives null here and so counts as not held.
    const std::string* text = entry == entries.end() ? nullptr : std::get_if<std::string>(&entry->second);
    if (text == nullptr) return false;
    preferenceRecord = SaveValue::parse(*text, nullptr, /*allow_exceptions=*/false);
    record = &preferenceRecord;
  } else {
    const CachedFile* file = FileFor(settings.file);
    if (file == nullptr || !file->exists) return false;
    const auto it = file->records.find(tag);
    if (it == file->records.end()) return false;
    record = &it->second;
  }
  if (!IsStoredRecord(*record)) return false;
  const auto sealed = record->find(kSealedField);
  // A plain record under encrypting settings is not a match even if the value is equal, so the
  // save goes on and replaces it with a sealed one.
  if (sealed == record->end()) return !settings.encrypt && (*record)[kPlainField] == value;
  if (!settings.encrypt) return false;
  // Sealed texts cannot be compared directly: each sealing draws a new nonce, so the same value
  // gives different text every time. The record has to be opened and the values compared.
  const std::optional<SaveValue> opened = Unseal(*sealed, tag, settings.password);
  return opened && *opened == value;
}

bool SaveStore::Save(std::string_view tag, const SaveValue& value, const SaveSettings& settings) {
  if (!CheckRecordTarget(tag, settings)) return false;
  // Refused before anything is compared or written, so an existing record survives the mistake.
  if (settings.encrypt && settings.password.empty()) {
    reporter_("save store: " + Where(tag, settings) + " not written: encryption needs a password");
    return false;
  }
  // The title saves the game's records at every start, nearly always with the values they hold already,
  // and each write of a file costs its fsyncs. What is on disk is what the cache holds, so a record that
  // already holds this value under these settings is left as it is.
  if (Holds(tag, value, settings)) {
    // No flush is needed for a file: a failed write restores the cache, so a match there was read
    // from the disk or written to it.
    if (settings.location == SaveSettings::Location::File) return true;
    // The key is checked as its write would have checked it.
    preferences_->HasKey(PreferenceKey(tag));
    // Preference entries stay in memory after a failed flush, so a matching entry may not be on
    // disk yet. This retries the write, and the result tells the caller whether it is.
    return preferences_->Flush();
  }
  SaveValue record;
  try {
    // The tag is authenticated along with the ciphertext, so a sealed record moved under another
    // tag does not open.
    if (settings.encrypt)
      record[kSealedField] = crypto_.Seal(value.dump(), tag, settings.password);
    else
      record[kPlainField] = value;
    if (settings.location == SaveSettings::Location::Preferences) {
      preferences_->SetString(PreferenceKey(tag), record.dump());
      return preferences_->Flush();
    }
  } catch (const SaveValue::exception& e) {
    reporter_("save store: " + Where(tag, settings) + " not written: cannot encode it: " + e.what());
    return false;
  }
  CachedFile* file = FileFor(settings.file);
  // Copied before the edit because WriteFile assigns it back on failure.
  const CachedFile previous = *file;
  file->records.insert_or_assign(std::string(tag), std::move(record));
  return WriteFile(settings.file, *file, previous);
}

// Preference text is parsed and checked on each call, since other code can write the same entries.
// File records were checked when the file was read.
std::optional<SaveValue> SaveStore::StoredRecord(std::string_view tag, const SaveSettings& settings) {
  if (settings.location == SaveSettings::Location::Preferences) {
    const std::string key = PreferenceKey(tag);
    if (!preferences_->HasKey(key)) return std::nullopt;
    SaveValue record = SaveValue::parse(preferences_->GetString(key), nullptr, /*allow_exceptions=*/false);
    if (IsStoredRecord(record)) return record;
    reporter_("save store: " + Where(tag, settings) + " is damaged and counts as missing");
    return std::nullopt;
  }
  const CachedFile* file = FileFor(settings.file);
  const auto it = file->records.find(tag);
  if (it == file->records.end()) return std::nullopt;
  return it->second;
}

std::optional<SaveValue> SaveStore::Load(std::string_view tag, const SaveSettings& settings) {
  if (!CheckRecordTarget(tag, settings)) return std::nullopt;
  const std::optional<SaveValue> record = StoredRecord(tag, settings);
  if (!record) return std::nullopt;
  // A stored JSON null comes back as a value holding null, which differs from the empty result for
  // a missing or unopenable record.
  return OpenRecord(*record, tag, settings, Where(tag, settings));
}

// The settings must agree with the record in both directions: a plain record is refused when
// encryption is expected, and a sealed one is refused without encryption or a password. Each
// refusal is reported.
std::optional<SaveValue> SaveStore::OpenRecord(const SaveValue& record, std::string_view tag,
                                               const SaveSettings& settings, std::string_view where) {
  const auto sealed = record.find(kSealedField);
  if (sealed == record.end()) {
    if (!settings.encrypt) return record[kPlainField];
    reporter_("save store: " + std::string(where) + " is not encrypted but these settings expect encryption");
    return std::nullopt;
  }
  if (!settings.encrypt || settings.password.empty()) {
    reporter_("save store: " + std::string(where) + " is encrypted; these settings give no password");
    return std::nullopt;
  }
  std::optional<SaveValue> value = Unseal(*sealed, tag, settings.password);
  if (!value)
    reporter_("save store: " + std::string(where) + " cannot be opened (wrong password or altered data)");
  return value;
}

// Stays silent on failure, because Holds and the dumps treat a record that does not open as an
// ordinary case; OpenRecord does the reporting.
std::optional<SaveValue> SaveStore::Unseal(const SaveValue& sealed, std::string_view tag,
                                           std::string_view password) {
  const std::optional<std::string> plain = crypto_.Open(sealed.get_ref<const std::string&>(), tag, password);
  if (!plain) return std::nullopt;
  SaveValue value = SaveValue::parse(*plain, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

void SaveStore::ReportLoadProblems(std::string_view tag, const SaveSettings& settings,
                                   const std::vector<std::string>& problems) {
  // An empty list means the value as a whole had the wrong kind; otherwise the list names single
  // fields, such as "outer.inner".
  if (problems.empty()) {
    reporter_("save store: " + Where(tag, settings) + " holds another kind of value and counts as missing");
    return;
  }
  std::string fields;
  for (const std::string& problem : problems)
    fields += (fields.empty() ? "" : ", ") + QuotedForReport(problem);
  reporter_("save store: " + Where(tag, settings) +
            ": fields of another kind kept their defaults: " + fields);
}

// The record is not opened, so this is true even for one that the given password could not
// decrypt.
bool SaveStore::KeyExists(std::string_view tag, const SaveSettings& settings) {
  if (!CheckRecordTarget(tag, settings)) return false;
  if (settings.location == SaveSettings::Location::Preferences)
    return preferences_->HasKey(PreferenceKey(tag));
  return FileFor(settings.file)->records.contains(tag);
}

// A damaged file counts as absent, since reading it leaves an empty cache entry. A file whose last
// record was deleted still exists, with an empty object as its body.
bool SaveStore::FileExists(std::string_view file) {
  const CachedFile* cached = FileFor(file);
  return cached != nullptr && cached->exists;
}

bool SaveStore::DeleteKey(std::string_view tag, const SaveSettings& settings) {
  if (!CheckRecordTarget(tag, settings)) return false;
  if (settings.location == SaveSettings::Location::Preferences) {
    preferences_->DeleteKey(PreferenceKey(tag));
    return preferences_->Flush();
  }
  CachedFile* file = FileFor(settings.file);
  const auto it = file->records.find(tag);
  // Deleting an absent tag succeeds without a write.
  if (it == file->records.end()) return true;
  const CachedFile previous = *file;
  file->records.erase(it);
  return WriteFile(settings.file, *file, previous);
}

bool SaveStore::DeleteFile(std::string_view file) {
  CachedFile* cached = FileFor(file);
  if (cached == nullptr) return false;
  std::error_code ec;
  // Removing a file that is not there sets no error and returns false; the call still succeeds,
  // but the observer is not told, as the disk did not change. The cache is reset only after the
  // removal went through.
  const bool removed = fs::remove(folder_ / *SaveFileDiskName(file), ec);
  if (ec) {
    reporter_("save store: file " + QuotedForReport(file) + " not deleted: " + ec.message());
    return false;
  }
  *cached = CachedFile{};
  if (removed && writeObserver_) writeObserver_();
  return true;
}

bool SaveStore::DeleteDirectory() {
  const std::string damagedSuffix = std::string(kSaveFileExtension) + ".damaged";
  const std::string temporarySuffix = std::string(kSaveFileExtension) + std::string(kTemporaryMarker);
  bool removedAll = true;
  std::error_code ec;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Save files are matched at the end of the name, the other two kinds anywhere in it, because
    // more may follow: "a.cbsave.damaged-1" is caught by the second test. Other files and the
    // folder itself stay.
    if (!name.ends_with(kSaveFileExtension) && name.find(damagedSuffix) == std::string::npos &&
        name.find(temporarySuffix) == std::string::npos) {
      continue;
    }
    // A separate error code keeps one failed removal from ending the loop, whose condition tests
    // `ec`.
    std::error_code removeError;
    fs::remove(it->path(), removeError);
    if (removeError) {
      reporter_("save store: cannot delete " + it->path().string() + ": " + removeError.message());
      removedAll = false;
    }
  }
  // Everything is forgotten, so a later load reads whatever the disk now holds.
  files_.clear();
  return removedAll;
}

// Lists the disk, not the cache, and skips names that SaveFileDiskName would not produce. A
// missing folder gives an empty list.
std::vector<std::string> SaveStore::Files() const {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    if (auto name = SaveFileGameName(it->path().filename().string())) names.push_back(std::move(*name));
  }
  // Directory order is unspecified, so sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> SaveStore::Tags(std::string_view file) {
  std::vector<std::string> tags;
  if (const CachedFile* cached = FileFor(file)) {
    for (const auto& [tag, record] : cached->records) tags.push_back(tag);
  }
  return tags;
}

// Gives nothing for an entry that does not have a record's shape, without reporting it. A sealed
// record that cannot be opened yields {"encrypted": true}, so it still shows up.
std::optional<SaveValue> SaveStore::PreferenceRecord(std::string_view key, std::string_view password) {
  if (!preferences_->HasKey(key)) return std::nullopt;
  const SaveValue record =
      SaveValue::parse(preferences_->GetString(key), nullptr, /*allow_exceptions=*/false);
  if (!IsStoredRecord(record)) return std::nullopt;
  const auto sealed = record.find(kSealedField);
  if (sealed == record.end()) return record[kPlainField];
  if (password.empty()) return SaveValue{{"encrypted", true}};
  std::optional<SaveValue> value = Unseal(*sealed, key, password);
  return value ? std::move(*value) : SaveValue{{"encrypted", true}};
}

SaveValue SaveStore::Dump(std::string_view password) {
  SaveValue dump = SaveValue::object();
  for (const std::string& name : Files()) {
    SaveValue records = SaveValue::object();
    // Files returns only names that convert back to a disk name, so FileFor cannot return null
    // here.
    for (const auto& [tag, record] : FileFor(name)->records) {
      const auto sealed = record.find(kSealedField);
      if (sealed == record.end()) {
        records[tag] = record[kPlainField];
        continue;
      }
      std::optional<SaveValue> value = password.empty() ? std::nullopt : Unseal(*sealed, tag, password);
      records[tag] = value ? std::move(*value) : SaveValue{{"encrypted", true}};
    }
    // A file found damaged while dumping has just been moved aside and holds nothing.
    if (FileFor(name)->exists) dump[name] = std::move(records);
  }
  return dump;
}

}  // namespace engine
