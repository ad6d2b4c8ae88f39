// Converts a clip's samples to the sound card's format: resampled to the device rate and spread over
// (or mixed down to) the device channels, still interleaved signed 16-bit. SdlAudioDevice converts
// each clip as it starts playing; no SDL types appear here, so the conversion is tested directly.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct AudioClip;

// The clip's sound at `rate` Hz over `channels` channels; empty (and logged) when the clip's own
// format is unusable (no channels, more than two, no rate) or SDL cannot convert it.
std::vector<int16_t> ConvertForDevice(const AudioClip& clip, int rate, int channels);

}  // namespace engine
