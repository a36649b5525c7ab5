// The score wall's cost at a level load: the whole game scene rebuilt (the previous one
// unloaded, the level copied in, the wall's layers made when it wakes), with the full wall
// and with a one-layer wall for comparison; and the wall's generation by itself.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/ControlNames.h"
#include "core/GameSettings.h"
#include "core/widgets/FeedbackManager.h"
#include "flow/GameBoot.h"
#include "flow/GameScenes.h"
#include "flow/SessionManager.h"
#include "levelend/LevelEndWall.h"
#include "levelend/LevelEndWallScene.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/files/DataDirectory.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A data directory whose remote configuration asks for `layers` wall layers.
std::filesystem::path DataDirectoryWithLayers(int layers) {
  std::string pattern = (std::filesystem::temp_directory_path() / "candles-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  const std::filesystem::path dir = pattern;
  std::ofstream(dir / "remote_config.json")
      << "{\"level_end_wall_generation_count\":" << layers << "}";
  return dir;
}

void BM_GameSceneLoad(benchmark::State& state) {
  engine::Log::SetMinimumLevel(engine::LogLevel::Error);
  const std::filesystem::path previous = engine::DataDirectory::Path();
  const std::filesystem::path data = DataDirectoryWithLayers(int(state.range(0)));
  {
    BootOptions options;
    options.dataDir = data;
    GameBoot game;
    std::string error;
    if (!game.Load(options, &error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    engine::World world;
    game.Start();
    for (int i = 0; i < 600 && !SessionManager::Instance(); ++i) world.Step(kFrame);
    if (!SessionManager::Instance()) {
      state.SkipWithError("the game scene never came up");
      return;
    }
    for (auto _ : state) {
      world.LoadSceneNow(GameScenes::kGameScene);
      benchmark::DoNotOptimize(world.ObjectCount());
    }
    state.counters["objects"] = double(world.ObjectCount());
  }
  engine::DataDirectory::Set(previous);
  std::filesystem::remove_all(data);
  engine::Log::SetMinimumLevel(engine::LogLevel::Info);
}
BENCHMARK(BM_GameSceneLoad)->Arg(1000)->Arg(1)->Unit(benchmark::kMillisecond);

// The shipped tuning with `layers` wall layers.
GameSettings WallSettings(int layers) {
  GameSettings settings =
      GameSettings::LoadFromFile(std::string(CANDLES_ASSET_DIR) + "/tuning/game_settings.json");
  settings.levelEndWallGenerationCount = layers;
  return settings;
}

// Generation alone: the wall built on an inactive object, woken (timed), then removed.
void BM_WallGeneration(benchmark::State& state) {
  engine::World world;
  GameSettings settings = WallSettings(int(state.range(0)));
  world.CreateGameObject("Managers").AddComponent<FeedbackManager>();
  for (auto _ : state) {
    state.PauseTiming();
    engine::GameObject& wallObject = world.CreateGameObject("LevelEndWall");
    wallObject.SetActive(false);
    LevelEndWall& wall = BuildLevelEndWall(wallObject, &settings);
    state.ResumeTiming();
    wallObject.SetActive(true);
    benchmark::DoNotOptimize(wall.wallLayers.data());
    state.PauseTiming();
    world.Destroy(wallObject);
    world.Step(kFrame);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WallGeneration)->Arg(1000)->Unit(benchmark::kMillisecond);

// The wall's removal at a scene unload.
void BM_WallRemoval(benchmark::State& state) {
  engine::World world;
  GameSettings settings = WallSettings(int(state.range(0)));
  world.CreateGameObject("Managers").AddComponent<FeedbackManager>();
  for (auto _ : state) {
    state.PauseTiming();
    engine::GameObject& wallObject = world.CreateGameObject("LevelEndWall");
    BuildLevelEndWall(wallObject, &settings);
    world.Destroy(wallObject);
    state.ResumeTiming();
    world.Step(kFrame);
  }
}
BENCHMARK(BM_WallRemoval)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
