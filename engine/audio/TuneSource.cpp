/*
 * Offers one tune in two ways: rendered whole and cached at the synth's rate, or as a fresh stream
 * at the caller's rate, both reading the same shared tune.
 */
#include "engine/audio/TuneSource.h"

#include <utility>

#include "engine/audio/TuneStream.h"

namespace engine {

TuneSource::TuneSource(Tune tune, const Synth& synth)
    : tune_(std::make_shared<const Tune>(std::move(tune))),
      synth_(synth),
      frames_(synth_.FrameCount(*tune_)) {}

const std::vector<int16_t>& TuneSource::Samples() const {
  std::call_once(rendered_, [this] { samples_ = synth_.Render(*tune_).samples; });
  return samples_;
}

std::unique_ptr<ISampleStream> TuneSource::Open(int sampleRate, bool loop) const {
  return Synth(sampleRate).Open(tune_, loop);
}

AudioClip MakeTuneClip(Tune tune, const Synth& synth) {
  AudioClip clip;
  clip.name = tune.name;
  clip.sampleRate = synth.SampleRate();
  clip.channels = 1;
  clip.loop = tune.loop;
  // The tune is moved last, after its name and loop flag have been read.
  clip.source = std::make_shared<const TuneSource>(std::move(tune), synth);
  return clip;
}

}  // namespace engine
