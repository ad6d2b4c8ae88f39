#include "engine/platform/SampleBufferStream.h"

#include <algorithm>

namespace engine {

SampleBufferStream::SampleBufferStream(std::vector<int16_t> samples, int channels, bool loop)
    : samples_(std::move(samples)), channels_(static_cast<size_t>(std::max(channels, 1))), loop_(loop) {
  // Whole frames only, so a loop never starts in the middle of one.
  samples_.resize(samples_.size() / channels_ * channels_);
}

size_t SampleBufferStream::Read(std::span<int16_t> out) {
  const size_t wanted = out.size() / channels_ * channels_;
  size_t written = 0;
  while (written < wanted && position_ < samples_.size()) {
    const size_t count = std::min(wanted - written, samples_.size() - position_);
    std::copy_n(samples_.begin() + static_cast<std::ptrdiff_t>(position_), count,
                out.begin() + static_cast<std::ptrdiff_t>(written));
    written += count;
    position_ += count;
    if (position_ == samples_.size() && loop_) position_ = 0;
  }
  std::fill(out.begin() + static_cast<std::ptrdiff_t>(written), out.end(), int16_t{0});
  // A looping stream of no samples plays silence for ever, as a looping tune of no length does.
  return loop_ ? out.size() / channels_ : written / channels_;
}

}  // namespace engine
