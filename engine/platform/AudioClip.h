// A block of decoded sound ready for playback: interleaved 16-bit samples with their rate and channel
// count. The synth produces clips from tune data at load; the audio system owns the loaded clips and
// plays them through audio sources.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  static constexpr int kDefaultSampleRate = 44100;

  std::string name;
  int sampleRate = kDefaultSampleRate;
  // 1 (mono) or 2 (stereo); stereo samples are interleaved left, right.
  int channels = 1;
  std::vector<int16_t> samples;
  // A hint from the authored data that the clip is meant to repeat (background tunes).
  bool loop = false;

  // Frames are samples per channel: one frame is one instant of sound.
  size_t FrameCount() const;
  // The playing time in seconds.
  double Length() const;
};

}  // namespace engine
