// Owning handles for the SDL objects the window backend keeps, and a guard that holds SDL subsystems
// open. The SDL types are only declared here, so the backend's headers can be included by the app
// without SDL's own headers; every deleter lives in SdlHandles.cpp.
#pragma once

#include <cstdint>
#include <memory>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

struct SdlDeleter {
  void operator()(SDL_Window* window) const;
  void operator()(SDL_Renderer* renderer) const;
  void operator()(SDL_Texture* texture) const;
  void operator()(SDL_Surface* surface) const;
};

using SdlWindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using SdlRendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using SdlTexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;

// Initialises SDL subsystems (SDL_INIT_* flags) for as long as it lives. SDL counts the
// initialisations of each subsystem, so several guards (the window's, the audio device's) may overlap.
class SdlSubsystems {
 public:
  explicit SdlSubsystems(uint32_t flags);
  SdlSubsystems(const SdlSubsystems&) = delete;
  SdlSubsystems& operator=(const SdlSubsystems&) = delete;
  ~SdlSubsystems();

  bool Ok() const { return ok_; }
  // Leaves the subsystems running until the process ends: the guard no longer shuts them down.
  void LeaveToProcessExit() { ok_ = false; }

 private:
  uint32_t flags_;
  bool ok_;
};

// The message of the last SDL failure, for the log.
const char* SdlError();

}  // namespace engine
