#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr double kTwoPi = 6.283185307179586;

double Fraction(double x) { return x - std::floor(x); }

// The polynomial band-limited step: subtracted around each jump of a square or saw, it removes most of
// the aliasing that makes naive digital waves sound harsh. `t` is the phase, `dt` the phase step.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// A small fixed-seed generator for noise voices. The game's Random is not used on purpose: rendering a
// clip must not consume the draws a scripted run depends on, and the same data must always render the
// same samples.
class NoiseSource {
 public:
  explicit NoiseSource(uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}

  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / std::numeric_limits<uint32_t>::max() * 2.0 - 1.0;
  }

 private:
  uint32_t state_;
};

// One pitch of one note: the oscillator state that must carry from sample to sample.
class Oscillator {
 public:
  Oscillator(const Voice& voice, uint32_t noiseSeed) : voice_(voice), noise_(noiseSeed) {}

  // The next sample at frequency `hz`, roughly within [-1, 1].
  double Next(double hz, int sampleRate) {
    const double dt = hz / sampleRate;
    double value = 0.0;
    switch (voice_.waveform) {
      case Waveform::Sine:
        value = std::sin(kTwoPi * phase_);
        break;
      case Waveform::Square: {
        const double duty = voice_.duty;
        value = phase_ < duty ? 1.0 : -1.0;
        value += PolyBlep(phase_, dt) - PolyBlep(Fraction(phase_ + 1.0 - duty), dt);
        // An uneven duty cycle carries a constant offset; removing it keeps the wave centred so the
        // envelope does not thump when a note starts.
        value -= 2.0 * duty - 1.0;
        break;
      }
      case Waveform::Triangle:
        // Shifted by a quarter cycle so the wave starts at zero and rising, like the sine.
        value = 4.0 * std::abs(Fraction(phase_ + 0.75) - 0.5) - 1.0;
        break;
      case Waveform::Saw: {
        const double t = Fraction(phase_ + 0.5);
        value = 2.0 * t - 1.0 - PolyBlep(t, dt);
        break;
      }
      case Waveform::Noise: {
        // White noise through a one-pole low-pass at the note's frequency: low notes rumble, high
        // notes hiss. The gain restores the loudness the filter takes away so volume means the same
        // at every pitch.
        const double a = 1.0 - std::exp(-kTwoPi * hz / sampleRate);
        filtered_ += a * (noise_.Next() - filtered_);
        value = filtered_ * std::sqrt((2.0 - a) / a);
        break;
      }
    }
    phase_ = Fraction(phase_ + dt);
    return value;
  }

 private:
  const Voice& voice_;
  NoiseSource noise_;
  double phase_ = 0.0;
  double filtered_ = 0.0;
};

// The ADSR gain of one note, laid out in samples. The release sits at the end of the note itself, and
// every ramp lasts at least the minimum so the gain never jumps.
class NoteEnvelope {
 public:
  NoteEnvelope(const Envelope& envelope, long frames, int sampleRate) : sustain_(envelope.sustain) {
    const double minRamp = Synth::kMinRampSeconds * sampleRate;
    const double noteFrames = static_cast<double>(frames);
    release_ = std::min(std::max(envelope.release * sampleRate, minRamp), noteFrames / 2.0);
    gate_ = noteFrames - release_;
    attack_ = std::min(std::max(envelope.attack * sampleRate, minRamp), gate_);
    decay_ = envelope.decay * sampleRate;
    if (sustain_ < 1.0) decay_ = std::max(decay_, minRamp);
    releaseFrom_ = Held(gate_);
  }

  double At(long frame) const {
    const double i = static_cast<double>(frame);
    if (i < gate_) return Held(i);
    // Counting the current sample as done makes the last sample of the note exactly silent.
    const double done = (i - gate_ + 1.0) / release_;
    return releaseFrom_ * std::max(0.0, 1.0 - done);
  }

 private:
  // The gain while the note is held: attack, decay, then sustain.
  double Held(double i) const {
    if (i < attack_) return i / attack_;
    if (i < attack_ + decay_) return 1.0 - (1.0 - sustain_) * (i - attack_) / decay_;
    return sustain_;
  }

  double sustain_;
  double attack_ = 0.0;
  double decay_ = 0.0;
  double release_ = 0.0;
  double gate_ = 0.0;
  double releaseFrom_ = 0.0;
};

void RenderNote(const Voice& voice, const NoteEvent& note, long start, long frames, int sampleRate, uint32_t seed,
                std::vector<double>& mix) {
  const NoteEnvelope envelope(voice.envelope, frames, sampleRate);
  // Notes of a chord share the voice's volume so a chord sounds about as loud as a single note.
  const double gain = voice.volume / std::sqrt(static_cast<double>(note.pitches.size()));
  const double shift = std::exp2(voice.octave);
  // Pitches above this would fold back as aliasing, so they are held just under it.
  const double highest = 0.45 * sampleRate;
  for (const Pitch& pitch : note.pitches) {
    // Tunes built in code are not checked by the loader; a pitch without a frequency has nothing to play.
    if (!(pitch.startHz > 0.0 && pitch.endHz > 0.0)) continue;
    Oscillator oscillator(voice, seed++);
    const double from = pitch.startHz * shift;
    const double ratio = pitch.endHz / pitch.startHz;
    for (long i = 0; i < frames; ++i) {
      // Glides move evenly in pitch (exponentially in frequency), the way the ear hears a sweep.
      const double hz = std::min(from * std::pow(ratio, static_cast<double>(i) / frames), highest);
      mix[start + i] += gain * envelope.At(i) * oscillator.Next(hz, sampleRate);
    }
  }
}

}  // namespace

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

AudioClip Synth::Render(const Tune& tune) const {
  AudioClip clip;
  clip.name = tune.name;
  clip.sampleRate = sampleRate_;
  clip.channels = 1;
  clip.loop = tune.loop;
  if (tune.tempo <= 0.0 || sampleRate_ <= 0) return clip;

  const double framesPerBeat = 60.0 / tune.tempo * sampleRate_;
  // Tunes built in code may carry negative beats that the loader would have refused.
  const long totalFrames = std::max(0L, std::lround(tune.TotalBeats() * framesPerBeat));
  std::vector<double> mix(static_cast<size_t>(totalFrames), 0.0);

  uint32_t seed = 1;
  for (const Voice& voice : tune.voices) {
    double beat = 0.0;
    for (const NoteEvent& note : voice.notes) {
      // Note edges are rounded from the running beat count, not summed note by note, so long tunes
      // never drift off the beat grid.
      const long start = std::lround(beat * framesPerBeat);
      beat += note.beats;
      const long end = std::min(std::lround(beat * framesPerBeat), totalFrames);
      if (!note.pitches.empty() && end > start) RenderNote(voice, note, start, end - start, sampleRate_, seed, mix);
      seed += static_cast<uint32_t>(note.pitches.size());
    }
  }

  clip.samples.reserve(mix.size());
  const double gain = tune.volume * kHeadroom;
  for (double value : mix) {
    const double limited = SoftLimit(value * gain) * std::numeric_limits<int16_t>::max();
    // The limiter keeps values inside the range already; the clamp makes sure rounding cannot wrap.
    const long rounded = std::clamp(std::lround(limited), -32767L, 32767L);
    clip.samples.push_back(static_cast<int16_t>(rounded));
  }
  return clip;
}

}  // namespace engine
