// Per-frame paths of the render data: particle steps, material writes, bounds, registry walks.
#include <benchmark/benchmark.h>

#include "platform/World.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderScene.h"

namespace {

void BM_ParticleStep1000(benchmark::State& state) {
  engine::World world;
  auto& effect = world.CreateGameObject("Drips").AddComponent<engine::ParticleEffect>();
  effect.settings.burstCount = 1000;
  // A lifetime of 1e6 s outlasts any run: at 1/60 s a step, the burst would need about 60 million
  // steps to expire, so the particle count stays at 1,000 throughout.
  effect.settings.startLifetime = {1e6f, 1e6f};
  effect.settings.gravityModifier = 1;
  effect.Play();
  for (auto _ : state) {
    effect.Simulate(1.0f / 60.0f);
    benchmark::DoNotOptimize(effect.Particles().data());
  }
  // Reports particles per second instead of steps; the 1000 has to match burstCount above.
  state.SetItemsProcessed(int64_t(state.iterations()) * 1000);
}
BENCHMARK(BM_ParticleStep1000);

// A melting candle writes its melt amount every frame; most writes repeat the last value.
void BM_MaterialSetFloat(benchmark::State& state) {
  engine::Material m("Candle/Wax", "Wax");
  // Ten other properties go in first, so the timed write works on a filled material and not an
  // empty one.
  for (int i = 1; i <= 8; ++i) m.SetColor("Color_" + std::to_string(i), {1, 1, 1, 1});
  m.SetVector("_Layer", {0, 0, 0, 0});
  m.SetVector("_Scale", {1, 0, 0, 0});
  float value = 0;
  for (auto _ : state) {
    m.SetFloat("MeltAmount", value);
    // Climbs by 0.001 per write and drops back to 0 once it reaches 1, about 1,000 writes a cycle,
    // so each write differs from the one before it.
    value = value < 1 ? value + 0.001f : 0;
    benchmark::DoNotOptimize(m.Version());
  }
}
BENCHMARK(BM_MaterialSetFloat);

void BM_WorldBounds(benchmark::State& state) {
  engine::World world;
  auto& holder = world.CreateGameObject("Chain");
  // The parent's scale and the child's two-axis rotation give the bounds a real transform to work
  // through. Nothing moves inside the loop, so repeated queries of an unchanged pose are timed.
  holder.transform().SetLocalScale(engine::Vec3(1.5f));
  auto& candle = world.CreateGameObject("Candle", &holder.transform());
  candle.transform().SetLocalEulerAngles({0, 30, 90});
  candle.AddComponent<engine::MeshFilter>(engine::MeshBuilder::Cylinder(0.5f, 2, 32));
  auto& renderer = candle.AddComponent<engine::MeshRenderer>();
  for (auto _ : state) benchmark::DoNotOptimize(renderer.WorldBounds());
}
BENCHMARK(BM_WorldBounds);

void BM_RenderSceneWalk500(benchmark::State& state) {
  engine::World world;
  auto mesh = engine::MeshBuilder::Box(engine::Vec3(1));
  for (int i = 0; i < 500; ++i) {
    auto& o = world.CreateGameObject("Prop");
    o.AddComponent<engine::MeshFilter>(mesh);
    o.AddComponent<engine::MeshRenderer>();
  }
  for (auto _ : state) {
    size_t drawn = 0;
    engine::RenderScene::Current().Renderers().ForEach(
        [&drawn](engine::MeshRenderer& r) { drawn += r.MaterialCount() + 1; });
    benchmark::DoNotOptimize(drawn);
  }
}
BENCHMARK(BM_RenderSceneWalk500);

void BM_HeartCandleMesh(benchmark::State& state) {
  for (auto _ : state) {
    // Outline and prism are both built inside the loop, so the time covers the whole mesh
    // construction.
    benchmark::DoNotOptimize(
        engine::MeshBuilder::Prism({engine::MeshBuilder::HeartOutline(1, 64), 2}));
  }
}
BENCHMARK(BM_HeartCandleMesh);

}  // namespace
