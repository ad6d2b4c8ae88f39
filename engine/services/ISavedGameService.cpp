/*
 * Turns a saved-game status into text, returning views of string literals that stay valid for the
 * whole program.
 */
#include "engine/services/ISavedGameService.h"

namespace engine {

std::string_view SavedGameStatusName(SavedGameStatus status) {
  switch (status) {
    case SavedGameStatus::Ok:
      return "Ok";
    case SavedGameStatus::NotSignedIn:
      return "NotSignedIn";
    case SavedGameStatus::InvalidName:
      return "InvalidName";
    case SavedGameStatus::NotFound:
      return "NotFound";
    case SavedGameStatus::InvalidMetadata:
      return "InvalidMetadata";
    case SavedGameStatus::StorageError:
      return "StorageError";
  }
  // Reached only by a value outside the cases above, such as a cast integer.
  return "Unknown";
}

}  // namespace engine
