#include "flow/SessionManager.h"

#include "flow/EventManager.h"
#include "flow/FinishLine.h"
#include "flow/GameSettings.h"
#include "flow/publisher/Kestrine.h"
#include "flow/publisher/RemoteConfig.h"
#include "flow/publisher/VNAdvertisementManager.h"
#include "levelend/BrandNamingRenderer.h"
#include "levelend/BusinessController.h"
#include "levelend/LevelEndWall.h"
#include "liveops/AdvertisementManager.h"
#include "liveops/CustomEventManager.h"
#include "liveops/DynamicResolutionManager.h"
#include "movement/PlayerMovementController.h"
#include "movement/SwerveInputManager.h"
#include "persistence/LevelLoader.h"
#include "persistence/PersistentManagerRoot.h"
#include "persistence/SaveData.h"
#include "persistence/SaveSystem.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "progression/ItemManager.h"
#include "progression/UpgradeManager.h"
#include "ui/CameraRig.h"
#include "ui/FeedbackManager.h"
#include "ui/UIManager.h"

using engine::PlayerPrefs;
using engine::World;

// ---- creation and start ------------------------------------------------------------

void SessionManager::Awake() {
  Singleton<SessionManager>::Awake();
  _sessionData = SessionData{};
  World& world = World::Current();

  PersistentManagerRoot* root = world.FindObjectOfType<PersistentManagerRoot>();
  if (!root) {
    // The game scene was opened by itself: make a root that does not load a level over it.
    if (persistentManagerRootPrefab) {
      root = world.Instantiate(*persistentManagerRootPrefab).GetComponent<PersistentManagerRoot>();
    }
    if (root) root->isUsingPreloadScene = false;
  } else if (LevelLoader* loader = root->GetLevelLoader()) {
    if (engine::GameObject* level = loader->GetLevelPrefab()) {
      currentLevelObject = world.Instantiate(*level);
    }
    if (uiManager) uiManager->SetBackground(loader->GetCurrentBackground());
    world.renderSettings().fogColor = loader->GetCurrentFogColor();
  }
  _persistentManagerRoot = root;

  // The store street stands 78 units beyond the finish line.
  FinishLine* finish = world.FindObjectOfType<FinishLine>();
  if (levelEndBusiness && finish) {
    engine::Vec3 p = levelEndBusiness->transform().Position();
    p.z = finish->EndZ() + 78.0f;
    levelEndBusiness->transform().SetPosition(p);
  }

  if (!world.FindObjectOfType<engine::EventSystem>() && eventSystemPrefab) {
    world.DontDestroyOnLoad(world.Instantiate(*eventSystemPrefab));
  }
  _advertisementManager = world.FindObjectOfType<AdvertisementManager>();
  if (root) _saveData = root->GetSaveSystem().SharedData();
  if (!_saveData) {
    engine::Log::Error("no save record: the session plays on a fresh one");
    _saveData = std::make_shared<SaveData>();
  }
  GetCurrentLevel(true, Items::CandleTypes::CORE_LOOP);
}

void SessionManager::Start() {
  engine::Time::SetTargetFrameRate(RemoteConfig::GetInstance().GetInt("android_target_fps", 60));
  InitializeSession();
  if (levelEndWall) levelEndWall->PlaceHighScoreIndicator(_saveData->playerHighScore);
  if (_persistentManagerRoot && _persistentManagerRoot->GetLevelLoader()) {
    _persistentManagerRoot->GetLevelLoader()->CloseLoadingScreen();
  }
  if (dynamicResolutionManager) dynamicResolutionManager->AdjustPerformance();
}

