/*
 * Pairs each SDL object with its own release call and ties subsystem lifetime to a guard object.
 */
#include "engine/backends/sdl2/SdlHandles.h"

#include <SDL.h>

namespace engine {

void SdlDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
void SdlDeleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

SdlSubsystems::SdlSubsystems(uint32_t flags) : flags_(flags), ok_(SDL_InitSubSystem(flags) == 0) {}

SdlSubsystems::~SdlSubsystems() {
  // A failed start must not be balanced, or it could take away a count that another guard still
  // holds.
  if (ok_) SDL_QuitSubSystem(flags_);
}

const char* SdlError() { return SDL_GetError(); }

}  // namespace engine
