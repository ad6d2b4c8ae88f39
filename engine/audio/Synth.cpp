#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/TuneStream.h"

namespace engine {

double Tune::TotalBeats() const {
  double longest = 0.0;
  for (const Voice& voice : voices) {
    double beats = 0.0;
    for (const NoteEvent& note : voice.notes) beats += note.beats;
    longest = std::max(longest, beats);
  }
  return longest;
}

double Tune::LengthSeconds() const { return tempo > 0.0 ? TotalBeats() * 60.0 / tempo : 0.0; }

double Synth::SoftLimit(double x) {
  const double magnitude = std::abs(x);
  if (magnitude <= kLimiterKnee) return x;
  // Above the knee a tanh curve takes over with the same slope, so the bend is inaudible at first and
  // approaches full scale without passing it.
  const double room = 1.0 - kLimiterKnee;
  const double bent = kLimiterKnee + room * std::tanh((magnitude - kLimiterKnee) / room);
  return std::copysign(bent, x);
}

double Synth::FramesPerBeat(const Tune& tune) const {
  if (tune.tempo <= 0.0 || sampleRate_ <= 0) return 0.0;
  return 60.0 / tune.tempo * sampleRate_;
}

size_t Synth::FrameCount(const Tune& tune) const {
  // Tunes built in code may carry negative beats that the loader would have refused.
  return static_cast<size_t>(std::max(0L, std::lround(tune.TotalBeats() * FramesPerBeat(tune))));
}

AudioClip Synth::Render(const Tune& tune) const {
  AudioClip clip;
  clip.name = tune.name;
  clip.sampleRate = sampleRate_;
  clip.channels = 1;
  clip.loop = tune.loop;
  clip.samples.resize(FrameCount(tune));
  Open(std::make_shared<const Tune>(tune), false)->Read(clip.samples);
  return clip;
}

std::unique_ptr<TuneStream> Synth::Open(std::shared_ptr<const Tune> tune, bool loop) const {
  return std::make_unique<TuneStream>(std::move(tune), sampleRate_, loop);
}

}  // namespace engine