void SessionManager::OnEnable() {
  EventManager::SessionLost.Add(this, &SessionManager::OnSessionLost);
  EventManager::CoinCollected.Add(this, &SessionManager::OnCoinCollected);
  EventManager::LevelCompleted.Add(this, &SessionManager::OnLevelCompleted);
  EventManager::NextClicked.Add(this, &SessionManager::OnNextClicked);
  EventManager::RetryClicked.Add(this, &SessionManager::OnRetryClicked);
  EventManager::UpgradePurchased.Add(this, &SessionManager::OnUpgradePurchased);
  VNAdvertisementManager::OnBannerFullScreenOpenedEvent.Add(this, &SessionManager::PauseGame);
  VNAdvertisementManager::OnBannerFullScreenDismissedEvent.Add(this, &SessionManager::ResumeGame);
}

void SessionManager::OnDisable() {
  EventManager::SessionLost.Remove(this, &SessionManager::OnSessionLost);
  EventManager::CoinCollected.Remove(this, &SessionManager::OnCoinCollected);
  EventManager::LevelCompleted.Remove(this, &SessionManager::OnLevelCompleted);
  EventManager::NextClicked.Remove(this, &SessionManager::OnNextClicked);
  EventManager::RetryClicked.Remove(this, &SessionManager::OnRetryClicked);
  EventManager::UpgradePurchased.Remove(this, &SessionManager::OnUpgradePurchased);
  VNAdvertisementManager::OnBannerFullScreenOpenedEvent.Remove(this, &SessionManager::PauseGame);
  VNAdvertisementManager::OnBannerFullScreenDismissedEvent.Remove(this,
                                                                  &SessionManager::ResumeGame);
}

void SessionManager::InitializeSession() {
  SaveData& data = *_saveData;
  if (uiManager) uiManager->SetLevelNumber(data.levelNumber);
  if (gameSettings) {
    gameSettings->soundEnabled = data.isSoundEnabled;
    gameSettings->hapticEnabled = data.isVibrationEnabled;
  }
  if (upgradeManager)
    upgradeManager->SetUpgradeData(data.firstStackLevel, data.bonusLevel, data.coin);
  if (itemManager) itemManager->InitItems();
  _sessionData.CoinsCollected = data.coin;
  if (uiManager) {
    uiManager->SetCoin(data.coin);
    uiManager->StartSwerveTutorial();
  }
  _isWaitingForStartInput = true;
  if (levelEndBusiness) levelEndBusiness->RefreshStoreState();
  _feedbackManager = World::Current().FindObjectOfType<FeedbackManager>();

  if (!data.brandName.empty()) {
    if (brandNamingRenderer) brandNamingRenderer->SetText(data.brandName, data.brandFontIndex);
    return;
  }
  if (!gameSettings) return;
  const int start = gameSettings->brandStartLevel;
  const int rate = gameSettings->brandForceLevelRate;
  const int level = data.levelNumber;
  const std::string key = "Force_Brand" + std::to_string(level);
  bool onRate = false;
  if (level >= start) {
    if (rate == -1 || rate == 1) {
      onRate = true;
    } else if (rate == 0) {
      onRate = level == start;
    } else {
      onRate = (level - start) % rate == 0;
    }
  }
  if (onRate && PlayerPrefs::GetInt(key, 0) == 0) {
    if (uiManager) uiManager->ShowBrandingPopup(true);
    PlayerPrefs::SetInt(key, 1);
  }
}

// ---- the run -----------------------------------------------------------------------

void SessionManager::StartGameButtonFunc() {
  if (!_isWaitingForStartInput) return;
  if (swerveInputManager && !swerveInputManager->GetInputEnabled()) return;
  _isWaitingForStartInput = false;
  if (uiManager) uiManager->StopSwerveTutorial();
  StartSession();
  if (_startGameButton) _startGameButton->SetActive(false);
}

void SessionManager::StartSession() {
  const int level = _saveData->levelNumber;
  if (playerMovementController) playerMovementController->StartMovement();
  if (uiManager) uiManager->HideUpgradeUI();
  Kestrine::LevelStarted(level);
  if (auto* trackPoint = World::Current().FindObjectOfType<CameraTrackPoint>()) {
    trackPoint->GetCloser();
  }
  if (playerMovementController && gameSettings) {
    playerMovementController->SetSpeed(gameSettings->initialPlayerSpeed);
  }
  if (movementCamera) movementCamera->ShowThisCamera();
  Kestrine::Event(Items::Name(CustomEventManager::CurrentCandleMode()) + "_level_started", level);
}

