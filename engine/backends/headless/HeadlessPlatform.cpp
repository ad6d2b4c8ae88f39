#include "engine/backends/headless/HeadlessPlatform.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

bool HeadlessRenderer::SaveScreenshot(const std::filesystem::path& file) {
  LogWarning("no screenshot of " + file.string() + ": the headless backend draws nothing");
  return false;
}

int HeadlessAudioDevice::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  if (!clip) return 0;
  int id = nextVoice_++;
  voices_[id] = Voice{std::move(clip), volume, loop, 0, *now_};
  return id;
}

void HeadlessAudioDevice::SetVolume(int voice, float volume) {
  auto it = voices_.find(voice);
  if (it != voices_.end()) it->second.volume = volume;
}

void HeadlessAudioDevice::Stop(int voice) { voices_.erase(voice); }

double HeadlessAudioDevice::Played(const Voice& voice) const {
  return voice.playedBefore + (paused_ ? 0 : *now_ - voice.stretchStart);
}

bool HeadlessAudioDevice::IsPlaying(int voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return false;
  return it->second.loop || Played(it->second) < it->second.clip->Length();
}

void HeadlessAudioDevice::SetPaused(bool paused) {
  if (paused == paused_) return;
  for (auto& [id, voice] : voices_) {
    if (paused) {
      voice.playedBefore = Played(voice);
    } else {
      voice.stretchStart = *now_;
    }
  }
  paused_ = paused;
}

HeadlessPlatform::HeadlessPlatform(DisplaySize display) : display_(display), audio_(&now_) {}

void HeadlessPlatform::PollEvents(std::vector<InputEvent>& out) {
  for (auto& e : queued_) out.push_back(std::move(e));
  queued_.clear();
}

}  // namespace engine
