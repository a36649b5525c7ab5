// Whole engine frames: 2,000 objects with 1,000 colliders, 10,000 timed sequences, and the
// update walk of 10,000 components with and without one that throws every frame.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "AllocationCounter.h"
#include "platform/FrameErrors.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneKit.h"
#include "platform/World.h"
#include "platform/physics/RigidBody.h"

namespace {

using namespace engine;

// Drifts along the track, as pickups and hazards with a little motion do.
class Drifter : public Component {
  ENGINE_COMPONENT(Drifter)

 public:
  float speed = 1;
  void Update() override { transform().Translate({0, 0, speed * Time::DeltaTime()}); }
};

class Ticker : public Component {
  ENGINE_COMPONENT(Ticker)

 public:
  bool broken = false;
  int ticks = 0;
  void Update() override {
    ++ticks;
    if (broken) throw std::runtime_error("broken");
  }
};

// The frame's update walk, which catches what a component throws: quiet (0) and with one
// component that throws every frame (1), with the allocations of a frame.
void BM_UpdateWalk10000Components(benchmark::State& state) {
  World world;
  engine::LogCapture quiet;  // the broken one's log lines stay out of the output
  for (int i = 0; i < 10000; ++i) {
    world.CreateGameObject("t").AddComponent<Ticker>().broken = state.range(0) == 1 && i == 5000;
  }
  world.Step(1.0f / 60);
  size_t allocations = 0;
  for (auto _ : state) {
    const size_t before = bench::Allocations();
    world.Step(1.0f / 60);
    allocations += bench::Allocations() - before;
  }
  const double frames = double(state.iterations());
  state.counters["allocs_per_frame"] = double(allocations) / frames;
  state.counters["errors"] = double(engine::FrameErrors::Count());
}
BENCHMARK(BM_UpdateWalk10000Components)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FrameWith2000ObjectsAnd1000Colliders(benchmark::State& state) {
  World world;
  Random::Seed(3);
  for (int i = 0; i < 2000; ++i) {
    GameObject& o = world.CreateGameObject("o");
    o.transform().SetPosition({Random::Range(-4.0f, 4.0f), 0.5f, Random::Range(0.0f, 1000.0f)});
    o.AddComponent<Drifter>().speed = Random::Range(0.0f, 3.0f);
    if (i % 2 == 0) {
      // Every fourth object moves as a kinematic body, like chain candles.
      if (i % 4 == 0) SceneKit::AddKinematicBody(o);
      SceneKit::AddBoxCollider(o, {1, 1, 1}, true);
    }
  }
  world.Step(1.0f / 60);
  for (auto _ : state) world.Step(1.0f / 60);
  state.SetLabel("60 fps frames, fixed steps included");
}
BENCHMARK(BM_FrameWith2000ObjectsAnd1000Colliders)->Unit(benchmark::kMicrosecond);

Routine Forever() {
  for (;;) co_await NextFrame{};
}

Routine Waiting() {
  for (;;) co_await WaitForSeconds{0.5f};
}

class Host : public Component {
  ENGINE_COMPONENT(Host)
};

void BM_FrameWith10000Sequences(benchmark::State& state) {
  World world;
  Host& host = world.CreateGameObject("host").AddComponent<Host>();
  for (int i = 0; i < 10000; ++i) host.StartCoroutine(i % 2 ? Forever() : Waiting());
  for (auto _ : state) world.Step(1.0f / 60);
  state.SetLabel("half resume every frame, half wait 0.5 s");
}
BENCHMARK(BM_FrameWith10000Sequences)->Unit(benchmark::kMicrosecond);

void BM_InstantiateAndDestroy100Objects(benchmark::State& state) {
  World world;
  GameObject& prefab = world.CreateTemplate("candle");
  prefab.AddComponent<Drifter>();
  SceneKit::AddBoxCollider(prefab, {1, 1, 1}, true);
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) world.Destroy(world.Instantiate(prefab));
    world.Step(1.0f / 60);
  }
}
BENCHMARK(BM_InstantiateAndDestroy100Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
