#include "core/widgets/LoadingScreen.h"

#include "core/widgets/BannerCover.h"
#include "core/widgets/GameSprites.h"
#include "core/widgets/ScreenKit.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"

using namespace ScreenKit;

LoadingScreen BuildLoadingScreen(engine::GameObject& parent) {
  engine::GameObject& screen =
      engine::World::Current().CreateGameObject("LoadingCanvas", &parent.transform());
  engine::Canvas& canvas = screen.AddComponent<engine::Canvas>();
  canvas.matchWidthOrHeight = 0.5f;
  canvas.sortingOrder = 100;  // over the game's own screens while both exist
  RectOf(screen).Stretch();
  // Opaque, and it catches presses so nothing behind it reacts during the load; the ad
  // banner waits until it is gone.
  Picture(screen, nullptr, engine::Color{0.99f, 0.86f, 0.62f, 1}, true);
  screen.AddComponent<BannerCover>();

  engine::Text& title = Label(screen, "Title", "<b>CANDLE\nRUNNER</b>", 150, kInk);
  RectOf(title.gameObject()).Anchor({0.5f, 0.68f}, {1000, 420});
  engine::GameObject& candle = Node("Candle", screen);
  RectOf(candle).Anchor({0.5f, 0.42f}, {260, 260});
  Picture(candle, GameSprites::Crystal(), kWhite);
  Breathe(candle, 1.08f, 0.8f);

  engine::GameObject& bar = Node("LoadingBar", screen);
  RectOf(bar).Anchor({0.5f, 0.2f}, {760, 64});
  Panel(bar, engine::Color{0, 0, 0, 0.25f}, false);
  engine::GameObject& fill = Node("Fill", bar);
  RectOf(fill).Stretch({8, 8}, {8, 8});
  Panel(fill, kOrange, false);
  engine::Slider& slider = bar.AddComponent<engine::Slider>();
  // The load holds at 0.9 until the level may open: the bar is full there, so it fills
  // evenly to the end instead of jumping from nine tenths to the menu.
  slider.maxValue = 0.9f;
  slider.fillRect = RectOf(fill);
  engine::Text& caption = Label(screen, "Caption", "LOADING...", 56, kInk);
  RectOf(caption.gameObject()).Anchor({0.5f, 0.2f}, {760, 80}, {0, -90});

  screen.SetActive(false);
  return {&screen, &slider};
}
