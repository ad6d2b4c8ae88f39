// The window backend's sound output, straight on SDL's audio device: 44100 Hz, signed 16-bit, stereo.
// The game mixes its own sound (SDL_mixer, with its decoders of every file format and their libraries,
// cost each start about 6 ms and 4 MiB for nothing the game uses). A short sound plays its clip
// converted to the device format, with its own volume; a long tune made on demand is rendered at the
// card's rate while it plays, so it is never held whole. Both are StreamMixers run by the device's audio
// callback. The global pause holds both at once. Where no sound
// device can be opened (a machine without one) the device keeps silent book-keeping instead, answering
// as the headless device does: a voice plays for its clip's length on the platform clock, or forever
// when looping, and pausing stops that clock.
// Owned by SdlPlatform; tests make their own.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "engine/backends/sdl2/SdlHandles.h"
#include "engine/backends/sdl2/StreamMixer.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/SilentAudioDevice.h"

namespace engine {

class SdlAudioDevice final : public IAudioDevice {
 public:
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;
  // Short sounds that can sound together (effects, voices); the tunes stream beside them.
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
  // SDL's id of the sound card this device opened (0 when none), also after LeaveOpenUntilExit.
  uint32_t CardId() const { return card_; }
  bool Paused() const { return paused_; }

  int Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
  void SetVolume(int voice, float volume) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) const override;
  void SetPaused(bool paused) override;

 private:
  // The voices of one mixer: voice id → the mixer's slot.
  using Voices = std::map<int, int>;

  // The audio callback: silence, then the tunes, then the short sounds.
  static void Mix(void* device, uint8_t* buffer, int bytes);
  int PlaySound(const AudioClip& clip, float volume, bool loop);
  int PlayStreamed(const AudioClip& clip, float volume, bool loop);
  // Gives the voice an id, or 0 (and one warning per kind) when the mixer had no free slot.
  int Started(int slot, Voices& voices, const AudioClip& clip, bool& fullLogged, const char* what);
  // The voice's mixer and slot, or none when it is not one of this device's sounding voices.
  std::pair<StreamMixer*, Voices::iterator> Find(int voice);
  // Stops the audio thread reading any sound of ours and frees them.
  void ReleaseSounds();
  // Forgets the voices whose sound has ended, so their slots serve again.
  void ForgetFinished();

  SdlSubsystems audio_;
  uint32_t card_ = 0;
  bool open_ = false;
  int deviceRate_ = kRate;
  int deviceChannels_ = kChannels;
  // Made once the card's format is known; the audio callback reads them (under SDL's audio lock)
  // until they are released.
  std::unique_ptr<StreamMixer> tunes_;
  std::unique_ptr<StreamMixer> sounds_;
  Voices tuneVoices_;
  Voices soundVoices_;
  SilentAudioDevice silent_;  // answers for every voice when no device is open
  int nextVoice_ = 1;
  bool paused_ = false;
  bool channelsFullLogged_ = false;
  bool streamsFullLogged_ = false;
};

}  // namespace engine
