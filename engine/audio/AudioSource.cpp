/*
 * Turns a node's play, stop, volume and mute requests into calls on the audio device, keeping one
 * voice for the clip and a list of voices for overlapping one-shots. Play and PlayOneShot reach
 * the device through System(), which finds the AudioSystem late and registers the source with it;
 * the other methods use the cached system_ and leave the device alone while it is null. A voice
 * number of 0 means no voice. OnDestroy and Detach end the link for good by setting detached_.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace engine {

// system_, the voices and hasStarted_ keep their defaults, so the copy registers itself on its own
// first lookup and cannot stop a voice of the original.
AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf(other),
      clipName_(other.clipName_),
      clip_(other.clip_),
      volume_(other.volume_),
      mute_(other.mute_),
      loop_(other.loop_),
      playOnAwake_(other.playOnAwake_) {}

AudioSource::~AudioSource() {
  // OnDestroy normally does this; doing it here too means the system's list can never keep a source
  // that is gone, however the source went.
  StopVoices();
  if (system_) system_->Unregister(*this);
}

void AudioSource::SetClip(std::string name) {
  clipName_ = std::move(name);
  // Play prefers clip_ over the name, so a clip left here would keep sounding in place of the
  // newly named one.
  clip_.reset();
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  // The name has to be read before the next line moves the pointer away.
  clipName_ = clip ? clip->name : std::string();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyVolume();
}

AudioSystem* AudioSource::System() {
  // A source without a node or engine gets null but is not marked, so a later call tries again.
  if (system_ || detached_ || !HasNode() || !GetNode().HasEngine()) return system_;
  system_ = GetEngine().Service<AudioSystem>();
  if (system_) system_->Register(*this);
  return system_;
}

bool AudioSource::CanPlay() const {
  return HasNode() && !GetNode().Destroyed() && GetNode().ActiveInHierarchy();
}

float AudioSource::VoiceVolume(float volumeScale) const {
  // The clamp comes after the product: volume 0.5 with scale 3 gives 1.5 and plays at 1, with
  // scale 0.5 it plays at 0.25.
  return mute_ ? 0.0f : std::clamp(volume_ * volumeScale, 0.0f, 1.0f);
}

void AudioSource::ApplyVolume() {
  if (!system_) return;
  IAudioDevice& device = system_->Device();
  if (voice_) device.SetVolume(voice_, VoiceVolume(1));
  for (const OneShot& shot : oneShots_) device.SetVolume(shot.voice, VoiceVolume(shot.volumeScale));
}

void AudioSource::Play() {
  AudioSystem* system = System();
  if (!system || !CanPlay()) return;
  IAudioDevice& device = system->Device();
  if (voice_) device.Stop(voice_);
  // Cleared before the lookup, so a clip that fails to load leaves no number of the stopped voice
  // behind.
  voice_ = 0;
  std::shared_ptr<const AudioClip> clip = clip_ ? clip_ : system->Clip(clipName_);
  if (clip) voice_ = device.Play(std::move(clip), VoiceVolume(1), loop_);
}

void AudioSource::PlayOneShot(std::string_view clipName, float volumeScale) {
  AudioSystem* system = System();
  if (!system || !CanPlay()) return;
  DropEndedOneShots();
  std::shared_ptr<const AudioClip> clip = system->Clip(clipName);
  if (!clip) return;
  volumeScale = std::max(volumeScale, 0.0f);
  int voice = system->Device().Play(std::move(clip), VoiceVolume(volumeScale), false);
  if (voice == 0) return;
  // The scale is kept with the voice so that ApplyVolume can recompute this shot's loudness when
  // the volume or mute changes.
  oneShots_.push_back({voice, volumeScale});
  lastOneShotClip_ = std::string(clipName);
}

void AudioSource::DropEndedOneShots() {
  IAudioDevice& device = system_->Device();
  std::erase_if(oneShots_, [&device](const OneShot& shot) {
    if (device.IsPlaying(shot.voice)) return false;
    // The device may still hold the finished voice; stopping it lets the device forget it.
    device.Stop(shot.voice);
    return true;
  });
}

void AudioSource::Stop() { StopVoices(); }

void AudioSource::StopVoices() {
  if (system_) {
    IAudioDevice& device = system_->Device();
    if (voice_) device.Stop(voice_);
    for (const OneShot& shot : oneShots_) device.Stop(shot.voice);
  }
  voice_ = 0;
  oneShots_.clear();
}

bool AudioSource::IsPlaying() const {
  if (!system_) return false;
  const IAudioDevice& device = system_->Device();
  if (voice_ && device.IsPlaying(voice_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [&device](const OneShot& shot) { return device.IsPlaying(shot.voice); });
}

AudioSourceInfo AudioSource::Info() const {
  AudioSourceInfo info;
  info.nodePath = HasNode() ? GetNode().Path() : std::string();
  info.clip = clipName_.empty() ? lastOneShotClip_ : clipName_;
  info.volume = volume_;
  info.mute = mute_;
  info.playing = IsPlaying();
  info.loop = loop_;
  // playing is true only when system_ is set, so the && also guards the pointer.
  info.paused = info.playing && system_->Paused();
  return info;
}

void AudioSource::Awake() { System(); }

void AudioSource::Start() {
  // Playing here rather than in Awake lets a source added by code be set up before it sounds.
  hasStarted_ = true;
  if (playOnAwake_) Play();
}

void AudioSource::OnEnable() {
  // Before the first Start, the Start itself plays the clip.
  if (hasStarted_ && playOnAwake_) Play();
}

void AudioSource::OnDisable() { StopVoices(); }

void AudioSource::OnDestroy() {
  // Must run while system_ is still set, since StopVoices reaches the device through it.
  StopVoices();
  if (system_) system_->Unregister(*this);
  system_ = nullptr;
  detached_ = true;
}

// Does not unregister: the system's destructor is looping over its source list when it calls this,
// and erasing an entry would break that loop.
void AudioSource::Detach() {
  StopVoices();
  system_ = nullptr;
  detached_ = true;
}

}  // namespace engine
