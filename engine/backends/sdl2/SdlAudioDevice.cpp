#include "engine/backends/sdl2/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <string>

#include "engine/backends/sdl2/AudioConvert.h"
#include "engine/core/Log.h"
#include "engine/platform/AudioClip.h"
#include "engine/platform/SampleBufferStream.h"

namespace engine {
namespace {

// A stopped sound's slot serves again only once the audio thread has let it go (at its next buffer), so
// the short sounds' mixer has room for as many again as can sound: stopping one and starting another at
// once never finds every slot taken.
constexpr int kSoundSlots = 2 * SdlAudioDevice::kMixerChannels;

int MixerVolume(float volume) {
  const float share = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  return static_cast<int>(std::lround(share * StreamMixer::kMaxVolume));
}

}  // namespace

SdlAudioDevice::SdlAudioDevice(std::function<double()> now)
    : audio_(SDL_INIT_AUDIO), silent_(std::move(now)) {
  if (!audio_.Ok()) {
    LogWarning(std::string("audio: no sound device (") + SDL_GetError() +
               "); sounds are kept track of silently");
    return;
  }
  // SDL converts to whatever rate and channel layout the card insists on as little as it can: the
  // clips are converted to the rate and channels it reports, and the samples stay signed 16-bit.
  SDL_AudioSpec wanted{};
  wanted.freq = kRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = kChannels;
  wanted.samples = kBufferFrames;
  wanted.callback = Mix;
  wanted.userdata = this;
  SDL_AudioSpec got{};
  card_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got,
                              SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (card_ == 0) {
    LogWarning(std::string("audio: cannot open the sound device (") + SDL_GetError() +
               "); sounds are kept track of silently");
    return;
  }
  deviceRate_ = got.freq;
  deviceChannels_ = got.channels;
  tunes_ = std::make_unique<StreamMixer>(deviceChannels_);
  sounds_ = std::make_unique<StreamMixer>(deviceChannels_, deviceChannels_, kSoundSlots);
  // SDL opens a device paused; from here its thread calls Mix for every buffer.
  SDL_PauseAudioDevice(card_, 0);
  open_ = true;
  LogInfo("audio: " + std::to_string(deviceRate_) + " Hz, " + std::to_string(deviceChannels_) + " channels");
}

SdlAudioDevice::~SdlAudioDevice() {
  if (!open_) return;
  ReleaseSounds();
  SDL_CloseAudioDevice(card_);
}

void SdlAudioDevice::Mix(void* device, uint8_t* buffer, int bytes) {
  // The buffer holds signed 16-bit frames: the device is opened in that format and no other.
  std::memset(buffer, 0, static_cast<size_t>(bytes));
  const auto out =
      std::span<int16_t>(reinterpret_cast<int16_t*>(buffer), static_cast<size_t>(bytes) / sizeof(int16_t));
  auto* self = static_cast<SdlAudioDevice*>(device);
  if (self->tunes_) self->tunes_->MixInto(out);
  if (self->sounds_) self->sounds_->MixInto(out);
}

void SdlAudioDevice::ReleaseSounds() {
  // SDL holds its audio lock around every callback, so once the mixers are taken under it the audio
  // thread never reads them again; they are freed after it is let go.
  std::unique_ptr<StreamMixer> tunes;
  std::unique_ptr<StreamMixer> sounds;
  SDL_LockAudioDevice(card_);
  tunes.swap(tunes_);
  sounds.swap(sounds_);
  SDL_UnlockAudioDevice(card_);
  tuneVoices_.clear();
  soundVoices_.clear();
}

void SdlAudioDevice::LeaveOpenUntilExit() {
  if (!open_) return;
  ReleaseSounds();
  // From here the card plays silence on SDL's own thread, which the end of the process stops.
  audio_.LeaveToProcessExit();
  open_ = false;
}

int SdlAudioDevice::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  if (!clip) return 0;
  if (!open_) return silent_.Play(std::move(clip), volume, loop);
  ForgetFinished();
  if (clip->source && clip->channels == 1 && clip->Length() > kStreamLongerThanSeconds) {
    return PlayStreamed(*clip, volume, loop);
  }
  return PlaySound(*clip, volume, loop);
}