int SessionManager::GetCurrentLevel(bool forOffer, Items::CandleTypes candleType) const {
  const int level = _saveData ? _saveData->levelNumber : 1;
  if (!forOffer) return level;
  const std::string key = "Level_Played_" + Items::Name(candleType);
  const int value = PlayerPrefs::GetInt(
      key, candleType == Items::CandleTypes::CORE_LOOP ? level : 1, 0, GameSettings::kMaxCounter);
  PlayerPrefs::SetInt(key, value);
  return value;
}

int SessionManager::GetLastLevel(bool forOffer) const {
  const int level = _saveData ? _saveData->levelNumber : 1;
  if (!forOffer) return level - 1;
  const Items::CandleTypes mode = CustomEventManager::CurrentCandleMode();
  return PlayerPrefs::GetInt("Level_Played_" + Items::Name(mode),
                             mode == Items::CandleTypes::CORE_LOOP ? level - 1 : 1, 0,
                             GameSettings::kMaxCounter);
}

int SessionManager::GetMoney() const { return _saveData ? _saveData->coin : 0; }

void SessionManager::PauseGame() { engine::Time::SetTimeScale(0); }
void SessionManager::ResumeGame() { engine::Time::SetTimeScale(1); }

void SessionManager::SaveRecord() {
  if (_persistentManagerRoot) _persistentManagerRoot->GetSaveSystem().SaveTheData(*_saveData);
}

void SessionManager::SetSettingsSave(bool isVibrationEnabled, bool isSoundEnabled) {
  _saveData->isVibrationEnabled = isVibrationEnabled;
  _saveData->isSoundEnabled = isSoundEnabled;
  SaveRecord();
}

// ---- event hub listeners -----------------------------------------------------------

void SessionManager::OnCoinCollected(int collectedCoin) {
  // Only what is shown changes; the level end recomputes the money from the record.
  _sessionData.CoinsCollected = engine::SaturatingAdd(_sessionData.CoinsCollected, collectedCoin);
  if (uiManager) uiManager->SetCoin(_sessionData.CoinsCollected);
}

void SessionManager::OnUpgradePurchased(int cost) {
  SaveData& data = *_saveData;
  if (upgradeManager) {
    data.firstStackLevel = upgradeManager->GetThrowLevel();
    data.bonusLevel = upgradeManager->GetBonusLevel();
  }
  data.coin -= cost;
  if (uiManager) uiManager->SetCoin(data.coin);
  SaveRecord();
  if (upgradeManager)
    upgradeManager->SetUpgradeData(data.firstStackLevel, data.bonusLevel, data.coin);
  if (itemManager) itemManager->RefreshSceneItems();
}

void SessionManager::OnSessionLost() {
  _sessionLost = true;
  if (uiManager) uiManager->ShowFailCanvas();
  if (playerMovementController) playerMovementController->StopSplineFollow();
  Kestrine::LevelFailed(_saveData->levelNumber);
}

void SessionManager::OnRetryClicked() {
  if (_persistentManagerRoot && _persistentManagerRoot->GetLevelLoader()) {
    _persistentManagerRoot->GetLevelLoader()->ReloadLevel();
  }
}

void SessionManager::OnNextClicked() {
  if (gameSettings && !gameSettings->interstitialTriggerOnLevelEnd && _advertisementManager) {
    _advertisementManager->ShowInterstitial(_saveData->levelNumber - 1);
  }
  if (_persistentManagerRoot && _persistentManagerRoot->GetLevelLoader()) {
    _persistentManagerRoot->GetLevelLoader()->LoadNextLevel();
  }
}

void SessionManager::OnLevelCompleted() { StartCoroutine(LevelCompletedRoutine()); }
