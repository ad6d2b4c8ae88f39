// The saved-game service of a desktop or headless run: saved games live in "<data>/cloud/" beside the
// game's other data. Each saved game is two files named after the game's name the way the save store
// names its files (SaveFileDiskName, so names differing in letter case stay apart and no name reaches
// outside the folder): "<disk name>" holds the bytes and "<disk name>.meta.json" the description, the
// played time and the modified date. Both are written atomically, bytes first, so a crash between the two
// leaves the new bytes under the previous metadata and never a torn file; damaged metadata is reported,
// moved aside and read as empty. Sign-in always succeeds and lasts until the service is destroyed.
// Owned by the app (or a test); every callback runs before the call returns.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/services/ISavedGameService.h"
#include "engine/storage/StorageReporter.h"

namespace engine {

class LocalSavedGameService : public ISavedGameService {
 public:
  using WallClock = std::function<std::chrono::system_clock::time_point()>;

  // `dataFolder` is the game's data folder; the "cloud" folder inside it is created on the first commit.
  // `now` gives the modified date of a commit (tests pass a fixed one).
  explicit LocalSavedGameService(
      const std::filesystem::path& dataFolder, StorageReporter reporter = DefaultStorageReporter(),
      WallClock now = [] { return std::chrono::system_clock::now(); });

  void SignIn(std::function<void(bool signedIn)> done) override;
  bool IsSignedIn() const override { return signedIn_; }
  void Open(std::string_view name, std::function<void(SavedGameStatus, SavedGameHandle)> done) override;
  void Read(const SavedGameHandle& handle,
            std::function<void(SavedGameStatus, SavedGameBytes)> done) override;
  void Commit(const SavedGameHandle& handle, const SavedGameBytes& bytes, std::string_view description,
              std::chrono::milliseconds playedTime, std::function<void(SavedGameStatus)> done) override;

  const std::filesystem::path& Folder() const { return folder_; }

 private:
  // The bytes file of a saved game, or nothing for a name the service refuses.
  std::optional<std::filesystem::path> DataFile(std::string_view name) const;
  static std::filesystem::path MetadataFile(const std::filesystem::path& dataFile);
  SavedGameMetadata LoadMetadata(const std::filesystem::path& dataFile) const;

  std::filesystem::path folder_;
  StorageReporter reporter_;
  WallClock now_;
  bool signedIn_ = false;
};

}  // namespace engine
