// Feeds the input to the tune loader as a tune file of assets/audio, and plays the start of every tune
// it accepts, so the synth meets whatever values the loader let through.
#include <vector>

#include "engine/audio/TuneLoader.h"
#include "engine/audio/TuneSource.h"
#include "fuzz/FuzzSupport.h"

namespace {

// A tenth of a second: enough to reach every voice's first notes without rendering whole tunes.
constexpr size_t kFramesPlayed = 4410;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Loaded<engine::Tune> tune = engine::ParseTune(fuzz::InputText(data, size), "tune");
  if (!tune.Ok()) return 0;
  const engine::AudioClip clip = engine::MakeTuneClip(std::move(tune.value));
  std::vector<int16_t> frames(kFramesPlayed);
  clip.source->Open(clip.sampleRate, clip.loop)->Read(frames);
  return 0;
}
