#include "engine/backends/sdl2/AudioConvert.h"

#include <SDL.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/AudioClip.h"

namespace engine {
namespace {

// More silence than the resampler ever holds back (see ConvertForDevice).
constexpr size_t kResamplerTailFrames = 4096;

struct StreamDeleter {
  void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};

}  // namespace

std::vector<int16_t> ConvertForDevice(const AudioClip& clip, int rate, int channels) {
  std::vector<int16_t> out;
  if (clip.channels < 1 || clip.channels > 2 || clip.sampleRate <= 0 || rate <= 0 || channels < 1) {
    LogWarning("audio: clip \"" + clip.name + "\" has an unusable format (" + std::to_string(clip.channels) +
               " channels at " + std::to_string(clip.sampleRate) + " Hz)");
    return out;
  }
  // A clip made on demand is made here, on its first use.
  const std::vector<int16_t>& samples = clip.Samples();
  const size_t frames = samples.size() / static_cast<size_t>(clip.channels);
  if (frames == 0) return out;
  if (clip.sampleRate == rate && clip.channels == channels) {
    out.assign(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(frames * channels));
    return out;
  }

  std::unique_ptr<SDL_AudioStream, StreamDeleter> stream(
      SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(clip.channels), clip.sampleRate, AUDIO_S16SYS,
                         static_cast<Uint8>(channels), rate));
  // SDL's resampler holds back the last few hundred frames even when flushed, so silence is fed after
  // the clip and the result is cut back to the clip's own length.
  const std::vector<int16_t> tail(kResamplerTailFrames * static_cast<size_t>(clip.channels), 0);
  const int clipBytes = static_cast<int>(frames * static_cast<size_t>(clip.channels) * sizeof(int16_t));
  if (!stream || SDL_AudioStreamPut(stream.get(), samples.data(), clipBytes) != 0 ||
      SDL_AudioStreamPut(stream.get(), tail.data(), static_cast<int>(tail.size() * sizeof(int16_t))) != 0 ||
      SDL_AudioStreamFlush(stream.get()) != 0) {
    LogWarning("audio: cannot convert clip \"" + clip.name + "\": " + SDL_GetError());
    return out;
  }
  const auto wantedFrames = static_cast<size_t>(
      std::llround(static_cast<double>(frames) * rate / static_cast<double>(clip.sampleRate)));
  out.resize(wantedFrames * static_cast<size_t>(channels));
  const int got =
      SDL_AudioStreamGet(stream.get(), out.data(), static_cast<int>(out.size() * sizeof(int16_t)));
  // Whole device frames only: the mixer refuses a chunk that ends in the middle of a frame.
  const size_t gotFrames =
      got > 0 ? static_cast<size_t>(got) / (sizeof(int16_t) * static_cast<size_t>(channels)) : 0;
  out.resize(gotFrames * static_cast<size_t>(channels));
  return out;
}

}  // namespace engine
