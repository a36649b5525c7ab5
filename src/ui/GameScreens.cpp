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
#include "ui/UIManager.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::Vec2;

namespace {

const Color kInk{0.16f, 0.12f, 0.22f, 1};
const Color kCard{1.0f, 0.97f, 0.92f, 1};
const Color kGreen{0.3f, 0.78f, 0.36f, 1};
const Color kOrange{1.0f, 0.55f, 0.2f, 1};
const Color kShade{0, 0, 0, 0.55f};

RectTransform& RectOf(GameObject& object) {
  if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
  return object.AddComponent<RectTransform>();
}

GameObject& Node(const char* name, GameObject& parent) {
  GameObject& object = engine::World::Current().CreateGameObject(name, &parent.transform());
  RectOf(object);
  return object;
}

GameObject* Find(GameObject& root, const char* path) {
  engine::Transform* found = root.transform().Find(path);
  if (!found) engine::Log::Error(std::string("screens: no ") + path + " under " + root.Name());
  return found ? &found->gameObject() : nullptr;
}

Image& Picture(GameObject& object, std::shared_ptr<engine::Sprite> sprite, Color color,
               bool catchesPresses = false) {
  Image& image = object.AddComponent<Image>();
  image.sprite = std::move(sprite);
  image.color = color;
  image.raycastTarget = catchesPresses;
  return image;
}

Image& Panel(GameObject& object, Color color, bool catchesPresses) {
  Image& image = Picture(object, engine::ProceduralSprites::RoundedPanel(), color, catchesPresses);
  image.type = engine::ImageType::Sliced;
  return image;
}

Text& Label(GameObject& parent, const char* name, const char* text, float size, Color color) {
  GameObject& object = Node(name, parent);
  RectOf(object).Stretch();
  Text& label = object.AddComponent<Text>(text);
  label.fontSize = size;
  label.color = color;
  label.raycastTarget = false;
  return label;
}

// A coloured button face with a caption; the object keeps its name and its Button.
void DressButton(GameObject& button, const char* caption, Color color) {
  Panel(button, color, true);
  Label(button, "Caption", (std::string("<b>") + caption + "</b>").c_str(), 72, Color{1, 1, 1, 1});
}

// Breathes between 1 and `scale`, for as long as the object lives.
void Breathe(GameObject& object, float scale, float period) {
  engine::DOScale(object.transform(), scale, period)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetUpdate(true);
}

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

// A dimmed screen with a card in the middle; the card's button is moved onto the card.
GameObject& Card(GameObject& screen, const char* title, Vec2 size, const char* buttonName,
                 const char* caption, Color buttonColor) {
  RectOf(screen).Stretch();
  Picture(screen, nullptr, kShade, true);  // keeps presses off the run behind
  screen.AddComponent<engine::CanvasGroup>();
  GameObject& card = Node("Card", screen);
  RectOf(card).Anchor({0.5f, 0.5f}, size);
  Panel(card, kCard, true);
  Text& heading = Label(card, "Title", (std::string("<b>") + title + "</b>").c_str(), 80, kInk);
  RectOf(heading.gameObject()).Anchor({0.5f, 1}, {size.x - 80, 140}, {0, -60});
  heading.gameObject().GetComponent<RectTransform>()->pivot = {0.5f, 1};
  if (GameObject* button = Find(screen, buttonName)) {
    button->transform().SetParent(&card.transform(), false);
    RectOf(*button).Anchor({0.5f, 0}, {520, 160}, {0, 60});
    RectOf(*button).pivot = {0.5f, 0};
    DressButton(*button, caption, buttonColor);
  }
  return card;
}

void DressWinCard(GameObject& screen, UIManager& ui) {
  GameObject& card =
      Card(screen, "LEVEL COMPLETE!", {900, 1060}, GameScenes::kNextButton, "NEXT", kGreen);
  GameObject& crystal = Node("Crystal", card);
  RectOf(crystal).Anchor({0.5f, 0.5f}, {300, 300}, {0, 110});
  Picture(crystal, GameSprites::Crystal(), Color{1, 1, 1, 1});
  Breathe(crystal, 1.06f, 0.8f);
  GameObject& earned = Node("Earnings", card);
  RectOf(earned).Anchor({0.5f, 0.5f}, {600, 120}, {0, -130});
  Panel(earned, Color{0.95f, 0.85f, 0.6f, 1}, false);
  Text& amount = Label(earned, "Text", "+0 $", 72, kInk);
  ui.winEarningsLabel = amount;
}

void DressFailCard(GameObject& screen) {
  GameObject& card =
      Card(screen, "LEVEL FAILED", {900, 820}, GameScenes::kRetryButton, "RETRY", kOrange);
  Text& line = Label(card, "Message", "The chain broke. Try again!", 56, kInk);
  RectOf(line.gameObject()).Anchor({0.5f, 0.5f}, {760, 200}, {0, 40});
}

}  // namespace

void DressGameScreens(GameObject& canvas, UIManager& ui) {
  engine::Canvas& root = canvas.AddComponent<engine::Canvas>();
  root.matchWidthOrHeight = 0.5f;
  DressHud(canvas, ui);
  if (GameObject* menu = Find(canvas, "PreLevelMenu")) DressStartMenu(*menu);
  if (GameObject* tutorial = Find(canvas, "SwerveTutorial")) DressTutorial(*tutorial);
  if (GameObject* business = Find(canvas, "BusinessUI")) DressBusinessPanel(*business);
  if (GameObject* win = Find(canvas, "WinCanvas")) DressWinCard(*win, ui);
  if (GameObject* fail = Find(canvas, "FailCanvas")) DressFailCard(*fail);
}
