// Physics on a track scene: 1,000 static triggers (pickups, gates) spread along 1 km of
// track and 1,000 kinematic trigger bodies (candles) swinging back and forth over them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/Random.h"
#include "platform/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/SweepBroadphase.h"

namespace {

using engine::Random;
using engine::Vec3;

constexpr int kStatic = 1000;
constexpr int kMoving = 1000;
constexpr float kTrackLength = 1000;

Vec3 TrackPoint() {
  return Vec3(Random::Range(-2.0f, 2.0f), Random::Range(0.0f, 1.0f),
              Random::Range(0.0f, kTrackLength));
}

// Every benchmark replays the same cycle of steps, so their pair counts compare.
constexpr int kCycle = 100;
int NextStep(int step) { return step % kCycle + 1; }

// Where moving body i is at step `step`: swinging up to 3 m around its own place, with
// speeds up to about 9 m/s.
Vec3 Swing(const Vec3& base, int i, int step) {
  const float phase = 2 * 3.14159265f * float(step) / float(kCycle);
  return base + Vec3(0, 0, 3.0f * std::sin(phase + float(i)));
}

struct TrackScene {
  engine::World world;
  std::vector<engine::RigidBody*> bodies;
  std::vector<Vec3> bases;

  TrackScene() {
    Random::Seed(42);
    for (int i = 0; i < kStatic; ++i) {
      engine::GameObject& pickup = world.CreateGameObject("Pickup");
      pickup.transform().SetPosition(TrackPoint());
      auto& box = pickup.AddComponent<engine::BoxCollider>();
      box.size = Vec3(0.8f, 0.8f, 0.8f);
      box.isTrigger = true;
    }
    for (int i = 0; i < kMoving; ++i) {
      engine::GameObject& candle = world.CreateGameObject("Candle");
      bases.push_back(TrackPoint());
      candle.transform().SetPosition(bases.back());
      auto& sphere = candle.AddComponent<engine::SphereCollider>();
      sphere.radius = 0.3f;
      sphere.isTrigger = true;
      auto& body = candle.AddComponent<engine::RigidBody>();
      body.isKinematic = true;
      bodies.push_back(&body);
    }
  }
};

void BM_PhysicsStep(benchmark::State& state) {
  TrackScene scene;
  int step = 0;
  size_t pairs = 0;
  for (auto _ : state) {
    step = NextStep(step);
    for (int i = 0; i < kMoving; ++i) {
      scene.bodies[i]->MovePosition(Swing(scene.bases[i], i, step));
    }
    scene.world.physics().Step(0.02f);
    pairs += scene.world.physics().TriggerPairs().size();
  }
  state.counters["colliders"] = double(scene.world.physics().ColliderCount());
  state.counters["pairs"] = double(pairs) / double(state.iterations());
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

// The sweep alone on the same boxes: refresh, re-sort from last step's order, find pairs.
struct BoxScene {
  std::vector<engine::Bounds> boxes;
  std::vector<Vec3> bases;
  engine::SweepBroadphase sweep;

  BoxScene() {
    Random::Seed(42);
    std::vector<engine::SweepBroadphase::Proxy> added;
    for (int i = 0; i < kStatic + kMoving; ++i) {
      bases.push_back(TrackPoint());
      const float half = i < kStatic ? 0.4f : 0.3f;
      boxes.push_back(engine::Bounds{bases.back(), Vec3(half)});
      added.push_back({uint32_t(i), 1});
    }
    sweep.Update(
        boxes, [](const auto&) { return true; }, added);
  }
  void Move(int step) {
    for (int i = kStatic; i < kStatic + kMoving; ++i) {
      boxes[i].center = Swing(bases[i], i, step);
    }
  }
};

void BM_Broadphase(benchmark::State& state) {
  BoxScene scene;
  int step = 0;
  size_t pairs = 0;
  for (auto _ : state) {
    scene.Move(step = NextStep(step));
    scene.sweep.Resort(scene.boxes);
    scene.sweep.ForEachPair([&](uint32_t, uint32_t) { ++pairs; });
  }
  state.counters["pairs"] = double(pairs) / double(state.iterations());
}
BENCHMARK(BM_Broadphase)->Unit(benchmark::kMicrosecond);

// What the sweep saves: every two boxes tested.
void BM_AllPairsForComparison(benchmark::State& state) {
  BoxScene scene;
  int step = 0;
  size_t pairs = 0;
  for (auto _ : state) {
    scene.Move(step = NextStep(step));
    const size_t count = scene.boxes.size();
    for (size_t i = 0; i < count; ++i) {
      for (size_t j = i + 1; j < count; ++j) pairs += scene.boxes[i].Intersects(scene.boxes[j]);
    }
    benchmark::DoNotOptimize(pairs);
  }
  state.counters["pairs"] = double(pairs) / double(state.iterations());
}
BENCHMARK(BM_AllPairsForComparison)->Unit(benchmark::kMicrosecond)->Iterations(kCycle);

}  // namespace
