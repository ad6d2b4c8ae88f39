// Renders a tune in order, block by block, so a background tune is made while it plays instead of all
// at once when it starts: only the notes sounding in the current block are worked on, and nothing of the
// tune is held but their oscillators. Synth::Render reads one stream to its end, so both give the same
// samples. Made by Synth::Open on the main thread (which allocates everything a read needs); after that
// Read never allocates, locks or throws, so a sound device may call it on its audio thread. One thread at
// a time reads a stream; whoever made it owns it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/Synth.h"
#include "engine/platform/AudioClip.h"

namespace engine {

class TuneStream final : public ISampleStream {
 public:
  // Samples are mixed in blocks of at most this many frames.
  static constexpr size_t kBlockFrames = 1024;

  TuneStream(std::shared_ptr<const Tune> tune, int sampleRate, bool loop);
  TuneStream(const TuneStream&) = delete;
  TuneStream& operator=(const TuneStream&) = delete;
  ~TuneStream() override;

  // Mono frames; see ISampleStream. A looping tune of no length plays silence for ever, as a looping
  // voice of an empty clip does on the silent device.
  size_t Read(std::span<int16_t> out) override;

  size_t FrameCount() const { return totalFrames_; }

 private:
  struct VoiceState;

  // Adds every voice's notes over the frames [from, from + count) to the mix.
  void MixBlock(size_t from, size_t count);
  // Back to the tune's first frame, for the next round of a loop.
  void Restart();

  std::shared_ptr<const Tune> tune_;
  int sampleRate_;
  bool loop_;
  size_t totalFrames_ = 0;
  double gain_ = 0.0;
  size_t position_ = 0;
  std::vector<VoiceState> voices_;
  std::vector<double> mix_;
};

}  // namespace engine
