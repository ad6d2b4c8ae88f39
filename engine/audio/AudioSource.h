// A sound emitter on a node: the background tune of a screen, the music and the touch sound of the
// game-data store. It plays its clip through the AudioSystem the Engine provides and fires overlapping
// one-shots on request. Owned by its node. A source stops every voice it started when its node is
// destroyed or deactivated; sources on survivor nodes therefore play on across screen changes. It does
// no per-frame work: the device itself knows when a one-shot has ended.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/platform/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public ComponentOf<AudioSource> {
 public:
  AudioSource() = default;
  explicit AudioSource(std::string clipName) : clipName_(std::move(clipName)) {}
  // A copy for a cloned node keeps the settings; the voices stay with the original.
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  // The clip, by name from the clip library or as a clip of its own. A new clip sounds from the next
  // Play; a voice already playing finishes with the old one.
  void SetClip(std::string name);
  void SetClip(std::shared_ptr<const AudioClip> clip);
  const std::string& ClipName() const { return clipName_; }

  // 0 to 1 (clamped); applies at once to every voice the source is playing.
  void SetVolume(float volume);
  float Volume() const { return volume_; }
  // Silences the source's voices without stopping them, so unmuting resumes in place.
  void SetMute(bool mute);
  bool Mute() const { return mute_; }
  // Whether Play repeats the clip; takes effect from the next Play.
  void SetLoop(bool loop) { loop_ = loop; }
  bool Loop() const { return loop_; }
  // Plays the clip when the source first comes to life on an active node, and again whenever its node
  // is re-activated.
  void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }
  bool PlayOnAwake() const { return playOnAwake_; }

  // Starts the clip from the beginning (restarting it if it plays). Nothing happens on an inactive node,
  // without an audio system or when the clip cannot be loaded.
  void Play();
  // Stops the clip and every one-shot of the source.
  void Stop();
  // Whether any voice of the source still sounds; a clip that does not loop ends by itself.
  bool IsPlaying() const;
  // Fires `clipName` once at volume × `volumeScale`, overlapping whatever else the source plays; the
  // way every button plays the touch sound.
  void PlayOneShot(std::string_view clipName, float volumeScale = 1);

  AudioSourceInfo Info() const;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct OneShot {
    int voice = 0;
    float volumeScale = 1;
  };

  // The audio system, looked up once from the Engine; null before the node joins an engine that has
  // one, and for good once the source is destroyed or the system is gone.
  AudioSystem* System();
  bool CanPlay() const;
  float VoiceVolume(float volumeScale) const;
  void ApplyVolume();
  // Forgets one-shots that have ended, so the list stays as short as what actually sounds.
  void DropEndedOneShots();
  void StopVoices();
  // Called by the AudioSystem when it goes away before the source.
  void Detach();

  friend class AudioSystem;

  std::string clipName_;
  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1;
  bool mute_ = false;
  bool loop_ = false;
  bool playOnAwake_ = false;

  AudioSystem* system_ = nullptr;
  bool detached_ = false;
  bool hasStarted_ = false;
  int voice_ = 0;
  std::vector<OneShot> oneShots_;
  std::string lastOneShotClip_;
};

}  // namespace engine
