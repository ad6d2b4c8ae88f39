// The sound of a loaded tune, made only when a device that is heard asks for it: the tune's length is
// known at once, a short sound is rendered whole on its first use and kept, and a long tune is streamed
// while it plays. A headless run, or a window without a sound card, therefore never synthesises a
// sample. Shared by the tune's clip and every voice playing it; it changes nothing after it is made but
// its kept samples, which only the main thread asks for.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/Synth.h"
#include "engine/platform/AudioClip.h"

namespace engine {

class TuneSource final : public ISampleSource {
 public:
  TuneSource(Tune tune, const Synth& synth);

  size_t FrameCount() const override { return frames_; }
  const std::vector<int16_t>& Samples() const override;
  std::unique_ptr<ISampleStream> Open(int sampleRate, bool loop) const override;

 private:
  std::shared_ptr<const Tune> tune_;
  Synth synth_;
  size_t frames_;
  mutable std::once_flag rendered_;
  mutable std::vector<int16_t> samples_;
};

// A mono clip of the tune at the synth's rate whose sound TuneSource makes on demand.
AudioClip MakeTuneClip(Tune tune, const Synth& synth = Synth());

}  // namespace engine
