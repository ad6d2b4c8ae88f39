// The window backend's sound output through SDL_mixer: 44100 Hz, signed 16-bit, stereo. A short sound
// plays its clip converted to the device format on a mixer channel, with its own volume; a long tune
// made on demand is streamed instead (StreamMixer on the mixer's music hook), rendered at the card's
// rate while it plays, so it is never held whole. The global pause holds both at once. Where no sound
// device can be opened (a machine without one) the device keeps silent book-keeping instead, answering
// as the headless device does: a voice plays for its clip's length on the platform clock, or forever
// when looping, and pausing stops that clock.
// Owned by SdlPlatform; tests make their own.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/backends/sdl2/SdlHandles.h"
#include "engine/backends/sdl2/StreamMixer.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/SilentAudioDevice.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioDevice final : public IAudioDevice {
 public:
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;
  // Mixer channels, so that many voices can sound together (background tune, effects, voices).
  static constexpr int kMixerChannels = 32;
  // Frames per device buffer: about 12 ms at 44100 Hz, short enough for a touch sound. SDL lets the
  // sound drain for two buffers and the one in flight when the device closes, so this also keeps the
  // game's exit short (about 33 ms here; 62 ms with 1024 frames). A streamed tune's block of this size
  // renders in well under a millisecond, far inside the buffer's time.
  static constexpr int kBufferFrames = 512;
  // A clip made on demand that lasts longer than this is streamed; a shorter one is made whole once
  // (every sound effect, which plays often and costs little to keep).
  static constexpr double kStreamLongerThanSeconds = 2.0;

  // `now` is the platform clock in seconds; the silent book-keeping measures playing time with it.
  explicit SdlAudioDevice(std::function<double()> now);
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
  ~SdlAudioDevice() override;

  // Lets go of every sound of the game and silences the card, but leaves the card open until the
  // process ends: closing it makes SDL let the sound drain for two more buffers and the one in flight,
  // about 30 ms of every exit that nobody hears. Only for the device of a process that ends right
  // after (the game's own exit, after its saves are on disk); sounds played later are only kept track
  // of, and destroying the device closes nothing.
  void LeaveOpenUntilExit();

  // True when no device could be opened and sounds are only kept track of.
  bool Silent() const { return !open_; }
  bool Paused() const { return paused_; }

  int Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
  void SetVolume(int voice, float volume) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) const override;
  void SetPaused(bool paused) override;

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
  };
  // A voice on the mixer: the converted samples and the chunk over them stay alive while it plays.
  struct MixerVoice {
    std::vector<int16_t> samples;
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
    int channel = -1;
  };
  int PlayOnMixer(const AudioClip& clip, float volume, bool loop);
  int PlayStreamed(const AudioClip& clip, float volume, bool loop);
  bool SoundsOnMixer(const MixerVoice& voice) const;
  // Stops the mixer reading any stream or chunk of ours and frees them.
  void ReleaseSounds();
  // Frees the voices whose sound has ended, so their chunks do not pile up.
  void ForgetFinished();

  SdlSubsystems audio_;
  bool open_ = false;
  int deviceRate_ = kRate;
  int deviceChannels_ = kChannels;
  std::map<int, MixerVoice> mixerVoices_;
  // Made once the card's format is known; the music hook reads it until the device closes.
  std::unique_ptr<StreamMixer> streams_;
  // Voice id → the stream mixer's slot.
  std::map<int, int> streamVoices_;
  SilentAudioDevice silent_;  // answers for every voice when no device is open
  int nextVoice_ = 1;
  bool paused_ = false;
  bool channelsFullLogged_ = false;
  bool streamsFullLogged_ = false;
};

}  // namespace engine
