// Frame-loop benchmarks on the headless backend:
// - one frame of a busy screen: a few hundred widgets, a hundred texts changing every frame (target
//   50 µs or less);
// - `wait 3600` while only timed sequences are pending (target 10 ms or less of real time).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/backends/headless/HeadlessRunner.h"
#include "engine/core/Format.h"
#include "engine/core/YieldInstructionCache.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"

namespace {

using engine::RectTransform;

// Rewrites every value text each frame, as a class hour's inspectors do while values move.
class Ticker : public engine::BehaviourOf<Ticker> {
 public:
  std::vector<engine::Text*> texts;
  void Awake() override { SetUpdateEnabled(true); }
  void Update() override {
    ++frame_;
    for (size_t i = 0; i < texts.size(); ++i) {
      texts[i]->SetText(engine::Format("<color=blue>{0}</color> 국어 {1}", static_cast<int>(i), frame_));
    }
  }

 private:
  int frame_ = 0;
};

void BM_BusyWidgetTreeFrame(benchmark::State& state) {
  engine::HeadlessPlatform platform;
  engine::Engine engine(platform);
  engine::UiSystem ui(engine);
  engine::HeadlessRunner runner(engine, platform);
  engine::Node& root = engine.SceneRoot();
  auto& ticker = root.AddComponent<Ticker>();
  int nodes = 0;
  for (int row = 0; row < 100; ++row) {
    engine::Node& line =
        engine::MakePanel(root, "Line:" + std::to_string(row), RectTransform::At(0, row * 12.0f, 720, 12),
                          engine::Color{240, 240, 240});
    engine::Node& label =
        engine::MakeLabel(line, "Value", RectTransform::At(10, 0, 400, 12), "", 10, engine::Color::kBlack);
    engine::MakeButton(line, "SideMenuOnClick:" + std::to_string(row), RectTransform::At(600, 0, 100, 12),
                       "열기", [] {});
    ticker.texts.push_back(label.GetComponent<engine::Text>());
    nodes += 4;  // line, label, button and the button's label
  }
  runner.Frames(2);
  for (auto _ : state) runner.Frame();
  state.counters["nodes"] = nodes;
}
BENCHMARK(BM_BusyWidgetTreeFrame)->Unit(benchmark::kMicrosecond);

class Waiter : public engine::BehaviourOf<Waiter> {};

engine::Sequence Pulse(float period) {
  for (;;) co_await engine::Wait(period);
}

void BM_WaitAnHourWithTimedSequences(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    engine::HeadlessPlatform platform;
    engine::Engine engine(platform);
    engine::HeadlessRunner runner(engine, platform);
    auto& owner = engine.SceneRoot().AddChild("owner").AddComponent<Waiter>();
    // A few sequences polling flags at fixed intervals, as the screens' long phases do.
    for (float period : {0.5f, 1.0f, 2.5f, 30.0f}) owner.StartSequence(Pulse(period));
    state.ResumeTiming();
    runner.Advance(3600);
    benchmark::DoNotOptimize(engine.Clock().Time());
  }
}
BENCHMARK(BM_WaitAnHourWithTimedSequences)->Unit(benchmark::kMillisecond);

}  // namespace
