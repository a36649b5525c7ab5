#pragma once
// The level end of a level attempt: from the finish line through the store street, the
// money tower rising along the score wall and the save of the money and the next level, to
// the interstitial and the level-complete card. Owned by the session, whose timed
// sequences and tweens it runs, so it lives and ends with the session.
#include "platform/Coroutine.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

class AdvertisementManager;
class BusinessController;
class CameraRaiser;
class ConfettiHandler;
class FeedbackManager;
class FrontStackMovementManager;
class GameSettings;
class ItemManager;
class LevelEndWall;
class PlayerMovementController;
class PriceManager;
class SessionManager;
class UIManager;
struct SaveData;

namespace engine {
class Text3D;
}

class SessionLevelEnd {
 public:
  engine::Ref<SessionManager> session;   // the owner; set when the session wakes
  GameSettings* gameSettings = nullptr;  // the process-wide tuning asset
  engine::Ref<PlayerMovementController> playerMovementController;
  engine::Ref<FrontStackMovementManager> frontStackMovementManager;
  engine::Ref<PriceManager> priceManager;
  engine::Ref<CameraRaiser> raiserCamera;
  engine::Ref<ConfettiHandler> confettiHandler;
  engine::Ref<FeedbackManager> feedbackManager;
  engine::Ref<UIManager> uiManager;
  engine::Ref<ItemManager> itemManager;
  engine::Ref<BusinessController> levelEndBusiness;
  engine::Ref<LevelEndWall> levelEndWall;
  engine::Ref<engine::GameObject> moneyTower;
  engine::Ref<engine::Text3D> moneyTowerMoneyCount;

  /// The finish line was crossed: the level end runs as one of the session's sequences.
  void OnLevelCompleted();
  /// The control that leaves the level-end stores.
  void BusinessPassed();
  /// Ends the level with the level-complete card.
  void ShowLevelEndCard(int newScore, int firstScore, bool isHighScore);
  bool LevelEndCardShown() const { return _levelEndCardShown; }

 private:
  engine::Routine LevelCompletedRoutine();
  engine::Routine InterstitialRoutine(int newScore, int firstScore, bool isHighScore);

  SaveData& Data() const;
  void SaveRecord();
  AdvertisementManager* Ads() const;

  bool _businessPassed = false;
  bool _levelEndCardShown = false;
};
