// Tune data and the synth that renders it. The game carries no recorded audio: every sound effect and
// background tune is authored as notes (see docs/tune-format.md) and loaded by TuneLoader; the sound is
// made only when a device that is heard plays it: a short sound rendered whole once, a long tune
// streamed while it plays (TuneStream). A Synth holds only its output rate, so any owner may make one
// where it needs it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/AudioClip.h"

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// Attack, decay and release in seconds; sustain is a level from 0 to 1 of the note's peak.
struct Envelope {
  double attack = 0.005;
  double decay = 0.0;
  double sustain = 1.0;
  double release = 0.02;
};

// One sounding pitch of a note. A glide sweeps from start to end over the note's length.
struct Pitch {
  double startHz = 0.0;
  double endHz = 0.0;
};

// A note, a chord (several pitches) or a rest (no pitches), lasting `beats`.
struct NoteEvent {
  std::vector<Pitch> pitches;
  double beats = 0.0;
};

struct Voice {
  Waveform waveform = Waveform::Sine;
  // The share of a square wave's cycle spent high; ignored by the other waveforms.
  double duty = 0.5;
  double volume = 1.0;
  Envelope envelope;
  // Whole octaves added to every pitch of the voice, so a part can be written in a comfortable range.
  int octave = 0;
  std::vector<NoteEvent> notes;
};

struct Tune {
  std::string name;
  double tempo = 120.0;  // beats per minute
  bool loop = false;
  double volume = 1.0;
  std::vector<Voice> voices;

  // The length of the longest voice.
  double TotalBeats() const;
  double LengthSeconds() const;
};

class TuneStream;

class Synth {
 public:
  // Each note's envelope ramps in and out over at least this long, so no note starts or stops with a
  // click even when its authored attack or release is zero.
  static constexpr double kMinRampSeconds = 0.002;
  // The mix is scaled by this before the limiter, so a few full-volume voices still fit in 16 bits.
  static constexpr double kHeadroom = 0.5;
  // Below this level the limiter passes the mix unchanged; above it, peaks bend smoothly toward full
  // scale instead of clipping hard.
  static constexpr double kLimiterKnee = 0.75;

  explicit Synth(int sampleRate = AudioClip::kDefaultSampleRate) : sampleRate_(sampleRate) {}

  int SampleRate() const { return sampleRate_; }
  // Frames of one beat at the tune's tempo; 0 when the tempo or the rate is not positive.
  double FramesPerBeat(const Tune& tune) const;
  // The tune's length in frames: exactly its beats at its tempo.
  size_t FrameCount(const Tune& tune) const;

  // Renders the whole tune into a mono clip of FrameCount frames. Every note's release ends within the
  // note, so a rest is silent and a looping tune repeats without a seam.
  AudioClip Render(const Tune& tune) const;
  // A stream that renders the tune block by block while it plays, sample for sample what Render makes.
  std::unique_ptr<TuneStream> Open(std::shared_ptr<const Tune> tune, bool loop) const;

  // The limiter curve applied to the mix, in full-scale units; never leaves [-1, 1].
  static double SoftLimit(double x);

 private:
  int sampleRate_;
};

}  // namespace engine