int SdlAudioDevice::Started(int slot, Voices& voices, const AudioClip& clip, bool& fullLogged,
                            const char* what) {
  if (slot < 0) {
    if (!fullLogged) {
      LogWarning(std::string("audio: every ") + what + " is busy; \"" + clip.name +
                 "\" and later ones may be dropped");
      fullLogged = true;
    }
    return 0;
  }
  const int id = nextVoice_++;
  voices.emplace(id, slot);
  return id;
}

int SdlAudioDevice::PlayStreamed(const AudioClip& clip, float volume, bool loop) {
  // Made at the card's own rate, so the stream needs no resampling on the audio thread.
  const int slot = tunes_->Start(clip.source->Open(deviceRate_, loop), MixerVolume(volume));
  return Started(slot, tuneVoices_, clip, streamsFullLogged_, "tune stream");
}

int SdlAudioDevice::PlaySound(const AudioClip& clip, float volume, bool loop) {
  std::vector<int16_t> samples = ConvertForDevice(clip, deviceRate_, deviceChannels_);
  if (samples.empty()) return 0;
  int slot = -1;
  if (soundVoices_.size() < static_cast<size_t>(kMixerChannels)) {
    slot = sounds_->Start(std::make_unique<SampleBufferStream>(std::move(samples), deviceChannels_, loop),
                          MixerVolume(volume));
  }
  return Started(slot, soundVoices_, clip, channelsFullLogged_, "sound channel");
}

std::pair<StreamMixer*, SdlAudioDevice::Voices::iterator> SdlAudioDevice::Find(int voice) {
  if (auto it = tuneVoices_.find(voice); it != tuneVoices_.end()) return {tunes_.get(), it};
  if (auto it = soundVoices_.find(voice); it != soundVoices_.end()) return {sounds_.get(), it};
  return {nullptr, {}};
}

void SdlAudioDevice::ForgetFinished() {
  for (auto [mixer, voices] :
       {std::pair{tunes_.get(), &tuneVoices_}, std::pair{sounds_.get(), &soundVoices_}}) {
    // A voice's slot is not given to another before the voice is forgotten here (an ended slot is only
    // freed by Stop), so a voice never answers for a newer one.
    std::erase_if(*voices, [mixer](const auto& entry) {
      if (mixer->IsPlaying(entry.second)) return false;
      mixer->Stop(entry.second);
      return true;
    });
  }
}

void SdlAudioDevice::SetVolume(int voice, float volume) {
  if (!open_) return silent_.SetVolume(voice, volume);
  if (auto [mixer, it] = Find(voice); mixer != nullptr) mixer->SetVolume(it->second, MixerVolume(volume));
}

void SdlAudioDevice::Stop(int voice) {
  if (!open_) return silent_.Stop(voice);
  auto [mixer, it] = Find(voice);
  if (mixer == nullptr) return;
  mixer->Stop(it->second);
  (mixer == tunes_.get() ? tuneVoices_ : soundVoices_).erase(it);
}

bool SdlAudioDevice::IsPlaying(int voice) const {
  if (!open_) return silent_.IsPlaying(voice);
  if (auto it = tuneVoices_.find(voice); it != tuneVoices_.end()) return tunes_->IsPlaying(it->second);
  auto it = soundVoices_.find(voice);
  return it != soundVoices_.end() && sounds_->IsPlaying(it->second);
}

void SdlAudioDevice::SetPaused(bool paused) {
  if (paused == paused_) return;
  if (open_) {
    tunes_->SetPaused(paused);
    sounds_->SetPaused(paused);
  }
  silent_.SetPaused(paused);
  paused_ = paused;
}

}  // namespace engine
