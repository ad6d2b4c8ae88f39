// The preference store: small int, float and string values under string keys, kept in one JSON file
// behind a checksum line.
// The engine owns one for the whole run; screens read and write it, and the engine calls Flush() at the
// end of every frame and on quit, so a frame's changes reach the disk together as one generation.
// Reading a key as another kind than it was stored with gives the default, as the phone platforms do.
// Every flush writes the same numbered generation twice, to "<name>.backup" and then to the file itself,
// so one damaged, truncated or deleted copy loses nothing: the store reads the newest sound copy and says
// so in the report. A damaged copy is reported and moved aside to "<name>.damaged"; only when no sound
// copy is left does the store start empty.
// Not thread-safe: it belongs to the game's main thread.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/storage/StorageReporter.h"

namespace engine {

enum class PreferenceKind { Int, Float, String };

// The variant's alternatives are listed in PreferenceKind order.
using PreferenceValue = std::variant<int, float, std::string>;

PreferenceKind KindOf(const PreferenceValue& value);
std::string_view KindName(PreferenceKind kind);

class Preferences {
 public:
  // Reads `file` if it exists; its folder is created on the first write.
  explicit Preferences(std::filesystem::path file, StorageReporter reporter = DefaultStorageReporter());

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  // Keys and strings must be valid UTF-8 (the file is JSON); anything else is reported and not stored.
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the file atomically if anything changed since the last successful flush. Returns false when
  // the write failed; the changes stay pending and the next flush tries again.
  bool Flush();

  // Called with the key of every read, write, existence check and deletion. The game's tests install
  // one that fails on a key the game never declared, so a misspelt key cannot pass unnoticed; the game
  // itself runs without one.
  using KeyCheck = std::function<void(std::string_view key)>;
  void SetKeyCheck(KeyCheck check) { keyCheck_ = std::move(check); }

  // Called after every file the store replaced on the disk. Tests install one that copies the disk at
  // each of those instants, the states a kill can leave behind; the game runs without one.
  using WriteObserver = std::function<void()>;
  void SetWriteObserver(WriteObserver observer) { writeObserver_ = std::move(observer); }

  // Every entry with its value (the variant's index is its kind), in key order, for dumps.
  const std::map<std::string, PreferenceValue, std::less<>>& Entries() const { return entries_; }

  const std::filesystem::path& File() const { return file_; }
  // The second copy of the file: "<name>.backup".
  std::filesystem::path BackupFile() const;

  static constexpr std::string_view kBackupSuffix = ".backup";

 private:
  void Load();
  void Set(std::string_view key, PreferenceValue value);
  std::string Serialize(unsigned long long generation) const;
  void Check(std::string_view key) const {
    if (keyCheck_) keyCheck_(key);
  }
  void Written() const {
    if (writeObserver_) writeObserver_();
  }

  std::filesystem::path file_;
  StorageReporter reporter_;
  std::map<std::string, PreferenceValue, std::less<>> entries_;
  bool dirty_ = false;
  // The number of the generation the copies on disk hold (0 before the first flush).
  unsigned long long generation_ = 0;
  // A failing disk would otherwise repeat the same report every frame.
  bool failureReported_ = false;
  KeyCheck keyCheck_;
  WriteObserver writeObserver_;
};

}  // namespace engine
