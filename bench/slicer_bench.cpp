// Cutting a candle: the geometry alone (worker-thread work) and the whole trip through a
// world (snapshot, worker, new piece, callback) as a knife sees it.
#include <benchmark/benchmark.h>

#include "platform/World.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/slicer/MeshCut.h"
#include "platform/slicer/SliceableAsync.h"

namespace {

// A 24-segment candle cut a little off its middle, slanted like a knife across a lying candle.
const engine::SlicePlane kCut{{0, 0.3f, 0}, {0.2f, 1, 0.1f}};

void BM_CutCandleCylinder24(benchmark::State& state) {
  const auto candle = engine::MeshBuilder::Cylinder(0.5f, 2, 24);
  for (auto _ : state) {
    engine::MeshSlicer::MeshCut cut = engine::MeshSlicer::Cut(*candle, kCut);
    benchmark::DoNotOptimize(cut.negative.get());
  }
}
BENCHMARK(BM_CutCandleCylinder24)->Unit(benchmark::kMicrosecond);

void BM_CutStarPrism(benchmark::State& state) {
  const auto star = engine::MeshBuilder::Prism({engine::MeshBuilder::StarOutline(5, 0.5f, 1), 2});
  for (auto _ : state) {
    engine::MeshSlicer::MeshCut cut = engine::MeshSlicer::Cut(*star, kCut);
    benchmark::DoNotOptimize(cut.negative.get());
  }
}
BENCHMARK(BM_CutStarPrism)->Unit(benchmark::kMicrosecond);

// Ask, then the frame that delivers it; the new piece is removed again outside the timing.
void BM_SliceAsyncCandleInWorld(benchmark::State& state) {
  engine::World world;
  const auto body = engine::MeshBuilder::Cylinder(0.5f, 2, 24);
  auto wax = std::make_shared<engine::Material>("Candle/Wax", "Wax");
  engine::GameObject& candle = world.CreateGameObject("Candle");
  auto& filter = candle.AddComponent<engine::MeshFilter>(body);
  auto& renderer = candle.AddComponent<engine::MeshRenderer>(std::vector{wax});
  auto& slicer = candle.AddComponent<engine::SliceableAsync>();
  world.Step(1.0f / 60);
  int sliceId = 0;
  for (auto _ : state) {
    engine::GameObject* piece = nullptr;
    slicer.Slice(kCut, ++sliceId, [&piece](const engine::SliceResult& result) {
      piece = result.positiveObject.Get();
    });
    world.Step(1.0f / 60);
    state.PauseTiming();
    if (piece) world.Destroy(*piece);
    world.Step(1.0f / 60);
    filter.SetSharedMesh(body);
    renderer.SetSharedMaterials({wax});
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SliceAsyncCandleInWorld)->Unit(benchmark::kMicrosecond);

}  // namespace
