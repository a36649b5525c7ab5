#include "ui/GameScreens.h"

#include "flow/GameScenes.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProceduralSprites.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/GameSprites.h"
#include "ui/ScreenKit.h"
#include "ui/UIManager.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::Vec2;

namespace {

using namespace ScreenKit;

void DressHud(GameObject& canvas, UIManager& ui) {
  GameObject& hud = Node("Hud", canvas);
  hud.transform().SetSiblingIndex(0);  // behind every screen
  RectOf(hud).Stretch();

  GameObject& level = Node("LevelLabel", hud);
  RectOf(level).Anchor({0, 1}, {400, 110}, {40, -90});
  Panel(level, Color{0, 0, 0, 0.35f}, false);
  ui.levelLabel = Label(level, "Text", ui.LevelText().c_str(), 60, Color{1, 1, 1, 1});

  GameObject& money = Node("MoneyPanel", hud);
  RectOf(money).Anchor({1, 1}, {330, 110}, {-40, -90});
  Panel(money, Color{0, 0, 0, 0.35f}, false);
  GameObject& coin = Node("Coin", money);
  RectOf(coin).Anchor({0, 0.5f}, {90, 90}, {12, 0});
  RectOf(coin).pivot = {0, 0.5f};
  Picture(coin, GameSprites::Coin(), Color{1, 1, 1, 1});
  Text& amount = Label(money, "Text", ui.CoinText().c_str(), 60, Color{1, 1, 1, 1});
  RectOf(amount.gameObject()).Stretch({110, 0}, {24, 0});
  amount.alignment = engine::UITextAnchor::MiddleRight;
  ui.coinLabel = amount;
}

void DressStartMenu(GameObject& menu) {
  RectOf(menu).Stretch();
  if (GameObject* start = Find(menu, GameScenes::kStartButton)) {
    // The whole screen starts the run; only the prompt shows.
    RectOf(*start).Stretch();
    Picture(*start, nullptr, Color{1, 1, 1, 0}, true);
    Text& prompt = Label(*start, "Prompt", "<b>TAP TO START</b>", 96, Color{1, 1, 1, 1});
    RectOf(prompt.gameObject()).Anchor({0.5f, 0.42f}, {900, 150});
    Breathe(prompt.gameObject(), 1.08f, 0.7f);
  }
}

void DressTutorial(GameObject& tutorial) {
  RectOf(tutorial).Anchor({0.5f, 0.2f}, {700, 300});
  GameObject& track = Node("Track", tutorial);
  RectOf(track).Anchor({0.5f, 0.5f}, {560, 24}, {0, 40});
  Panel(track, Color{1, 1, 1, 0.5f}, false);
  GameObject& hand = Node("Hand", tutorial);
  RectOf(hand).Anchor({0.5f, 0.5f}, {150, 188}, {-220, -30});
  RectOf(hand).pivot = {0.4f, 0.85f};
  Picture(hand, GameSprites::Hand(), Color{1, 1, 1, 1});
  engine::Ref<RectTransform> handRect = RectOf(hand);
  engine::DOFloat(-220, 220, 0.9f,
                  [handRect](float x) {
                    if (RectTransform* rt = handRect.Get()) rt->anchoredPosition.x = x;
                  })
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetUpdate(true)
      .SetLink(hand);
  Text& hint = Label(tutorial, "Hint", "SWIPE TO STEER", 54, Color{1, 1, 1, 0.9f});
  RectOf(hint.gameObject()).Anchor({0.5f, 1}, {700, 80}, {0, 40});
}

void DressBusinessPanel(GameObject& panel) {
  RectOf(panel).Stretch();
  if (GameObject* button = Find(panel, GameScenes::kBusinessPassedButton)) {
    RectOf(*button).Anchor({0.5f, 0}, {620, 170}, {0, 170});
    RectOf(*button).pivot = {0.5f, 0};
    DressButton(*button, "CONTINUE", kGreen);
    Breathe(*button, 1.05f, 0.6f);
  }
}

}  // namespace

void DressGameScreens(GameObject& canvas, UIManager& ui) {
  engine::Canvas& root = canvas.AddComponent<engine::Canvas>();
  root.matchWidthOrHeight = 0.5f;
  DressHud(canvas, ui);
  if (GameObject* menu = Find(canvas, "PreLevelMenu")) DressStartMenu(*menu);
  if (GameObject* tutorial = Find(canvas, "SwerveTutorial")) DressTutorial(*tutorial);
  if (GameObject* business = Find(canvas, "BusinessUI")) DressBusinessPanel(*business);
}
