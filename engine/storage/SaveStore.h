// The save store: the game's tagged records, kept in named files inside one save folder, or, with
// Location::Preferences settings, each record as one entry of the preference store. The engine owns one
// store for the whole run (next to the Preferences it uses); screens and the game-data store read and
// write records through it, and the script runner dumps it.
//
// Files are parsed once and cached, so loading a record does not touch the disk; every change is written
// through at once with an atomic replace. Each file starts with a format marker and a BLAKE2b checksum of
// its body; a damaged file is reported, moved aside to "<disk name>.damaged" and treated as missing.
// Encryption is per record, because the game writes encrypted and plain records into the same file. The
// record's tag is bound to its ciphertext, so a sealed record cannot be passed off under another tag.
// Settings load exactly the kind of record they write: encrypted settings do not accept a plain record
// (which would let a hand-edited file bypass the encryption) and plain settings cannot read a sealed
// one; either mismatch is reported and the record counts as missing.
// Not thread-safe: it belongs to the game's main thread.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Preferences.h"
#include "engine/storage/SaveCrypto.h"
#include "engine/storage/SaveLayout.h"
#include "engine/storage/StorageReporter.h"

namespace engine {

struct SaveSettings {
  enum class Location { File, Preferences };
  Location location = Location::File;
  std::string file = "SaveData";
  bool encrypt = false;
  // A configuration value of the game, given by the caller. It is never logged or written anywhere.
  std::string password;
};

class SaveStore {
 public:
  // Removes temporaries that an interrupted write left in `folder`; the folder is created on the first
  // write. `preferences` must outlive the store.
  SaveStore(std::filesystem::path folder, Preferences& preferences,
            StorageReporter reporter = DefaultStorageReporter());

  // Writes one record (replacing any record of the same tag) and returns whether it reached the disk. A
  // record that holds the same value under the same settings already is not written again.
  bool Save(std::string_view tag, const SaveValue& value, const SaveSettings& settings = {});
  template <SaveableValue T>
  bool Save(std::string_view tag, const T& value, const SaveSettings& settings = {}) {
    return Save(tag, ToSaveValue(value), settings);
  }

  std::optional<SaveValue> Load(std::string_view tag, const SaveSettings& settings = {});
  // A record of another kind than T is reported and counts as missing. For a layout, fields the record
  // lacks keep T's defaults; fields of another kind keep them too and are reported.
  template <SaveableValue T>
  std::optional<T> Load(std::string_view tag, const SaveSettings& settings = {});

  bool KeyExists(std::string_view tag, const SaveSettings& settings = {});
  bool FileExists(std::string_view file);
  // These return false only when a change could not be written; deleting what is absent succeeds.
  bool DeleteKey(std::string_view tag, const SaveSettings& settings = {});
  bool DeleteFile(std::string_view file);
  // Removes every save file of the folder (with moved-aside copies and temporaries). Records kept as
  // preference entries are not touched.
  bool DeleteDirectory();

  // For dumps: the game names of the files in the folder, in order, and the tags of one file.
  std::vector<std::string> Files() const;
  std::vector<std::string> Tags(std::string_view file);
  // Every file with every record: {"SaveData": {"tag": value, ...}, ...}. Sealed records are opened with
  // `password` when one is given; one that stays closed shows as {"encrypted": true}. Records kept as
  // preference entries appear in the preference store's entries instead.
  SaveValue Dump(std::string_view password = {});
  // The value of a preference entry that holds a record of the Preferences-kind settings (decrypted with
  // the password), or nothing when the entry is a plain preference.
  std::optional<SaveValue> PreferenceRecord(std::string_view key, std::string_view password = {});

  const std::filesystem::path& Folder() const { return folder_; }

  // Called after every save file the store replaced or deleted on the disk (records kept as preference
  // entries reach it through the preference store's own observer). Tests install one that copies the
  // disk at each of those instants, the states a kill can leave behind; the game runs without one.
  using WriteObserver = std::function<void()>;
  void SetWriteObserver(WriteObserver observer) { writeObserver_ = std::move(observer); }

 private:
  // One save file as it is on disk: tag -> stored record ({"value": ...} or {"sealed": "..."}).
  struct CachedFile {
    bool exists = false;
    std::map<std::string, SaveValue, std::less<>> records;
  };

  // The cached file of `name`, read on first use; nothing (reported) for a refused name.
  CachedFile* FileFor(std::string_view name);
  CachedFile ReadFile(const std::string& name, const std::filesystem::path& path);
  bool WriteFile(std::string_view name, CachedFile& file, const CachedFile& previous);
  bool CheckRecordTarget(std::string_view tag, const SaveSettings& settings);
  std::optional<SaveValue> OpenRecord(const SaveValue& record, std::string_view tag,
                                      const SaveSettings& settings, std::string_view where);
  // The value of a sealed record, or nothing when it does not open under `password`.
  std::optional<SaveValue> Unseal(const SaveValue& sealed, std::string_view tag, std::string_view password);
  std::optional<SaveValue> StoredRecord(std::string_view tag, const SaveSettings& settings);
  // Whether the record of `tag` is on disk and opens, under `settings`, to `value` (nothing is reported).
  bool Holds(std::string_view tag, const SaveValue& value, const SaveSettings& settings);
  // Reports fields of another kind, or, with no problems listed, a record that is of another kind whole.
  void ReportLoadProblems(std::string_view tag, const SaveSettings& settings,
                          const std::vector<std::string>& problems);

  std::filesystem::path folder_;
  Preferences* preferences_;
  StorageReporter reporter_;
  SaveCrypto crypto_;
  std::map<std::string, CachedFile, std::less<>> files_;
  WriteObserver writeObserver_;
};

template <SaveableValue T>
std::optional<T> SaveStore::Load(std::string_view tag, const SaveSettings& settings) {
  const std::optional<SaveValue> value = Load(tag, settings);
  if (!value) return std::nullopt;
  T loaded{};
  std::vector<std::string> problems;
  if (!FromSaveValue(*value, loaded, problems)) {
    ReportLoadProblems(tag, settings, {});
    return std::nullopt;
  }
  if (!problems.empty()) ReportLoadProblems(tag, settings, problems);
  return loaded;
}

}  // namespace engine
