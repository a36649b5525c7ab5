// Cost of one tween update with many live tweens, and proof that a frame allocates nothing.
#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
#include "platform/World.h"
#include "platform/tween/Tweens.h"

namespace {
// Times World::tweens().Update with 10,000 or 20,000 live tweens, and separately the churn of
// tweens that are created and finish in one update. Each benchmark constructs its World first,
// because DOFloat and DOMove are given none, then fills it and passes it to RunFrames, except for
// the churn case, which has its own loop. The float tweens write through pointers into a vector
// owned by the benchmark, so that vector must stay alive and unresized while frames run.
constexpr int kTweens = 10000;
constexpr float kTweenFrame = 1.0f / 60.0f;

// Endless yoyo tweens, so none finishes while the benchmark runs.
void AddFloatTweens(std::vector<float>& values) {
  // Sized before the loop because each setter keeps the address of its element; growing the vector
  // later would leave those pointers dangling.
  values.assign(kTweens, 0);
  for (int i = 0; i < kTweens; ++i) {
    // Durations run from 1.0 to 1.9999 seconds, so the tweens turn around in different frames
    // instead of all at once.
    engine::DOFloat(0, 1, 1.0f + i * 1e-4f, [v = &values[i]](float x) {
      *v = x;
    }).SetLoops(-1, engine::LoopType::Yoyo);
  }
}

void AddTransformTweens(engine::World& world, bool parented) {
  engine::Transform* parent = nullptr;
  if (parented) {
    parent = &world.CreateGameObject("track").transform();
    // Away from the origin, so a parented coin's local and world positions differ.
    parent->SetPosition({0, 1, 5});
  }
  for (int i = 0; i < kTweens; ++i) {
    auto& coin = world.CreateGameObject("coin", parent);
    engine::DOMove(coin.transform(), {float(i % 7), 2, float(i)}, 1.5f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
}

void RunFrames(benchmark::State& state, engine::World& world, int tweens) {
  world.tweens().Update(kTweenFrame, kTweenFrame);  // every tween has started: start values read
  size_t allocations = 0;
  for (auto _ : state) {
    // Sampled right around Update, so allocations made elsewhere in the loop are not counted.
    const size_t before = bench::Allocations();
    world.tweens().Update(kTweenFrame, kTweenFrame);
    allocations += bench::Allocations() - before;
  }
  const double frames = double(state.iterations());
  // The inverted rate is seconds per tween, printed with an SI prefix: 100 frames of 10,000 tweens
  // in 0.05 s give 50n.
  state.counters["ns_per_tween"] =
      benchmark::Counter(frames * tweens, benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                         benchmark::Counter::kIs1000);
  state.counters["allocs_per_frame"] = double(allocations) / frames;
}

void BM_FloatTweens(benchmark::State& state) {
  engine::World world;
  std::vector<float> values;
  AddFloatTweens(values);
  RunFrames(state, world, kTweens);
  benchmark::DoNotOptimize(values.data());
}

void BM_TransformTweens(benchmark::State& state) {
  engine::World world;
  AddTransformTweens(world, state.range(0) != 0);
  RunFrames(state, world, kTweens);
}

// The frame the game asks for: 10,000 float and 10,000 transform tweens in one update.
void BM_FloatAndTransformTweens(benchmark::State& state) {
  engine::World world;
  std::vector<float> values;
  AddFloatTweens(values);
  AddTransformTweens(world, false);
  // Both sets share the update, so the per-tween cost divides by their sum.
  RunFrames(state, world, 2 * kTweens);
  benchmark::DoNotOptimize(values.data());
}

// Many short tweens finishing and being replaced: the churn of a busy scene.
void BM_CreateAndFinish(benchmark::State& state) {
  engine::World world;
  float sink = 0;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      // With duration 0 one Update is enough to finish the tween, so the live count does not grow
      // between iterations. Creation is timed too. The 1000 here must match the one in the
      // counter.
      engine::DOFloat(0, 1, 0, [&sink](float x) { sink += x; });
    }
    world.tweens().Update(kTweenFrame, kTweenFrame);
  }
  state.counters["ns_per_tween"] = benchmark::Counter(
      double(state.iterations()) * 1000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
      benchmark::Counter::kIs1000);
  benchmark::DoNotOptimize(sink);
}

}  // namespace

BENCHMARK(BM_FloatTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TransformTweens)->Arg(0)->Arg(1)->ArgName("parented")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloatAndTransformTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateAndFinish)->Unit(benchmark::kMicrosecond);
