#pragma once
// The two level-end cards as the game builds them, under a canvas of the reference size with
// a stand-in for the heads-up money panel, shown through the real UI coordinator. Time is
// driven by the world's frames.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/EventManager.h"
#include "core/GameSettings.h"
#include "core/publisher/Kestrine.h"
#include "core/widgets/ScreenKit.h"
#include "levelend/FailCanvasController.h"
#include "levelend/LevelEndCards.h"
#include "levelend/WinCanvasController.h"
#include "platform/ScriptedInput.h"
#include "platform/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "support/TempDataDirectory.h"
#include "ui/UIManager.h"

namespace cardtest {

inline constexpr float kFrame = 1.0f / 60.0f;

/// Counts what the cards raise on the event hub.
struct Raised {
  int next = 0;
  int retry = 0;
  void Next() { ++next; }
  void Retry() { ++retry; }
};

class CardFixture : public testing::Test {
 protected:
  CardFixture() {
    engine::PlayerPrefs::ResetForTests();
    Kestrine::ClearRecorded();
    world.input().screenSize = {1080, 1920};
    world.SetInputSource(&script);
    settings.dynamicBarArrowSpeed = 1;
    settings.loseItButtonDelay = 2;
    settings.levelEndOfferFillDuration = 0.5f;

    canvas = &world.CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    // The money panel of the heads-up display: top right, a coin and the amount.
    engine::GameObject& hud = ScreenKit::Node("Hud", *canvas);
    ScreenKit::RectOf(hud).Stretch();
    money = &ScreenKit::Node("MoneyPanel", hud);
    ScreenKit::RectOf(*money).Anchor({1, 1}, {330, 110}, {-40, -90});
    coin = &ScreenKit::Node("Coin", *money);
    ScreenKit::RectOf(*coin).Anchor({0, 0.5f}, {90, 90}, {12, 0});
    moneyText = &ScreenKit::Label(*money, "Text", "1000", 60, ScreenKit::kWhite);

    cards = BuildLevelEndCards(*canvas, &settings);
    win = cards.win;
    fail = cards.fail;
    win->crystalTarget = ScreenKit::RectOf(*coin);
    win->currencyPanel = money->transform();
    win->totalScoreText = *moneyText;

    // The coordinator wakes with its cards set, as the scene builds it.
    engine::GameObject& coordinator = world.CreateGameObject("UI");
    coordinator.SetActive(false);
    ui = &coordinator.AddComponent<UIManager>();
    ui->winCanvasController = *win;
    ui->failCanvasController = *fail;
    coordinator.SetActive(true);
    EventManager::NextClicked.Add(&raised, &Raised::Next);
    EventManager::RetryClicked.Add(&raised, &Raised::Retry);
  }

  ~CardFixture() override {
    EventManager::NextClicked.Remove(&raised, &Raised::Next);
    EventManager::RetryClicked.Remove(&raised, &Raised::Retry);
    engine::PlayerPrefs::ResetForTests();
  }

  void Show(const WinCanvasArgs& args) {
    ui->ShowWinCanvas(args);
    Step(1);  // the card starts
  }
  WinCanvasArgs Earnings(int achieved, int total = 1000) {
    WinCanvasArgs args;
    args.achievedScore = achieved;
    args.totalScore = total;
    return args;
  }

  void Step(int frames, float dt = kFrame) {
    for (int i = 0; i < frames; ++i) world.Step(dt);
  }
  void Run(float seconds) { Step(int(seconds / kFrame + 0.5f)); }
  bool StepUntil(const std::function<bool()>& done, float maxSeconds = 10) {
    for (int i = 0; i < int(maxSeconds / kFrame) && !done(); ++i) world.Step(kFrame);
    return done();
  }
  /// Presses a control by name, as scripts and the bot do, in the next frame.
  void Press(const std::string& control) {
    script.Add(
        {world.clock().unscaledTime + 0.001, engine::ScriptedEvent::Kind::Press, control, {}});
    Step(1);
  }

  engine::GameObject& Named(const std::string& path) {
    engine::Transform* found = canvas->transform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found->gameObject();
  }
  bool Pressable(const std::string& path) {
    auto* button = Named(path).GetComponent<engine::Button>();
    return button && button->CanBePressed();
  }
  float ArrowX() const { return win->multiplierArrowImage->anchoredPosition.x; }

  int EventsNamed(const std::string& name) const {
    int found = 0;
    for (const Kestrine::RecordedEvent& e : Kestrine::Recorded()) found += e.name == name;
    return found;
  }

  testsupport::TempDataDirectory data;
  engine::World world;
  engine::ScriptedInput script;
  GameSettings settings;
  engine::GameObject* canvas = nullptr;
  engine::GameObject* money = nullptr;
  engine::GameObject* coin = nullptr;
  engine::Text* moneyText = nullptr;
  LevelEndCards cards;
  WinCanvasController* win = nullptr;
  FailCanvasController* fail = nullptr;
  UIManager* ui = nullptr;
  Raised raised;
};

}  // namespace cardtest
