/*
 * Resolves clip names to shared clips, loading each unknown name once through Load and caching the
 * result, and keeps the list of registered sources. Sources add and remove themselves through
 * Register and Unregister; the destructor detaches those still listed, so they drop their pointer
 * to the system.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/audio/TuneLoader.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Clip names come from screens and data files; keeping them to plain file-name characters means a name
// can only ever pick a file inside the audio folder.
bool IsPlainClipName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

}  // namespace

AudioSystem::AudioSystem(IAudioDevice& device, std::filesystem::path audioDir)
    : device_(device), audioDir_(std::move(audioDir)) {}

AudioSystem::~AudioSystem() {
  for (AudioSource* source : sources_) source->Detach();
}

std::shared_ptr<const AudioClip> AudioSystem::Clip(std::string_view name) {
  // The map's transparent comparator lets this search run on the string_view; a string is built
  // only on a miss.
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second;
  std::string key(name);
  std::shared_ptr<const AudioClip> clip = Load(key);
  // Stored even when null, which is what stops a failed name from being loaded again.
  clips_.emplace(std::move(key), clip);
  return clip;
}

std::shared_ptr<const AudioClip> AudioSystem::Load(const std::string& name) const {
  if (!IsPlainClipName(name)) {
    LogError("audio clip \"" + name +
             "\": not a clip name (letters, digits, '_' and '-' only); it stays silent");
    return nullptr;
  }
  Loaded<AudioClip> loaded = LoadTuneClip(audioDir_ / (name + ".json"), synth_);
  if (!loaded.Ok()) {
    LogError("audio clip \"" + name + "\" stays silent: " + loaded.error);
    return nullptr;
  }
  return std::make_shared<const AudioClip>(std::move(loaded.value));
}

void AudioSystem::RegisterClip(std::string name, std::shared_ptr<const AudioClip> clip) {
  // Overwrites a remembered failure too, so a name that stayed silent can play from its next
  // lookup.
  clips_[std::move(name)] = std::move(clip);
}

void AudioSystem::SetPaused(bool paused) {
  paused_ = paused;
  device_.SetPaused(paused);
}

std::vector<AudioSourceInfo> AudioSystem::Sources() const {
  std::vector<AudioSourceInfo> infos;
  infos.reserve(sources_.size());
  for (const AudioSource* source : sources_) infos.push_back(source->Info());
  return infos;
}

// No duplicate check is needed, because AudioSource::System registers only while its cached
// pointer is null.
void AudioSystem::Register(AudioSource& source) { sources_.push_back(&source); }

void AudioSystem::Unregister(AudioSource& source) { std::erase(sources_, &source); }

}  // namespace engine
