#include "engine/storage/SaveFileNames.h"

#include "engine/storage/StorageText.h"

namespace engine {
namespace {

constexpr char kUpperMarker = '^';
constexpr char kEscapeMarker = '%';
constexpr char kHexDigits[] = "0123456789abcdef";
// Most file systems allow 255 bytes per name; the margin leaves room for ".damaged-N" and temporaries.
constexpr size_t kMaxDiskNameSize = 200;

bool IsLiteral(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool IsRefused(std::string_view gameName) {
  if (gameName.empty() || gameName == "." || gameName == "..") return true;
  for (const char c : gameName) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7f) return true;
  }
  // A name is also a preference key and a key of the dump, and both are JSON, which holds only UTF-8.
  return !IsUtf8Text(gameName);
}

}  // namespace

std::optional<std::string> SaveFileDiskName(std::string_view gameName) {
  if (IsRefused(gameName)) return std::nullopt;
  std::string disk;
  for (const char c : gameName) {
    const auto byte = static_cast<unsigned char>(c);
    if (IsLiteral(byte)) {
      disk += c;
    } else if (c >= 'A' && c <= 'Z') {
      disk += kUpperMarker;
      disk += static_cast<char>(c - 'A' + 'a');
    } else {
      disk += kEscapeMarker;
      disk += kHexDigits[byte >> 4];
      disk += kHexDigits[byte & 0xf];
    }
  }
  disk += kSaveFileExtension;
  if (disk.size() > kMaxDiskNameSize) return std::nullopt;
  return disk;
}

std::optional<std::string> SaveFileGameName(std::string_view diskName) {
  if (!diskName.ends_with(kSaveFileExtension)) return std::nullopt;
  const std::string_view stem = diskName.substr(0, diskName.size() - kSaveFileExtension.size());
  std::string game;
  for (size_t i = 0; i < stem.size(); ++i) {
    const char c = stem[i];
    if (c == kUpperMarker && i + 1 < stem.size() && stem[i + 1] >= 'a' && stem[i + 1] <= 'z') {
      game += static_cast<char>(stem[++i] - 'a' + 'A');
    } else if (c == kEscapeMarker && i + 2 < stem.size()) {
      const int high = HexValue(stem[i + 1]);
      const int low = HexValue(stem[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      game += static_cast<char>(high * 16 + low);
      i += 2;
    } else if (IsLiteral(static_cast<unsigned char>(c))) {
      game += c;
    } else {
      return std::nullopt;
    }
  }
  // Only the one canonical spelling names a save file ("%41" is not another way to write "^a").
  if (SaveFileDiskName(game) != diskName) return std::nullopt;
  return game;
}

}  // namespace engine
