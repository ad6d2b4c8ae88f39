// The sound output of a backend. Voices are handles the audio sources keep; the headless device plays
// nothing but still answers like a real one, so the game's audio state can be inspected in tests.
#pragma once

#include <memory>

namespace engine {

struct AudioClip;

class IAudioDevice {
 public:
  virtual ~IAudioDevice() = default;
  // Starts a clip and returns a voice id above 0, or 0 when it cannot be played.
  virtual int Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual void Stop(int voice) = 0;
  virtual bool IsPlaying(int voice) const = 0;
  // The global pause of all sound (the game pauses everything at once).
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace engine
