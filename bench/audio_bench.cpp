// What a streamed tune costs the audio thread: one device buffer (SdlAudioDevice::kBufferFrames) of each
// background tune, read from a looping stream as the sound card asks for it (target: far below the
// buffer's own 11.6 ms). For comparison, the whole render each tune cost at start before tunes were
// streamed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Synth.h"
#include "engine/audio/TuneLoader.h"
#include "engine/audio/TuneStream.h"

namespace {

// The window device's buffer, SdlAudioDevice::kBufferFrames.
constexpr size_t kDeviceBufferFrames = 512;
const char* const kTunes[] = {"bgm_morning", "bgm_study", "bgm_evening", "bgm_breaktime"};

std::shared_ptr<const engine::Tune> LoadTune(const std::string& name) {
  const std::filesystem::path file =
      std::filesystem::path(CHALKBLOOM_SOURCE_DIR) / "assets" / "audio" / (name + ".json");
  engine::Loaded<engine::Tune> tune = engine::LoadTuneFile(file);
  if (!tune.Ok()) return nullptr;
  return std::make_shared<const engine::Tune>(std::move(tune.value));
}

void BM_StreamedTuneBuffer(benchmark::State& state) {
  const std::shared_ptr<const engine::Tune> tune = LoadTune(kTunes[state.range(0)]);
  if (!tune) return state.SkipWithError("the tune does not load");
  state.SetLabel(kTunes[state.range(0)]);
  std::unique_ptr<engine::TuneStream> stream = engine::Synth().Open(tune, true);
  std::vector<int16_t> buffer(kDeviceBufferFrames);
  for (auto _ : state) {
    stream->Read(buffer);
    benchmark::DoNotOptimize(buffer.data());
  }
}
BENCHMARK(BM_StreamedTuneBuffer)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_WholeTuneRender(benchmark::State& state) {
  const std::shared_ptr<const engine::Tune> tune = LoadTune(kTunes[state.range(0)]);
  if (!tune) return state.SkipWithError("the tune does not load");
  state.SetLabel(kTunes[state.range(0)]);
  for (auto _ : state) benchmark::DoNotOptimize(engine::Synth().Render(*tune).samples.data());
}
BENCHMARK(BM_WholeTuneRender)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
