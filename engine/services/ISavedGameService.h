// What the game asks of an online saved-game service: sign in, open a saved game by name, read its bytes
// and commit new bytes with a description and the played time. The app owns one implementation for the
// whole run and provides it through Engine::Provide<ISavedGameService>; screens reach it there.
//
// Every callback runs exactly once, on the game's main thread. A service may run it before the call
// returns or in a later frame, so a caller must not rely on either; LocalSavedGameService always runs it
// before returning. Failures arrive as status values, never as exceptions.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class SavedGameStatus {
  Ok,
  NotSignedIn,
  // Empty, ".", "..", containing '/', '\' or a control character, or too long.
  InvalidName,
  // Nothing was ever committed under the name.
  NotFound,
  // A description that is not UTF-8 text, or a negative played time.
  InvalidMetadata,
  // The device refused a read or a write; the details went to the log.
  StorageError,
};

std::string_view SavedGameStatusName(SavedGameStatus status);

struct SavedGameMetadata {
  std::string description;
  std::chrono::milliseconds playedTime{0};
  // When the saved game was last committed; the epoch for one that never was.
  std::chrono::system_clock::time_point modified{};
};

// What Open hands back: the saved game's name and its metadata as they were when it was opened.
struct SavedGameHandle {
  std::string name;
  // Whether anything has been committed under the name; a new name opens with no data.
  bool exists = false;
  SavedGameMetadata metadata;
};

using SavedGameBytes = std::vector<std::uint8_t>;

class ISavedGameService {
 public:
  virtual ~ISavedGameService() = default;

  virtual void SignIn(std::function<void(bool signedIn)> done) = 0;
  virtual bool IsSignedIn() const = 0;
  // Opens the saved game of that name, creating it (with no data) when there is none yet.
  virtual void Open(std::string_view name, std::function<void(SavedGameStatus, SavedGameHandle)> done) = 0;
  virtual void Read(const SavedGameHandle& handle,
                    std::function<void(SavedGameStatus, SavedGameBytes)> done) = 0;
  // Replaces the saved game's bytes and metadata; the modified date is the time of the commit.
  virtual void Commit(const SavedGameHandle& handle, const SavedGameBytes& bytes,
                      std::string_view description, std::chrono::milliseconds playedTime,
                      std::function<void(SavedGameStatus)> done) = 0;
};

}  // namespace engine
