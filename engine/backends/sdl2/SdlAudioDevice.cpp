#include "engine/backends/sdl2/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "engine/platform/AudioClip.h"
#include "engine/backends/sdl2/AudioConvert.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

int MixerVolume(float volume) {
  const float share = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  return static_cast<int>(std::lround(share * MIX_MAX_VOLUME));
}

static_assert(StreamMixer::kMaxVolume == MIX_MAX_VOLUME, "streams and channels share one volume scale");

void SDLCALL MixStreams(void* streams, Uint8* buffer, int bytes) {
  // The buffer holds signed 16-bit frames: the device is opened in that format and no other.
  static_cast<StreamMixer*>(streams)->MixInto(
      std::span<int16_t>(reinterpret_cast<int16_t*>(buffer), static_cast<size_t>(bytes) / sizeof(int16_t)));
}

}  // namespace

void SdlAudioDevice::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

SdlAudioDevice::SdlAudioDevice(std::function<double()> now) : audio_(SDL_INIT_AUDIO), silent_(std::move(now)) {
  if (!audio_.Ok()) {
    LogWarning(std::string("audio: no sound device (") + SDL_GetError() +
               "); sounds are kept track of silently");
    return;
  }
  // The mixer converts to whatever rate and channel layout the card insists on; the clips are
  // converted to the format it reports.
  if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
    LogWarning(std::string("audio: cannot open the sound device (") + Mix_GetError() +
               "); sounds are kept track of silently");
    return;
  }
  Uint16 format = 0;
  Mix_QuerySpec(&deviceRate_, &format, &deviceChannels_);
  Mix_AllocateChannels(kMixerChannels);
  streams_ = std::make_unique<StreamMixer>(deviceChannels_);
  Mix_HookMusic(MixStreams, streams_.get());
  // The mixer marks a paused channel with SDL's millisecond count, and a count of 0 reads as "not
  // paused": a pause in the first millisecond after SDL started would be lost, so that millisecond is
  // waited out here.
  while (SDL_GetTicks64() == 0) SDL_Delay(1);
  open_ = true;
  LogInfo("audio: " + std::to_string(deviceRate_) + " Hz, " + std::to_string(deviceChannels_) + " channels");
}

SdlAudioDevice::~SdlAudioDevice() {
  if (!open_) return;
  ReleaseSounds();
  Mix_CloseAudio();
}

void SdlAudioDevice::ReleaseSounds() {
  // Unhooking and halting first guarantee the mixer no longer reads any stream or chunk when they are
  // freed (both take the audio lock, so a mix in progress finishes first).
  Mix_HookMusic(nullptr, nullptr);
  Mix_HaltChannel(-1);
  mixerVoices_.clear();
  streamVoices_.clear();
  streams_.reset();
}

void SdlAudioDevice::LeaveOpenUntilExit() {
  if (!open_) return;
  ReleaseSounds();
  // From here the card mixes silence on SDL's own thread, which the end of the process stops.
  audio_.LeaveToProcessExit();
  open_ = false;
}

int SdlAudioDevice::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  if (!clip) return 0;
  if (!open_) return silent_.Play(std::move(clip), volume, loop);
  if (clip->source && clip->channels == 1 && clip->Length() > kStreamLongerThanSeconds) {
    return PlayStreamed(*clip, volume, loop);
  }
  return PlayOnMixer(*clip, volume, loop);
}

int SdlAudioDevice::PlayStreamed(const AudioClip& clip, float volume, bool loop) {
  ForgetFinished();
  // Made at the card's own rate, so the stream needs no resampling on the audio thread.
  const int slot = streams_->Start(clip.source->Open(deviceRate_, loop), MixerVolume(volume));
  if (slot < 0) {
    if (!streamsFullLogged_) {
      LogWarning("audio: every tune stream is busy; \"" + clip.name + "\" and later tunes may be dropped");
      streamsFullLogged_ = true;
    }
    return 0;
  }
  const int id = nextVoice_++;
  streamVoices_.emplace(id, slot);
  return id;
}

