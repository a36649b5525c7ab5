// The run's frame step on a long level: the runner swerving at full speed, a chain of 200
// candles placed behind it, and the physics step with the level's triggers (candle rows and
// coins beside the lane, the track's landing skin, the finish far ahead).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "candles/CandleAssets.h"
#include "candles/CandleFactory.h"
#include "candles/CandleTrackObjects.h"
#include "candles/CollectableCandle.h"
#include "candles/PriceManager.h"
#include "core/GameSettings.h"
#include "core/widgets/FeedbackManager.h"
#include "movement/FrontStackMovementManager.h"
#include "movement/PlayerMovementController.h"
#include "movement/SwerveInputManager.h"
#include "persistence/TrackObjectRegistry.h"
#include "platform/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"

namespace {

constexpr int kChain = 200;
constexpr float kRunTrackLength = 3000;
constexpr float kRunFrame = 1.0f / 60.0f;

// A finger that sweeps left and right, about one swerve a second.
class SweepingFinger final : public engine::InputSource {
 public:
  void Poll(double realTime, engine::InputState& state) override {
    if (state.touches.empty())
      state.touches.push_back({0, {540, 400}, {0, 0}, engine::TouchPhase::Began});
    const float dx = 12.0f * std::cos(float(realTime) * 6.0f);
    state.touches[0].deltaPosition = {dx, 0};
    state.touches[0].position.x += dx;
  }
};

// Level 1's density (a candle every 5 units, a coin every 20) over 3 km, or nothing but
// the track and the finish.
LevelTemplateData LongLevel(bool withPickups) {
  LevelTemplateData level;
  level.name = "bench";
  level.trackLength = kRunTrackLength;
  for (float z = 40; withPickups && z < kRunTrackLength - 20; z += 15) {
    // Beside the lane, so the chain keeps its length: pickups the sweep still has to see.
    const bool left = int(z) % 30 == 10;
    TrackObjectEntry row;
    row.kind = "candle_row";
    row.position = {left ? -4.2f : 4.2f, 0, z};
    row.params = {{"count", 3}, {"along", true}};
    level.objects.push_back(row);
    if (int(z) % 20 == 0) {
      TrackObjectEntry coin;
      coin.kind = "coin";
      coin.position = {left ? 4.2f : -4.2f, 0.8f, z + 6};
      level.objects.push_back(coin);
    }
  }
  TrackObjectEntry finish;
  finish.kind = "finish";
  finish.position = {0, 0, kRunTrackLength};
  level.objects.push_back(finish);
  return level;
}

struct RunScene {
  engine::World world;
  GameSettings settings =
      GameSettings::LoadFromFile(std::string(CANDLES_ASSET_DIR) + "/tuning/game_settings.json");
  SweepingFinger finger;
  engine::RigidBody* runnerBody = nullptr;
  FrontStackMovementManager* stack = nullptr;

  explicit RunScene(bool withPickups) {
    RegisterCoreTrackObjects();
    RegisterCandleTrackObjects();
    world.SetInputSource(&finger);
    world.Instantiate(TrackObjectRegistry::BuildTemplate(LongLevel(withPickups)));

    engine::GameObject& managers = world.CreateGameObject("Managers");
    managers.AddComponent<FeedbackManager>();
    engine::GameObject& runner = world.CreateGameObject("Player");
    runner.SetTag("Player");
    runnerBody = &runner.AddComponent<engine::RigidBody>();
    runnerBody->isKinematic = true;
    runnerBody->useGravity = false;
    auto& box = runner.AddComponent<engine::BoxCollider>();
    box.size = {1, 2, 1};
    box.center = {0, 1, 0};
    auto& swerve = runner.AddComponent<SwerveInputManager>();
    auto& movement = runner.AddComponent<PlayerMovementController>();
    movement.inputManager = swerve;
    movement.gameSettings = &settings;
    stack = &managers.AddComponent<FrontStackMovementManager>();
    stack->playerRigidbody = runnerBody;
    stack->gameSettings = &settings;
    stack->playerMovementController = movement;
    stack->yOffsets.assign(400, 0.0f);
    movement.frontStackMovementManager = stack;
    managers.AddComponent<PriceManager>().frontStackMovementManager = stack;

    const CandleData data = CandleAssets::DefaultCandleData().front();
    for (int i = 0; i < kChain; ++i) {
      engine::GameObject& object = world.CreateGameObject("Chain_" + std::to_string(i));
      object.transform().SetPosition({0, 0, 1.5f + float(i)});
      CollectableCandle& candle = CandleFactory::Build(object, data);
      candle.gameSettings = &settings;
      candle.JoinChain();
    }
    movement.StartMovement();
    movement.SetSpeed(settings.initialPlayerSpeed);
    for (int i = 0; i < 120; ++i) Step();  // starts done, the chain settled
  }

  void Step() {
    // Back to the start before the chain reaches the finish, so every frame is a running one.
    if (runnerBody->Position().z > kRunTrackLength - kChain - 100) {
      engine::Vec3 p = runnerBody->Position();
      p.z = 0;
      runnerBody->transform().SetPosition(p);
    }
    world.Step(kRunFrame);
  }
};

void BM_RunFrame(benchmark::State& state) {
  RunScene scene(state.range(0) != 0);
  for (auto _ : state) scene.Step();
  state.counters["chain"] = scene.stack->GetStackableCount();
  state.counters["objects"] = double(scene.world.ObjectCount());
}
// /0: the chain on a bare track; /1: with the level's pickups and coins.
BENCHMARK(BM_RunFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ChainPlacement(benchmark::State& state) {
  RunScene scene(false);
  for (auto _ : state) scene.stack->Refresh();
  state.counters["chain"] = scene.stack->GetStackableCount();
}
BENCHMARK(BM_ChainPlacement)->Unit(benchmark::kMicrosecond);

}  // namespace
