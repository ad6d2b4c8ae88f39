#include "engine/audio/TuneStream.h"

#include <algorithm>
#include <cmath>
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

// One pitch of one note: the oscillator state that must carry from sample to sample, and from one block
// to the next.
class Oscillator {
 public:
  Oscillator(Waveform waveform, double duty, uint32_t noiseSeed)
      : waveform_(waveform), duty_(duty), noise_(noiseSeed) {}

  // The next sample at frequency `hz`, roughly within [-1, 1].
  double Next(double hz, int sampleRate) {
    const double dt = hz / sampleRate;
    double value = 0.0;
    switch (waveform_) {
      case Waveform::Sine:
        value = std::sin(kTwoPi * phase_);
        break;
      case Waveform::Square: {
        value = phase_ < duty_ ? 1.0 : -1.0;
        value += PolyBlep(phase_, dt) - PolyBlep(Fraction(phase_ + 1.0 - duty_), dt);
        // An uneven duty cycle carries a constant offset; removing it keeps the wave centred so the
        // envelope does not thump when a note starts.
        value -= 2.0 * duty_ - 1.0;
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
  Waveform waveform_;
  double duty_;
  NoiseSource noise_;
  double phase_ = 0.0;
  double filtered_ = 0.0;
};

// The ADSR gain of one note, laid out in samples. The release sits at the end of the note itself, and
// every ramp lasts at least the minimum so the gain never jumps.
class NoteEnvelope {
 public:
  NoteEnvelope() = default;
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

  double sustain_ = 1.0;
  double attack_ = 0.0;
  double decay_ = 0.0;
  double release_ = 0.0;
  double gate_ = 0.0;
  double releaseFrom_ = 0.0;
};

// Where a sounding note lies in the tune, and the first noise seed of its pitches.
struct NoteSpan {
  long start = 0;
  long end = 0;
  uint32_t seed = 0;
  const NoteEvent* note = nullptr;
};

// One pitch of the note a voice is sounding.
struct SoundingPitch {
  Oscillator oscillator;
  double from = 0.0;
  double ratio = 1.0;
  // The frequency of a pitch without a glide, which then needs no power per sample.
  double steadyHz = 0.0;
  bool glides = false;
};

}  // namespace

// A voice's notes laid out in frames, and the note it is sounding now.
struct TuneStream::VoiceState {
  const Voice* voice = nullptr;
  std::vector<NoteSpan> spans;
  // The first span not yet finished.
  size_t next = 0;
  // Whether `pitches` and `envelope` belong to spans[next] yet.
  bool sounding = false;
  NoteEnvelope envelope;
  double gain = 0.0;
  // Sized at the start for the voice's largest chord, so starting a note never allocates.
  std::vector<SoundingPitch> pitches;

  void Begin(const NoteSpan& span, int sampleRate);
  void Mix(size_t from, size_t count, int sampleRate, double* mix);
};

void TuneStream::VoiceState::Begin(const NoteSpan& span, int sampleRate) {
  const NoteEvent& note = *span.note;
  envelope = NoteEnvelope(voice->envelope, span.end - span.start, sampleRate);
  // Notes of a chord share the voice's volume so a chord sounds about as loud as a single note.
  gain = voice->volume / std::sqrt(static_cast<double>(note.pitches.size()));
  const double shift = std::exp2(voice->octave);
  // Pitches above this would fold back as aliasing, so they are held just under it.
  const double highest = 0.45 * sampleRate;
  pitches.clear();
  uint32_t seed = span.seed;
  for (const Pitch& pitch : note.pitches) {
    // Tunes built in code are not checked by the loader; a pitch without a frequency has nothing to play.
    if (!(pitch.startHz > 0.0 && pitch.endHz > 0.0)) continue;
    SoundingPitch& sounding =
        pitches.emplace_back(SoundingPitch{Oscillator(voice->waveform, voice->duty, seed++)});
    sounding.from = pitch.startHz * shift;
    sounding.ratio = pitch.endHz / pitch.startHz;
    sounding.glides = sounding.ratio != 1.0;
    sounding.steadyHz = std::min(sounding.from, highest);
  }
  sounding = true;
}

void TuneStream::VoiceState::Mix(size_t from, size_t count, int sampleRate, double* mix) {
  const long blockStart = static_cast<long>(from);
  const long blockEnd = blockStart + static_cast<long>(count);
  const double highest = 0.45 * sampleRate;
  long frame = blockStart;
  while (frame < blockEnd && next < spans.size()) {
    const NoteSpan& span = spans[next];
    if (span.start >= blockEnd) break;
    // Reads go forward from the first frame, so a note is always begun at its own first frame.
    if (!sounding) Begin(span, sampleRate);
    const long noteFrames = span.end - span.start;
    const long first = std::max(frame, span.start);
    const long last = std::min(blockEnd, span.end);
    // Pitch by pitch, as the notes of a chord have always been summed, so every sample adds up in the
    // same order and comes out the same.
    for (SoundingPitch& pitch : pitches) {
      for (long i = first; i < last; ++i) {
        const long inNote = i - span.start;
        // Glides move evenly in pitch (exponentially in frequency), the way the ear hears a sweep.
        const double hz =
            pitch.glides
                ? std::min(pitch.from * std::pow(pitch.ratio, static_cast<double>(inNote) / noteFrames),
                           highest)
                : pitch.steadyHz;
        mix[i - blockStart] += gain * envelope.At(inNote) * pitch.oscillator.Next(hz, sampleRate);
      }
    }
    frame = last;
    if (last == span.end) {
      ++next;
      sounding = false;
    }
  }
}

TuneStream::TuneStream(std::shared_ptr<const Tune> tune, int sampleRate, bool loop)
    : tune_(std::move(tune)), sampleRate_(sampleRate), loop_(loop), mix_(kBlockFrames, 0.0) {
  const Synth synth(sampleRate_);
  totalFrames_ = synth.FrameCount(*tune_);
  gain_ = tune_->volume * Synth::kHeadroom;
  const double framesPerBeat = synth.FramesPerBeat(*tune_);
  const long total = static_cast<long>(totalFrames_);
  uint32_t seed = 1;
  voices_.reserve(tune_->voices.size());
  for (const Voice& voice : tune_->voices) {
    VoiceState& state = voices_.emplace_back();
    state.voice = &voice;
    size_t widest = 0;
    double beat = 0.0;
    for (const NoteEvent& note : voice.notes) {
      // Note edges are rounded from the running beat count, not summed note by note, so long tunes
      // never drift off the beat grid.
      const long start = std::lround(beat * framesPerBeat);
      beat += note.beats;
      const long end = std::min(std::lround(beat * framesPerBeat), total);
      if (!note.pitches.empty() && end > start) {
        state.spans.push_back({start, end, seed, &note});
        widest = std::max(widest, note.pitches.size());
      }
      seed += static_cast<uint32_t>(note.pitches.size());
    }
    state.pitches.reserve(widest);
  }
}

TuneStream::~TuneStream() = default;

void TuneStream::Restart() {
  position_ = 0;
  for (VoiceState& voice : voices_) {
    voice.next = 0;
    voice.sounding = false;
  }
}

void TuneStream::MixBlock(size_t from, size_t count) {
  std::fill_n(mix_.begin(), count, 0.0);
  for (VoiceState& voice : voices_) voice.Mix(from, count, sampleRate_, mix_.data());
}

size_t TuneStream::Read(std::span<int16_t> out) {
  size_t written = 0;
  size_t own = 0;
  while (written < out.size()) {
    if (position_ >= totalFrames_) {
      if (!loop_ || totalFrames_ == 0) {
        std::fill(out.begin() + static_cast<std::ptrdiff_t>(written), out.end(), int16_t{0});
        return loop_ ? out.size() : own;
      }
      Restart();
    }
    const size_t count = std::min({kBlockFrames, out.size() - written, totalFrames_ - position_});
    MixBlock(position_, count);
    for (size_t i = 0; i < count; ++i) {
      const double limited = Synth::SoftLimit(mix_[i] * gain_) * std::numeric_limits<int16_t>::max();
      // The limiter keeps values inside the range already; the clamp makes sure rounding cannot wrap.
      const long rounded = std::clamp(std::lround(limited), -32767L, 32767L);
      out[written + i] = static_cast<int16_t>(rounded);
    }
    position_ += count;
    written += count;
    own += count;
  }
  return own;
}

}  // namespace engine
