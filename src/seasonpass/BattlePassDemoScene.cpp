/*
 * Builds the season pass demo and plays the host's part while it runs. BuildBattlePassDemoScene
 * creates the panel and a canvas with two buttons, then hands their references to the scene
 * component, whose Start binds them. From then on button presses go to the panel controller, and
 * the controller's events come back to the handlers here. The label of waiting blooms is redrawn
 * from the stored count at the start, when points are added and when the panel closes.
 */
#include "seasonpass/BattlePassDemoScene.h"

#include "core/publisher/VarnelLogger.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "seasonpass/BattlePassPanel.h"
#include "seasonpass/BattlePassPanelBuilder.h"
#include "seasonpass/BattlePassPanelController.h"
#include "seasonpass/BattlePassPrefManager.h"
#include "seasonpass/BattlePassSprites.h"
#include "seasonpass/BattlePassUiKit.h"

using Controller = BattlePassPanelController;

void BattlePassDemoScene::Start() {
  if (engine::Button* show = ShowBattlePassPanelButton.Get()) {
    show->AddListener(*this, &BattlePassDemoScene::OnShowClicked);
  }
  if (engine::Button* add = AddPassPointButton.Get()) {
    add->AddListener(*this, &BattlePassDemoScene::OnAddClicked);
  }
  // These events belong to the controller class, not to one instance, so they can outlive this
  // scene. They are bound before Initialize below, so that anything it raises already has a
  // listener.
  Controller::OnAddBattlePassPoint.Add(*this, &BattlePassDemoScene::OnPointAdded, "OnPointAdded");
  Controller::OnAllTiersUnlocked.Add(*this, &BattlePassDemoScene::OnAllTiersUnlocked,
                                     "OnAllTiersUnlocked");
  Controller::OnGiveTierReward.Add(*this, &BattlePassDemoScene::OnGiveTierReward,
                                   "OnGiveTierReward");
  Controller::OnShowRewarded.Add(*this, &BattlePassDemoScene::OnShowRewarded, "OnShowRewarded");
  if (Controller* controller = passPanelController.Get()) controller->Initialize();
  ShowWaitingPoints();
}

// Every Add on the shared events in Start has its Remove here; a pair left incomplete would keep a
// handler of a destroyed scene registered.
void BattlePassDemoScene::OnDestroy() {
  Controller::OnAddBattlePassPoint.Remove(*this, &BattlePassDemoScene::OnPointAdded);
  Controller::OnAllTiersUnlocked.Remove(*this, &BattlePassDemoScene::OnAllTiersUnlocked);
  Controller::OnGiveTierReward.Remove(*this, &BattlePassDemoScene::OnGiveTierReward);
  Controller::OnShowRewarded.Remove(*this, &BattlePassDemoScene::OnShowRewarded);
}

void BattlePassDemoScene::Update() {
  // The panel turns waiting blooms into tiers; tell the new count once it closes.
  Controller* controller = passPanelController.Get();
  // A missing controller or panel counts as not shown.
  BattlePassPanel* panel = controller ? controller->_battlePassPanel.Get() : nullptr;
  const bool shown = panel && panel->gameObject().ActiveSelf();
  // Only the change from shown to hidden redraws the label. Without the remembered state the text
  // would be rebuilt in each frame in which the panel is closed.
  if (_panelWasShown && !shown) ShowWaitingPoints();
  _panelWasShown = shown;
}

void BattlePassDemoScene::OnShowClicked() {
  if (Controller* controller = passPanelController.Get()) controller->ShowPanel();
}

// The label is not touched here: OnPointAdded redraws it when the controller reports the points.
void BattlePassDemoScene::OnAddClicked() { Controller::AddBattlePassPoint(1); }

void BattlePassDemoScene::OnPointAdded(int points) {
  VarnelLogger::Log("Battle Pass Point : " + std::to_string(points), LogEnvironment::Development);
  // The label shows the stored total, not the `points` of this event, which go only to the log.
  ShowWaitingPoints();
}

void BattlePassDemoScene::OnAllTiersUnlocked() {
  VarnelLogger::Log("All Tiers Unlocked", LogEnvironment::Development);
}

void BattlePassDemoScene::OnGiveTierReward(ButtonRect, std::string rewardId, Done onComplete) {
  VarnelLogger::WarningLog("WARNING! Call game reward manager. RewardId : " + rewardId,
                           LogEnvironment::Development);
  // Reports the reward as given although nothing is handed out, so a pass that waits for the
  // answer can go on. The callback may be empty.
  if (onComplete) onComplete();
}

void BattlePassDemoScene::OnShowRewarded(std::string, ButtonRect, Done onFinished, Done, Done,
                                         std::function<void(bool)>) {
  VarnelLogger::WarningLog("WARNING! Call your game rewarded video function",
                           LogEnvironment::Development);
  // Of the callbacks only this one is used, so in the demo each video counts as watched to the
  // end; the skipped, failed and ready answers are never given. It runs before this handler
  // returns.
  if (onFinished) onFinished();
}

void BattlePassDemoScene::ShowWaitingPoints() {
  if (engine::Text* text = pointsText.Get()) {
    text->SetText("Blooms waiting: <b>" +
                  std::to_string(BattlePassPrefManager::GetBattlePassPointCount()) + "</b>");
  }
}

void BuildBattlePassDemoScene(const BattlePassDemoPictures& pictures) {
  using namespace BattlePassUiKit;
  engine::World& world = engine::World::Current();
  world.CreateGameObject("EventSystem").AddComponent<engine::EventSystem>();
  // The reward list is built here, so the pictures the ladder needs are drawn while the scene is
  // being set up, before its canvas exists.
  BattlePassPanelController& controller =
      BuildBattlePassPanel(BuildBattlePassDemoRewards(pictures));

  engine::GameObject& canvas = world.CreateGameObject("SeasonPassDemo");
  canvas.AddComponent<engine::Canvas>();
  RectOf(canvas).Stretch();
  Picture(canvas, BattlePassSprites::Backdrop(), engine::Color{0.7f, 0.7f, 0.8f, 1}, true);
  // The component is added before its references are filled in. Start has to run after the
  // assignments below, because it skips a button that is still null and would leave it without a
  // listener.
  BattlePassDemoScene& demo = canvas.AddComponent<BattlePassDemoScene>();
  demo.passPanelController = controller;

  const engine::Vec2 middle{0.5f, 0.5f};
  Label(Place("Title", canvas, middle, {1000, 120}, {0, 620}), "Text", "<b>SEASON PASS DEMO</b>",
        84, kWhite);
  Label(Place("Hint", canvas, middle, {900, 130}, {0, 500}), "Text",
        "The pass asks; this scene answers like a game would, with a log line for each.", 38,
        kLavender);
  Picture(Place("Bloom", canvas, middle, {300, 300}, {0, 190}), BattlePassSprites::Bloom(), kWhite);
  // Created empty: Start writes the first count through ShowWaitingPoints.
  demo.pointsText =
      Label(Place("Points", canvas, middle, {900, 80}, {0, -20}), "Text", "", 54, kWhite);
  demo.ShowBattlePassPanelButton =
      TextButton(Place("ShowBattlePassPanelButton", canvas, middle, {720, 170}, {0, -240}), kGold,
                 "SHOW PASS", 72, kInk);
  demo.AddPassPointButton = TextButton(
      Place("AddPassPointButton", canvas, middle, {720, 170}, {0, -450}), kPink, "+1 BLOOM", 72);
}
