// A voice's stream over samples that are already made (a short sound converted to the sound card's
// format): read from the first frame to the last, then silence, or round again when looping. It holds
// the samples itself, so the voice keeps them for as long as a device reads it. Read never allocates,
// locks or throws (see ISampleStream).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/platform/AudioClip.h"

namespace engine {

class SampleBufferStream final : public ISampleStream {
 public:
  // `samples` are interleaved frames of `channels`.
  SampleBufferStream(std::vector<int16_t> samples, int channels, bool loop);

  size_t Read(std::span<int16_t> out) override;

 private:
  std::vector<int16_t> samples_;
  size_t channels_;
  bool loop_;
  size_t position_ = 0;  // the next sample to read
};

}  // namespace engine
