// The UI's per-frame costs: building the draw list of a busy screen, and a hit test.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProceduralSprites.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRaycaster.h"
#include "platform/ui/UISystem.h"

namespace {

// A shop-like screen: 60 sliced cards, each with an icon and a two-word price label.
struct BusyScreen {
  // Builds from the canvas down, since each card needs the canvas transform as its parent, and
  // each icon and label needs its card's. The world member is constructed before this body runs,
  // so objects can be created at once.
  BusyScreen() {
    engine::GameObject& canvas = world.CreateGameObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    for (int i = 0; i < 60; ++i) {
      engine::GameObject& card = world.CreateGameObject("Card", &canvas.transform());
      // Three columns at x -320, 0 and 320, and twenty rows from y -900 to 810; i = 4 lands at (0,
      // -810). Both divisions must stay integral to form rows. Rows are 90 apart but cards are 160
      // tall, so neighbouring rows overlap by 70.
      card.AddComponent<engine::RectTransform>().Anchor(
          {0.5f, 0.5f}, {300, 160},
          {static_cast<float>((i % 3) * 320 - 320), static_cast<float>((i / 3) * 90 - 900)});
      auto& panel = card.AddComponent<engine::Image>();
      panel.sprite = engine::ProceduralSprites::RoundedPanel();
      panel.type = engine::ImageType::Sliced;
      engine::GameObject& icon = world.CreateGameObject("Icon", &card.transform());
      icon.AddComponent<engine::RectTransform>().Anchor({0, 0.5f}, {100, 100}, {60, 0});
      icon.AddComponent<engine::Image>().sprite = engine::ProceduralSprites::Circle();
      engine::GameObject& label = world.CreateGameObject("Price", &card.transform());
      label.AddComponent<engine::RectTransform>().Stretch({120, 0}, {10, 0});
      // Prices run from 0 to 14750, so label lengths vary, and the bold tag gives every label two
      // styles to lay out.
      label.AddComponent<engine::Text>("<b>" + std::to_string(i * 250) + "</b> $").fontSize = 40;
    }
  }
  engine::World world;
};

void BM_BuildDrawListOfABusyScreen(benchmark::State& state) {
  BusyScreen screen;
  // Fetched after the screen is built, because the screen owns the World.
  engine::UISystem& ui = engine::UISystem::Current();
  ui.BuildDrawList({1080, 1920});  // layouts settle, storage grows once
  for (auto _ : state) {
    const engine::UIDrawList& list = ui.BuildDrawList({1080, 1920});
    benchmark::DoNotOptimize(list.quads.data());
  }
  // Read once after the loop, so the counter describes the last list and adds nothing to the
  // timing.
  state.counters["quads"] = static_cast<double>(ui.DrawList().quads.size());
}
BENCHMARK(BM_BuildDrawListOfABusyScreen);

void BM_HitTestOfABusyScreen(benchmark::State& state) {
  BusyScreen screen;
  for (auto _ : state) {
    // On a 1080 by 1920 screen this is the middle, where card i = 31 sits with offset (0, 0).
    benchmark::DoNotOptimize(engine::UIRaycaster::HitTest({540, 960}));
  }
}
BENCHMARK(BM_HitTestOfABusyScreen);

}  // namespace
