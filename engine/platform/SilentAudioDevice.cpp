/*
 * Simulates playback by clock arithmetic alone. Play stamps a voice with its start time, and
 * IsPlaying compares the seconds since then with the clip's length. SetPaused banks those seconds,
 * so they stand still until it restarts the stretch.
 */
#include "engine/platform/SilentAudioDevice.h"

#include "engine/platform/AudioClip.h"

namespace engine {

int SilentAudioDevice::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  if (!clip) return 0;
  int id = nextVoice_++;
  voices_[id] = Voice{std::move(clip), volume, loop, 0, now_()};
  return id;
}

void SilentAudioDevice::SetVolume(int voice, float volume) {
  auto it = voices_.find(voice);
  if (it != voices_.end()) it->second.volume = volume;
}

float SilentAudioDevice::VolumeOf(int voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0 : it->second.volume;
}

void SilentAudioDevice::Stop(int voice) { voices_.erase(voice); }

double SilentAudioDevice::Played(const Voice& voice) const {
  return voice.playedBefore + (paused_ ? 0 : now_() - voice.stretchStart);
}

bool SilentAudioDevice::IsPlaying(int voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return false;
  return it->second.loop || Played(it->second) < it->second.clip->Length();
}

void SilentAudioDevice::SetPaused(bool paused) {
  // A repeated unpause would reset stretchStart and lose the time played since the first.
  if (paused == paused_) return;
  const double now = now_();
  for (auto& [id, voice] : voices_) {
    if (paused) {
      voice.playedBefore = Played(voice);
    } else {
      voice.stretchStart = now;
    }
  }
  // Changed last, because Played counts the running stretch only while paused_ is false.
  paused_ = paused;
}

}  // namespace engine
