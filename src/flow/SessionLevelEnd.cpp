// The level end of the session: from the finish line through the store street, the money
// tower and the save, to the level-complete card.
#include "candles/PriceManager.h"
#include "flow/GameSettings.h"
#include "flow/HighScoreManager.h"
#include "flow/SessionManager.h"
#include "flow/publisher/Kestrine.h"
#include "flow/publisher/VNAdvertisementManager.h"
#include "levelend/BusinessController.h"
#include "levelend/LevelEndWall.h"
#include "liveops/AdvertisementManager.h"
#include "liveops/CustomEventManager.h"
#include "movement/FrontStackMovementManager.h"
#include "movement/PlayerMovementController.h"
#include "persistence/SaveData.h"
#include "platform/Math.h"
#include "platform/render/Text3D.h"
#include "platform/tween/Tweens.h"
#include "ui/CameraRig.h"
#include "ui/FeedbackManager.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"

void SessionManager::BusinessPassed() {
  if (_feedbackManager) _feedbackManager->PlayHaptic(HapticTypes::Success);
  SoundManager::Play("Sell");
  _businessPassed = true;
  if (levelEndBusiness) levelEndBusiness->DisableButtons();
}

engine::Routine SessionManager::LevelCompletedRoutine() {
  const GameSettings& settings = *gameSettings;
  if (playerMovementController) {
    playerMovementController->StopSplineFollow();
    playerMovementController->DisableSwipe();
  }
  if (raiserCamera) raiserCamera->SwitchToBusinessCamera();
  if (uiManager) uiManager->OpenBusinessUI();
  if (levelEndBusiness) {
    levelEndBusiness->RefreshStoreState();
    levelEndBusiness->EnableButtons();
  }

  co_await engine::WaitUntil{[this] { return _businessPassed; }};
  if (uiManager) uiManager->CloseBusinessUI();

  if (!_saveData->storesBought.empty()) {
    if (levelEndBusiness && frontStackMovementManager) {
      frontStackMovementManager->TweenCandles(
          levelEndBusiness->GetCandlePoints(frontStackMovementManager->GetStackableCount()));
      levelEndBusiness->BusinessAnimations();
    }
    co_await engine::WaitForSeconds{settings.levelEndSellAnimationDuration};
  }

  if (raiserCamera) raiserCamera->SwitchToRaisingCamera();
  co_await engine::WaitForSeconds{settings.levelEndMoneyFirstDropWaitDuration};

  const int firstScore = _saveData->coin;
  const float price =
      priceManager ? priceManager->GetPrice(_saveData->storesBought, settings.storeMultipliers) : 0;
  const int newScore = engine::TruncateToInt(price);
  Kestrine::LevelCompleted(_saveData->levelNumber, Params::New().Set("score", newScore));
  const bool isHighScore = HighScoreManager::CheckHighScore(newScore, _saveData->playerHighScore);
  const float ySplit = levelEndWall ? levelEndWall->GetYSplit() : 0;
  const float totalHeight = std::max(0.0f, settings.heightPerScore * newScore - ySplit);
  const engine::Vec3 towerStart = moneyTower ? moneyTower->transform().Position() : engine::Vec3(0);

  engine::Ref<engine::GameObject> tower = moneyTower;
  engine::Ref<engine::Text3D> counter = moneyTowerMoneyCount;
  engine::Ref<LevelEndWall> wall = levelEndWall;
  engine::DOFloat(0.0f, totalHeight, settings.levelEndRaiseDuration,
                  [=](float raisedHeight) {
                    if (tower) {
                      tower->transform().SetPosition(towerStart + engine::Vec3(0, raisedHeight, 0));
                    }
                    if (wall) wall->ActivateLayerAtHeight(raisedHeight + towerStart.y);
                    int shown = 0;
                    if (totalHeight > 0) {
                      shown = std::max(
                          0, engine::RoundToInt(double(raisedHeight) / totalHeight * newScore));
                    }
                    if (counter) counter->SetText(std::to_string(shown));
                    if (wall) wall->PlaceHighScoreIndicator(raisedHeight);
                  })
      .SetEase(engine::Ease::OutQuart)
      .SetLink(*this)
      .OnComplete([wall, isHighScore] {
        if (isHighScore && wall) wall->ColorLastActiveLayer();
      });
  co_await engine::WaitForSeconds{settings.levelEndRaiseDuration};

  if (isHighScore) {
    _saveData->playerHighScore = newScore;
    if (confettiHandler) confettiHandler->PopConfetti();
    co_await engine::WaitForSeconds{settings.levelEndConfettiWaitDuration};
  } else {
    if (raiserCamera) raiserCamera->SwitchToHighScoreCamera();
    co_await engine::WaitForSeconds{settings.levelEndHighScoreWaitDuration};
  }

  _saveData->coin = engine::SaturatingAdd(firstScore, newScore);
  _saveData->levelNumber += 1;
  SaveRecord();

  if (settings.interstitialTriggerOnLevelEnd && _advertisementManager &&
      _advertisementManager->IsInterstitialReady(_saveData->levelNumber - 1)) {
    StartCoroutine(InterstitialRoutine(newScore, firstScore, isHighScore));
    co_return;
  }
  ShowLevelEndCard(newScore, firstScore, isHighScore);
}

engine::Routine SessionManager::InterstitialRoutine(int newScore, int firstScore,
                                                    bool isHighScore) {
  // Shared with the service's callbacks, which may outlive this scene.
  auto adOpened = std::make_shared<bool>(false);
  engine::Ref<SessionManager> self(this);
  VNAdvertisementManager& service = VNAdvertisementManager::Instance();
  service.onInterstitialAdOpenedEvent = [adOpened] { *adOpened = true; };
  service.onInterstitialAdClosedEvent = [self, newScore, firstScore, isHighScore] {
    if (SessionManager* session = self.Get()) {
      session->ShowLevelEndCard(newScore, firstScore, isHighScore);
    }
  };
  if (_advertisementManager) _advertisementManager->ShowInterstitial(_saveData->levelNumber - 1);
  co_await engine::WaitForSeconds{3.0f};
  if (!*adOpened) ShowLevelEndCard(newScore, firstScore, isHighScore);
}

void SessionManager::ShowLevelEndCard(int newScore, int firstScore, bool isHighScore) {
  _levelEndCardShown = true;
  GetCurrentLevel(true, CustomEventManager::CurrentCandleMode());
  SoundManager::Play("Win", 1.0f);
  // No item offer runs until the item catalogues arrive, so the card shows the earnings only.
  WinCanvasArgs args;
  args.achievedScore = newScore;
  args.totalScore = firstScore;
  args.isHighScore = isHighScore;
  if (uiManager) uiManager->ShowWinCanvas(args);
}
