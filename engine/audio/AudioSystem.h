// The game's sound: the clip library (tunes loaded by name from the asset folder on first use), the
// global pause and the list of every live audio source for state dumps. Owned by the app, which provides
// it to the Engine (`Provide<AudioSystem>`); audio sources find it there and play through its device.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Synth.h"
#include "engine/platform/AudioClip.h"
#include "engine/platform/AudioDevice.h"

namespace engine {

class AudioSource;

// What one audio source is doing, as the state dump shows it.
struct AudioSourceInfo {
  std::string nodePath;
  // The source's own clip, or the clip of its latest one-shot when it has none (the touch sound).
  std::string clip;
  float volume = 1;
  bool mute = false;
  // Any voice of the source is still sounding (a paused voice still counts).
  bool playing = false;
  bool loop = false;
  // A voice of the source is held by the global pause.
  bool paused = false;
};

class AudioSystem {
 public:
  AudioSystem(IAudioDevice& device, std::filesystem::path audioDir);
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;
  // Sources that outlive the system stop their voices and go silent.
  ~AudioSystem();

  IAudioDevice& Device() const { return device_; }

  // The clip called `name`: a registered one, or `<audioDir>/<name>.json` read on first use and kept. A
  // read clip holds its tune, not its sound: the device it plays on has the sound made if it is heard.
  // A missing or broken clip is logged once and yields nullptr from then on.
  std::shared_ptr<const AudioClip> Clip(std::string_view name);
  // Adds or replaces a clip under `name` (tests, clips synthesised at start).
  void RegisterClip(std::string name, std::shared_ptr<const AudioClip> clip);

  // Pauses or resumes every voice at once; a one-shot resumes where it stopped.
  void SetPaused(bool paused);
  bool Paused() const { return paused_; }

  // Every live source, in the order they came to life.
  std::vector<AudioSourceInfo> Sources() const;

 private:
  friend class AudioSource;
  void Register(AudioSource& source);
  void Unregister(AudioSource& source);
  std::shared_ptr<const AudioClip> Load(const std::string& name) const;

  IAudioDevice& device_;
  std::filesystem::path audioDir_;
  Synth synth_;
  // A null entry remembers a clip that failed, so its failure is logged only once.
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
  std::vector<AudioSource*> sources_;
  bool paused_ = false;
};

}  // namespace engine
