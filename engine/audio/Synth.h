// Tune data and the synth that renders it. The game carries no recorded audio: every sound effect and
// background tune is authored as notes (see docs/tune-format.md), loaded by TuneLoader and rendered
// once into an AudioClip when the audio system loads it. A Synth holds only its output rate, so any
// owner may make one where it needs it.
#pragma once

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

  // Renders the tune into a mono clip exactly as long as its beats at its tempo. Every note's release
  // ends within the note, so a rest is silent and a looping tune repeats without a seam.
  AudioClip Render(const Tune& tune) const;

  // The limiter curve applied to the mix, in full-scale units; never leaves [-1, 1].
  static double SoftLimit(double x);

 private:
  int sampleRate_;
};

}  // namespace engine
