// The first school year from a new game to the weekend after its second exam, played headless through
// the real screens by the steady player the test suite uses (tests/fixtures/SchoolYearBot.h): about
// sixty class days, sixteen staff meetings and weekends, two exams (target 2 s or less).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/App.h"
#include "engine/core/Log.h"
#include "game/core/DataManager.h"
#include "tests/fixtures/HeadlessLaunch.h"
#include "tests/fixtures/SchoolYearBot.h"
#include "tests/fixtures/TestFolder.h"

namespace {

void BM_FirstYearHeadless(benchmark::State& state) {
  engine::SetLogSink([](engine::LogLevel, std::string_view) {});
  for (auto _ : state) {
    state.PauseTiming();
    const std::filesystem::path dir = chalkbloom::testing::MakeTestFolder("chalkbloom-first-year-bench");
    {
      chalkbloom::Config config;
      config.savePassword = "first-year-bench";
      chalkbloom::testing::HeadlessLaunch launch(dir / "data", config, [](chalkbloom::Session& session) {
        chalkbloom::DefaultGameHooks().registerScreens(session.Engine());
      });
      launch.Run("set pref string Player \"하늘\"\nload 1TimeTable\n");
      chalkbloom::testing::SchoolYearBot bot(launch);
      state.ResumeTiming();
      const bool reached = bot.PlayUntil([](const game::DataManager& store) {
        return store.Dayinfo[game::day::kQuarter] == 2 && store.Dayinfo[game::day::kDay] == 5;
      });
      state.PauseTiming();
      if (!reached) state.SkipWithError("the year did not reach the weekend after its second exam");
    }
    std::filesystem::remove_all(dir);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstYearHeadless)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
