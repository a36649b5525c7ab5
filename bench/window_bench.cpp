// The window's CPU work per frame on its heaviest scene, the 1,000-layer score wall with
// 2,000 labels: planning the batches, placing the texts, and laying out one label.
#include <benchmark/benchmark.h>

#include <cmath>

#include "backends/window/DrawPlan.h"
#include "backends/window/TextBatcher.h"
#include "backends/window/WallBenchScene.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/text/TextLayout.h"

namespace {

// Holds what the main camera contributes to a frame, so the planning and text benchmarks can take
// it once and time only their own work. Both build the wall scene in a fresh World, call
// ViewOfMainCamera, then repeat Build on the same scene with an unmoving view. The label benchmark
// needs neither world nor camera: it parses its markup once and repeats the layout alone.
struct WallView {
  engine::Mat4 viewProj{1};
  engine::Vec3 eye{0};
  window::TextView text;
};

WallView ViewOfMainCamera() {
  // Needs a scene with a main camera, so call it only after BuildWallBenchScene.
  engine::Camera& camera = *engine::Camera::Main();
  WallView v;
  // View is applied first, then projection. The float literal keeps 720 / 1280 at 0.5625 instead
  // of an integer 0.
  v.viewProj = camera.ProjectionMatrix(720.0f / 1280) * camera.ViewMatrix();
  v.eye = camera.transform().Position();
  v.text.frustum = window::Frustum::FromMatrix(v.viewProj);
  v.text.eye = v.eye;
  v.text.forward = camera.transform().Forward();
  // Pixels covered by one unit at distance 1: a 60 degree field of view gives 1280 / (2 * 0.577),
  // about 1109, and a tenth of that at distance 10.
  v.text.pixelsPerUnit = 1280 / (2 * std::tan(glm::radians(camera.fieldOfView) * 0.5f));
  return v;
}

void BM_PlanWall(benchmark::State& state) {
  engine::World world;
  window::BuildWallBenchScene();
  const WallView view = ViewOfMainCamera();
  // Lives outside the loop, so one plan is rebuilt each time, as a window would do from frame to
  // frame.
  window::DrawPlan plan;
  for (auto _ : state) {
    plan.Build(world.renderScene(), view.viewProj, view.eye);
    benchmark::DoNotOptimize(plan.Instances().data());
  }
  // Opaque and transparent batches are kept apart in the plan; the counter adds them.
  state.counters["batches"] = double(plan.Opaque().size() + plan.Transparent().size());
  state.counters["renderers"] = double(plan.VisibleCount());
}
BENCHMARK(BM_PlanWall)->Unit(benchmark::kMicrosecond);

void BM_PlaceWallTexts(benchmark::State& state) {
  engine::World world;
  window::BuildWallBenchScene();
  const WallView view = ViewOfMainCamera();
  window::TextBatcher batcher(engine::FontFamily::Default());
  window::SpriteBuffer sprites;
  batcher.Build(world.renderScene(), view.text, sprites);  // layouts are made once
  for (auto _ : state) {
    batcher.Build(world.renderScene(), view.text, sprites);
    benchmark::DoNotOptimize(sprites.Vertices().data());
  }
  state.counters["quads"] = double(sprites.QuadCount());
  state.counters["too_small"] = double(batcher.TooSmallCount());
}
BENCHMARK(BM_PlaceWallTexts)->Unit(benchmark::kMicrosecond);

void BM_LayoutScoreLabel(benchmark::State& state) {
  auto fonts = engine::FontFamily::Default();
  const auto runs = engine::RichText::Parse("<mspace=3>125000</mspace> <b>Candle Star</b>");
  // Reused by every pass, so the loop does not construct a new layout each time.
  engine::TextLayout layout;
  for (auto _ : state) {
    engine::LayoutText(*fonts, runs, {}, layout);
    benchmark::DoNotOptimize(layout.quads.data());
  }
}
BENCHMARK(BM_LayoutScoreLabel);

}  // namespace
