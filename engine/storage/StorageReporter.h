// How the storage layer reports damaged files, refused names and failed writes. The preference store and
// the save store each take one in their constructor; by default lines go to the engine log as errors, and
// tests pass their own to see what was reported. A report never contains a password or a key.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

using StorageReporter = std::function<void(std::string_view)>;

inline StorageReporter DefaultStorageReporter() {
  return [](std::string_view message) { LogError(message); };
}

}  // namespace engine
