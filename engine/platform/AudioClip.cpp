/*
 * Answers from a clip's source when one is set, otherwise from `samples`.
 */
#include "engine/platform/AudioClip.h"

namespace engine {

size_t AudioClip::FrameCount() const {
  if (source) return source->FrameCount();
  return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0;
}

double AudioClip::Length() const {
  if (sampleRate <= 0) return 0.0;
  // The cast keeps the fraction: 22050 frames at 44100 give 0.5, not 0.
  return static_cast<double>(FrameCount()) / sampleRate;
}

const std::vector<int16_t>& AudioClip::Samples() const { return source ? source->Samples() : samples; }

}  // namespace engine
