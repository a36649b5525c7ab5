// A whole authored level played headless by the autoplay bot, from the loading screen to
// the level-complete card: the game's own scenes, stations, hazards, slicer cuts, physics
// and tweens at 60 frames a second. Reported as simulated seconds per real second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "backends/headless/AutoplayBot.h"
#include "backends/headless/HeadlessRunner.h"
#include "flow/GameBoot.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/files/DataDirectory.h"

namespace {

// A data directory whose save file starts the game at `level`.
std::filesystem::path FreshDataDirectory(int level) {
  std::string pattern = (std::filesystem::temp_directory_path() / "candles-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  const std::filesystem::path dir = pattern;
  std::filesystem::create_directories(dir / "Saves");
  std::ofstream(dir / "Saves" / "app_data.dat")
      << "{\"levelNumber\":" << level << ",\"lastPlayedUniqueLevel\":" << level << "}";
  return dir;
}

void BM_WholeLevelByTheBot(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  engine::Log::SetMinimumLevel(engine::LogLevel::Error);
  const std::filesystem::path previous = engine::DataDirectory::Path();
  double simulated = 0;
  int completed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::filesystem::path data = FreshDataDirectory(level);
    BootOptions options;
    options.dataDir = data;
    GameBoot game;
    std::string error;
    if (!game.Load(options, &error)) {
      state.SkipWithError(error.c_str());
      break;
    }
    state.ResumeTiming();
    {
      engine::World world;
      game.Start();
      HeadlessRunConfig run;
      run.until = "card";
      run.input = std::make_unique<AutoplayBot>();
      const HeadlessRunResult result = HeadlessRunner::Run(std::move(run));
      simulated += world.clock().unscaledTime;
      completed += result.reachedStop;
    }
    state.PauseTiming();
    std::filesystem::remove_all(data);
    state.ResumeTiming();
  }
  engine::DataDirectory::Set(previous);
  state.counters["simulated_s_per_real_s"] =
      benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  state.counters["reached_card"] = completed;
}

// Level 20 is the longest (600 units, every station and hazard); level 2 a short one.
BENCHMARK(BM_WholeLevelByTheBot)->Arg(20)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
