// A sound ready for playback: interleaved 16-bit samples with their rate and channel count. A clip made
// in code holds its samples; a clip loaded from tune data holds a sample source instead, which makes the
// sound only when a device that is heard asks for it, so a device that plays nothing (headless, or no
// sound card) never pays for synthesis. The audio system owns the loaded clips and plays them through
// audio sources.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// One playing voice's sound, produced in order block by block while it plays. A device reads it on its
// audio thread, so Read must never allocate, lock or throw.
class ISampleStream {
 public:
  virtual ~ISampleStream() = default;
  // Writes the next out.size() / channels frames (interleaved in the clip's channels) and returns how
  // many of them are the clip's own: fewer than asked only when the clip ends, the rest being silence.
  // A looping stream goes on from its first frame and always fills `out`.
  virtual size_t Read(std::span<int16_t> out) = 0;
};

// Where a clip's sound comes from when it is made on demand (the synth, for tunes). Its length is known
// without making any sound.
class ISampleSource {
 public:
  virtual ~ISampleSource() = default;
  virtual size_t FrameCount() const = 0;
  // Every sample of the clip at its own rate, made on the first call and kept: for short sounds, which
  // play often and cost little to hold. Main thread only.
  virtual const std::vector<int16_t>& Samples() const = 0;
  // A fresh stream of the sound from its first frame, made at `sampleRate`: for long tunes, which are
  // never held whole. Called on the main thread; the stream may then be read on another.
  virtual std::unique_ptr<ISampleStream> Open(int sampleRate, bool loop) const = 0;
};

struct AudioClip {
  static constexpr int kDefaultSampleRate = 44100;

  std::string name;
  int sampleRate = kDefaultSampleRate;
  // 1 (mono) or 2 (stereo); stereo samples are interleaved left, right.
  int channels = 1;
  // The sound of a clip made in code; empty when `source` makes it.
  std::vector<int16_t> samples;
  // Set for a clip whose sound is made on demand.
  std::shared_ptr<const ISampleSource> source;
  // A hint from the authored data that the clip is meant to repeat (background tunes).
  bool loop = false;

  // Frames are samples per channel: one frame is one instant of sound.
  size_t FrameCount() const;
  // The playing time in seconds.
  double Length() const;
  // The clip's samples, from `samples` or made by the source on first use.
  const std::vector<int16_t>& Samples() const;
};

}  // namespace engine
