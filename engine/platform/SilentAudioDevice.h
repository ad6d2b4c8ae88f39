// A sound device that plays nothing but answers as a real one: a voice plays for its clip's length on
// the given clock (looping voices until stopped), holds still during the global pause and keeps its
// volume. The headless backend uses it, and so does the window backend when no sound card opens.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/platform/AudioDevice.h"

namespace engine {

class SilentAudioDevice final : public IAudioDevice {
 public:
  // `now` gives the platform clock in seconds.
  explicit SilentAudioDevice(std::function<double()> now) : now_(std::move(now)) {}

  int Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
  void SetVolume(int voice, float volume) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) const override;
  void SetPaused(bool paused) override;
  bool Paused() const { return paused_; }
  // The volume a voice was last given (0 for an unknown voice).
  float VolumeOf(int voice) const;

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    bool loop = false;
    double playedBefore = 0;  // seconds played before the current unpaused stretch began
    double stretchStart = 0;  // when the current unpaused stretch began
  };
  double Played(const Voice& voice) const;

  std::function<double()> now_;
  std::map<int, Voice> voices_;
  int nextVoice_ = 1;
  bool paused_ = false;
};

}  // namespace engine
