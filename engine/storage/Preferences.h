// The preference store: small int, float and string values under string keys, kept in one JSON file.
// The engine owns one for the whole run; screens read and write it, and the engine calls Flush() at the
// end of every frame and on quit, so a frame's changes reach the disk in one atomic write.
// Reading a key as another kind than it was stored with gives the default, as the phone platforms do.
// A damaged file is reported, moved aside to "<name>.damaged" and the store starts empty.
// Not thread-safe: it belongs to the game's main thread.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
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

  // Every entry with its value (the variant's index is its kind), in key order, for dumps.
  const std::map<std::string, PreferenceValue, std::less<>>& Entries() const { return entries_; }

  const std::filesystem::path& File() const { return file_; }

 private:
  void Load();
  void Set(std::string_view key, PreferenceValue value);
  std::string Serialize() const;

  std::filesystem::path file_;
  StorageReporter reporter_;
  std::map<std::string, PreferenceValue, std::less<>> entries_;
  bool dirty_ = false;
  // A failing disk would otherwise repeat the same report every frame.
  bool failureReported_ = false;
};

}  // namespace engine
