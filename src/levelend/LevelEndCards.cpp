#include "levelend/LevelEndCards.h"

#include "flow/GameScenes.h"
#include "levelend/FailCanvasController.h"
#include "levelend/WinCanvasController.h"
#include "platform/World.h"
#include "platform/ui/Button.h"

LevelEndCards BuildLevelEndCards(engine::GameObject& canvas, GameSettings* settings) {
  engine::World& world = engine::World::Current();
  LevelEndCards cards;
  engine::GameObject& win = world.CreateGameObject("WinCanvas", &canvas.transform());
  cards.win = &win.AddComponent<WinCanvasController>();
  cards.win->gameSettings = settings;
  world.CreateGameObject(GameScenes::kNextButton, &win.transform())
      .AddComponent<engine::Button>()
      .AddListener(*cards.win, &WinCanvasController::OnNextClicked);
  engine::GameObject& fail = world.CreateGameObject("FailCanvas", &canvas.transform());
  cards.fail = &fail.AddComponent<FailCanvasController>();
  world.CreateGameObject(GameScenes::kRetryButton, &fail.transform())
      .AddComponent<engine::Button>()
      .AddListener(*cards.fail, &FailCanvasController::OnRetryClicked);
  return cards;
}