int SdlAudioDevice::PlayOnMixer(const AudioClip& clip, float volume, bool loop) {
  ForgetFinished();
  MixerVoice voice;
  voice.samples = ConvertForDevice(clip, deviceRate_, deviceChannels_);
  if (voice.samples.empty()) return 0;
  // The chunk only points at the samples; moving the voice into the map keeps the same buffer.
  voice.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(voice.samples.data()),
                                      static_cast<Uint32>(voice.samples.size() * sizeof(int16_t))));
  if (!voice.chunk) {
    LogWarning("audio: cannot play \"" + clip.name + "\": " + Mix_GetError());
    return 0;
  }
  // Each voice has its own chunk, so the chunk's volume is the voice's volume; setting it before the
  // sound starts means no sample is ever mixed at a previous voice's channel volume.
  Mix_VolumeChunk(voice.chunk.get(), MixerVolume(volume));
  voice.channel = Mix_PlayChannel(-1, voice.chunk.get(), loop ? -1 : 0);
  if (voice.channel < 0) {
    if (!channelsFullLogged_) {
      LogWarning("audio: every mixer channel is busy; \"" + clip.name + "\" and later sounds may be dropped");
      channelsFullLogged_ = true;
    }
    return 0;
  }
  // A sound started during the global pause waits with the others (at most one device buffer of it
  // may already have been mixed).
  if (paused_) Mix_Pause(voice.channel);
  const int id = nextVoice_++;
  mixerVoices_.emplace(id, std::move(voice));
  return id;
}

bool SdlAudioDevice::SoundsOnMixer(const MixerVoice& voice) const {
  // The channel of a voice that has just ended may already carry a newer voice (the mixer frees it the
  // moment the sound ends, even between ForgetFinished and the next start); the chunk tells them apart.
  return Mix_Playing(voice.channel) != 0 && Mix_GetChunk(voice.channel) == voice.chunk.get();
}

void SdlAudioDevice::ForgetFinished() {
  std::erase_if(mixerVoices_, [this](const auto& entry) { return !SoundsOnMixer(entry.second); });
  std::erase_if(streamVoices_, [this](const auto& entry) {
    if (streams_->IsPlaying(entry.second)) return false;
    streams_->Stop(entry.second);
    return true;
  });
}

void SdlAudioDevice::SetVolume(int voice, float volume) {
  if (!open_) return silent_.SetVolume(voice, volume);
  if (auto stream = streamVoices_.find(voice); stream != streamVoices_.end()) {
    return streams_->SetVolume(stream->second, MixerVolume(volume));
  }
  auto it = mixerVoices_.find(voice);
  if (it != mixerVoices_.end()) Mix_VolumeChunk(it->second.chunk.get(), MixerVolume(volume));
}

void SdlAudioDevice::Stop(int voice) {
  if (!open_) return silent_.Stop(voice);
  if (auto stream = streamVoices_.find(voice); stream != streamVoices_.end()) {
    streams_->Stop(stream->second);
    streamVoices_.erase(stream);
    return;
  }
  auto it = mixerVoices_.find(voice);
  if (it != mixerVoices_.end()) {
    if (SoundsOnMixer(it->second)) Mix_HaltChannel(it->second.channel);
    mixerVoices_.erase(it);
  }
}

bool SdlAudioDevice::IsPlaying(int voice) const {
  if (!open_) return silent_.IsPlaying(voice);
  if (auto stream = streamVoices_.find(voice); stream != streamVoices_.end()) {
    return streams_->IsPlaying(stream->second);
  }
  auto it = mixerVoices_.find(voice);
  return it != mixerVoices_.end() && SoundsOnMixer(it->second);
}

void SdlAudioDevice::SetPaused(bool paused) {
  if (paused == paused_) return;
  if (open_) {
    if (paused) {
      Mix_Pause(-1);
    } else {
      Mix_Resume(-1);
    }
    streams_->SetPaused(paused);
  }
  silent_.SetPaused(paused);
  paused_ = paused;
}

}  // namespace engine
