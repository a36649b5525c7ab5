/*
 * Runs one level attempt in the game scene, from setting the scene up to asking the level loader
 * for the next level or a retry. Awake places the level and fetches the shared save record, Start
 * fills the menu from that record, and the start button begins the run; events from the hub then
 * drive the rest through the listeners added in OnEnable. The record is the lasting state, changed
 * in memory and then written by SaveRecord, while the session data holds only the money on
 * display. The level end and the rewarded bonuses are handled by two member objects that point
 * back to this one, and calls for them are passed straight on.
 */
#include "flow/SessionManager.h"

#include "core/EventManager.h"
#include "core/GameSettings.h"
#include "core/publisher/Kestrine.h"
#include "core/publisher/RemoteConfig.h"
#include "core/publisher/VNAdvertisementManager.h"
#include "core/widgets/CameraRig.h"
#include "core/widgets/FeedbackManager.h"
#include "levelend/BrandNamingRenderer.h"
#include "levelend/BusinessController.h"
#include "levelend/LevelEndWall.h"
#include "liveops/AdvertisementManager.h"
#include "liveops/CustomEventManager.h"
#include "liveops/DynamicResolutionManager.h"
#include "movement/PlayerMovementController.h"
#include "movement/SwerveInputManager.h"
#include "persistence/FinishLine.h"
#include "persistence/LevelLoader.h"
#include "persistence/PersistentManagerRoot.h"
#include "persistence/SaveData.h"
#include "persistence/SaveSystem.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/text/FontFamily.h"
#include "platform/ui/EventSystem.h"
#include "progression/ItemManager.h"
#include "progression/UpgradeManager.h"
#include "ui/UIManager.h"

using engine::PlayerPrefs;
using engine::World;

// ---- creation and start ------------------------------------------------------------

void SessionManager::Awake() {
  Singleton<SessionManager>::Awake();
  // The level end reaches the record, the ads and the coroutines through this reference, so it is
  // set before any event can start it.
  levelEnd.session = engine::Ref<SessionManager>(this);
  rewards.session = engine::Ref<SessionManager>(this);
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
      // The level is placed before the finish line is looked for below, so that a finish line
      // inside it can be found.
      currentLevelObject = world.Instantiate(*level);
    }
    if (uiManager) uiManager->SetBackground(loader->GetCurrentBackground());
    world.renderSettings().fogColor = loader->GetCurrentFogColor();
  }
  _persistentManagerRoot = root;

  // The store street stands 78 units beyond the finish line.
  FinishLine* finish = world.FindObjectOfType<FinishLine>();
  if (levelEndBusiness && finish) {
    // Only z changes: a finish line ending at z 200 puts the street at 278. Without a finish line
    // the street stays where the scene has it.
    engine::Vec3 p = levelEndBusiness->transform().Position();
    p.z = finish->EndZ() + 78.0f;
    levelEndBusiness->transform().SetPosition(p);
  }

  // The new event system survives scene loads, so the search finds it next time and no second one
  // is made.
  if (!world.FindObjectOfType<engine::EventSystem>() && eventSystemPrefab) {
    world.DontDestroyOnLoad(world.Instantiate(*eventSystemPrefab));
  }
  _advertisementManager = world.FindObjectOfType<AdvertisementManager>();
  // This shares the save system's own record rather than copying it, so changes made here are seen
  // there too.
  if (root) _saveData = root->GetSaveSystem().SharedData();
  if (!_saveData) {
    engine::Log::Error("no save record: the session plays on a fresh one");
    // Guarantees a record from here on, which is why later methods use _saveData without a test.
    _saveData = std::make_shared<SaveData>();
  }
  // Called for what it stores, not for its result: a core-loop counter that does not exist yet is
  // fixed at the level now being played. The level end raises levelNumber before it asks for
  // offers, so without this call a first attempt at level 5 would start the counter at 6.
  GetCurrentLevel(true, Items::CandleTypes::CORE_LOOP);
}

void SessionManager::Start() {
  // 60 frames per second is the fallback when the remote configuration gives no value.
  engine::Time::SetTargetFrameRate(RemoteConfig::GetInstance().GetInt("android_target_fps", 60));
  InitializeSession();
  if (levelEndWall) levelEndWall->PlaceHighScoreIndicator(_saveData->playerHighScore);
  // The loading screen goes only after InitializeSession, so the player does not see the menu
  // being filled.
  if (_persistentManagerRoot && _persistentManagerRoot->GetLevelLoader()) {
    _persistentManagerRoot->GetLevelLoader()->CloseLoadingScreen();
  }
  if (dynamicResolutionManager) dynamicResolutionManager->AdjustPerformance();
}

// Each listener added here needs its counterpart in OnDisable.
void SessionManager::OnEnable() {
  EventManager::SessionLost.Add(this, &SessionManager::OnSessionLost);
  EventManager::CoinCollected.Add(this, &SessionManager::OnCoinCollected);
  EventManager::NextClicked.Add(this, &SessionManager::OnNextClicked);
  EventManager::RetryClicked.Add(this, &SessionManager::OnRetryClicked);
  EventManager::UpgradePurchased.Add(this, &SessionManager::OnUpgradePurchased);
  EventManager::LevelCompleted.Add(this, &SessionManager::OnLevelCompleted);
  EventManager::WickCollected.Add(this, &SessionManager::WickCollected);
  // A banner opened to full screen covers the game, so time stands still until it is dismissed.
  VNAdvertisementManager::OnBannerFullScreenOpenedEvent.Add(this, &SessionManager::PauseGame);
  VNAdvertisementManager::OnBannerFullScreenDismissedEvent.Add(this, &SessionManager::ResumeGame);
}

// Mirrors OnEnable entry by entry. A listener left behind would still be called on a disabled or
// destroyed session, and one added twice could run twice for one event.
void SessionManager::OnDisable() {
  EventManager::SessionLost.Remove(this, &SessionManager::OnSessionLost);
  EventManager::CoinCollected.Remove(this, &SessionManager::OnCoinCollected);
  EventManager::NextClicked.Remove(this, &SessionManager::OnNextClicked);
  EventManager::RetryClicked.Remove(this, &SessionManager::OnRetryClicked);
  EventManager::UpgradePurchased.Remove(this, &SessionManager::OnUpgradePurchased);
  EventManager::LevelCompleted.Remove(this, &SessionManager::OnLevelCompleted);
  EventManager::WickCollected.Remove(this, &SessionManager::WickCollected);
  VNAdvertisementManager::OnBannerFullScreenOpenedEvent.Remove(this, &SessionManager::PauseGame);
  VNAdvertisementManager::OnBannerFullScreenDismissedEvent.Remove(this,
                                                                  &SessionManager::ResumeGame);
}

// Hands the record's values to the settings, the upgrades and the display, then decides whether to
// ask for a brand name. It needs the record that Awake put in place.
void SessionManager::InitializeSession() {
  SaveData& data = *_saveData;
  if (uiManager) uiManager->SetLevelNumber(data.levelNumber);
  // The settings asset is shared by all scenes, so the player's saved sound and vibration choices
  // are copied over it at every start.
  if (gameSettings) {
    gameSettings->soundEnabled = data.isSoundEnabled;
    gameSettings->hapticEnabled = data.isVibrationEnabled;
  }
  if (upgradeManager)
    upgradeManager->SetUpgradeData(data.firstStackLevel, data.bonusLevel, data.coin);
  if (itemManager) itemManager->InitItems();
  // The display counts on from the saved money, so coins picked up in the run are added to it.
  _sessionData.CoinsCollected = data.coin;
  if (uiManager) {
    uiManager->SetCoin(data.coin);
    uiManager->StartSwerveTutorial();
  }
  // Opens the gate that StartGameButtonFunc tests and closes again.
  _isWaitingForStartInput = true;
  if (levelEndBusiness) levelEndBusiness->RefreshStoreState();

  // A player who already has a brand name is not asked again; the name is only drawn.
  if (!data.brandName.empty()) {
    if (brandNamingRenderer) brandNamingRenderer->SetText(data.brandName, data.brandFontIndex);
    return;
  }
  if (!gameSettings) return;
  const int start = gameSettings->brandStartLevel;
  const int rate = gameSettings->brandForceLevelRate;
  const int level = data.levelNumber;
  // One key for each level, so the popup comes at most once per level even when the level is
  // retried.
  const std::string key = "Force_Brand" + std::to_string(level);
  bool onRate = false;
  // With start 3 and rate 4 the popup is due at levels 3, 7 and 11; level 5 leaves a remainder of
  // 2 and is passed over. Rate 1 or -1 means each level from 3 on, and rate 0 means level 3 alone,
  // which also keeps zero out of the division below.
  if (level >= start) {
    if (rate == -1 || rate == 1) {
      onRate = true;
    } else if (rate == 0) {
      onRate = level == start;
    } else {
      onRate = (level - start) % rate == 0;
    }
  }
  // The rate says when the popup is due, the stored mark whether it has already been shown. The
  // mark is set together with the popup, not when a name is entered, so closing it without a name
  // does not bring it back at this level.
  if (onRate && PlayerPrefs::GetInt(key, 0) == 0) {
    if (uiManager) uiManager->ShowBrandingPopup(true);
    PlayerPrefs::SetInt(key, 1);
  }
}

// ---- the run -----------------------------------------------------------------------

void SessionManager::StartGameButtonFunc() {
  // Only the first press starts the run; further presses find the gate closed.
  if (!_isWaitingForStartInput) return;
  // Tested before the gate is closed, so a press made while input is disabled is ignored and a
  // later one still works.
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
  // The row joins the chain here, at the real start: the stores preview hides the menu too.
  if (upgradeManager) upgradeManager->OnStartSession();
  // The level start is reported twice: here for the level as such, and at the end under a name
  // that begins with the current candle mode.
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

// Gives the level number or, with forOffer, the counter kept for the candle type. At level 12 a
// missing core-loop counter starts at 12 and that of any other type at 1, because progress in the
// main game does not count for an event.
int SessionManager::GetCurrentLevel(bool forOffer, Items::CandleTypes candleType) const {
  const int level = _saveData ? _saveData->levelNumber : 1;
  if (!forOffer) return level;
  const std::string key = "Level_Played_" + Items::Name(candleType);
  const int value = PlayerPrefs::GetInt(
      key, candleType == Items::CandleTypes::CORE_LOOP ? level : 1, 0, GameSettings::kMaxCounter);
  // Written back although the method is const, so that the starting value is fixed on the first
  // call and does not move with the level number later.
  PlayerPrefs::SetInt(key, value);
  return value;
}

// The counterpart of GetCurrentLevel that only reads: a missing counter gets a default but is not
// stored. With the record at level 8 the plain answer is 7.
int SessionManager::GetLastLevel(bool forOffer) const {
  const int level = _saveData ? _saveData->levelNumber : 1;
  if (!forOffer) return level - 1;
  const Items::CandleTypes mode = CustomEventManager::CurrentCandleMode();
  return PlayerPrefs::GetInt("Level_Played_" + Items::Name(mode),
                             mode == Items::CandleTypes::CORE_LOOP ? level - 1 : 1, 0,
                             GameSettings::kMaxCounter);
}

// Changes the display and the amount the upgrades work with, not the record. A caller that wants
// the amount kept must change the record and save it as well.
void SessionManager::SetCoin(int coinAmount) {
  _sessionData.CoinsCollected = coinAmount;  // coins picked up later count on from here
  if (uiManager) uiManager->SetCoin(coinAmount);
  if (upgradeManager && _saveData) {
    upgradeManager->SetUpgradeData(_saveData->firstStackLevel, _saveData->bonusLevel, coinAmount);
  }
}

int SessionManager::GetMoney() const { return _saveData ? _saveData->coin : 0; }

void SessionManager::PauseGame() { engine::Time::SetTimeScale(0); }
// Sets the scale to 1 whatever it was before the pause, so a slow-motion scale would not be
// restored.
void SessionManager::ResumeGame() { engine::Time::SetTimeScale(1); }

// Writes the whole record. Without a root there is no save system, and changes then last only as
// long as this session's record.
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
    // The upgrade manager holds the new levels by the time this event arrives, so they are copied
    // from it into the record.
    data.firstStackLevel = upgradeManager->GetThrowLevel();
    data.bonusLevel = upgradeManager->GetBonusLevel();
  }
  // The cost comes off the record and is then saved: 500 less 120 leaves 380. Whoever raises the
  // event must have checked that the money is enough, because the subtraction is not tested.
  data.coin -= cost;
  if (uiManager) uiManager->SetCoin(data.coin);
  SaveRecord();
  // The manager gets the reduced amount back, so that its next offers are measured against what is
  // left.
  if (upgradeManager)
    upgradeManager->SetUpgradeData(data.firstStackLevel, data.bonusLevel, data.coin);
  if (itemManager) itemManager->RefreshSceneItems();
}

// Nothing is saved on a loss. The record keeps its money and level number, so a retry plays the
// same level and the coins shown during the run are not kept.
void SessionManager::OnSessionLost() {
  _sessionLost = true;
  if (uiManager) uiManager->ShowFailCanvas();
  if (playerMovementController) playerMovementController->StopSplineFollow();
  Kestrine::LevelFailed(_saveData->levelNumber);
}

void SessionManager::OnLevelCompleted() { levelEnd.OnLevelCompleted(); }

void SessionManager::OnRetryClicked() {
  if (_persistentManagerRoot && _persistentManagerRoot->GetLevelLoader()) {
    _persistentManagerRoot->GetLevelLoader()->ReloadLevel();
  }
}

void SessionManager::OnNextClicked() {
  // The setting puts the interstitial either at the level end or on this button, so one finished
  // level does not ask for it in both places. The level end has already raised the number: after
  // level 5 the record says 6, and the ad is asked for with 5.
  if (gameSettings && !gameSettings->interstitialTriggerOnLevelEnd && _advertisementManager) {
    _advertisementManager->ShowInterstitial(_saveData->levelNumber - 1);
  }
  if (_persistentManagerRoot && _persistentManagerRoot->GetLevelLoader()) {
    _persistentManagerRoot->GetLevelLoader()->LoadNextLevel();
  }
}

// Takes over the record the save system holds now, in case it has been replaced since Awake; if
// there is none, the present one stays. References taken from the old record must not be used
// after this call.
SaveData& SessionManager::ReReadRecord() {
  if (_persistentManagerRoot) {
    if (const auto& live = _persistentManagerRoot->GetSaveSystem().SharedData()) _saveData = live;
  }
  return *_saveData;
}

// ---- stores and brand, as the street and the naming popup see them --------------------

void SessionManager::BuyStore(int storeIndex, int price) {
  // The record is fetched again first, so that the purchase lands in the one the save system
  // holds. At the level end this runs before the money is read: 1000 less a store at 300 makes 700
  // the base for the level's earnings.
  SaveData& data = ReReadRecord();
  data.coin -= price;
  if (uiManager) uiManager->SetCoin(data.coin);
  data.storesBought.push_back(storeIndex);
  // Money and store are saved together, so a purchase cannot be kept without its price.
  SaveRecord();
  Kestrine::Event("business_area_opened", storeIndex);
}

// Returns a copy, so a list fetched earlier does not show a store bought afterwards.
std::vector<int> SessionManager::GetBoughtStores() const { return _saveData->storesBought; }
std::vector<int> SessionManager::GetWatchedBusinessRewardeds() const {
  return _saveData->rewardedWatchedForStore;
}

std::string SessionManager::GetBrandName() const { return _saveData->brandName; }
int SessionManager::GetBrandFontIndex() const { return _saveData->brandFontIndex; }
std::shared_ptr<engine::FontFamily> SessionManager::GetBrandFont() const {
  // Null when the scene has no brand renderer, so callers must test the result.
  return brandNamingRenderer ? brandNamingRenderer->GetFont(_saveData->brandFontIndex) : nullptr;
}

// ---- small-business preview ----------------------------------------------------------

void SessionManager::ShowSmallBusinessMenu() {
  // Shows the same street as the level end, but from the menu and without starting
  // LevelCompletedRoutine.
  if (raiserCamera) raiserCamera->SwitchToBusinessCamera();
  if (levelEndBusiness) {
    levelEndBusiness->RefreshStoreState();
    levelEndBusiness->EnableButtons();
  }
  // Reports the last finished level, which is one below the record's level number.
  Kestrine::Event("career_pressed", GetLastLevel(false));
}

// Closes the preview without going through BusinessPassed. That call would set the level end's
// flag, and the later level end would then run past the stores without waiting for the player.
void SessionManager::HideSmallBusinessMenu() {
  if (raiserCamera) raiserCamera->SwitchToGameCamera();
  if (levelEndBusiness) levelEndBusiness->DisableButtons();
}

// ---- the level end and the rewarded bonuses, handed on ---------------------------------

void SessionManager::BusinessPassed() { levelEnd.BusinessPassed(); }
void SessionManager::ShowLevelEndCard(int newScore, int firstScore, bool isHighScore) {
  levelEnd.ShowLevelEndCard(newScore, firstScore, isHighScore);
}
bool SessionManager::LevelEndCardShown() const { return levelEnd.LevelEndCardShown(); }
void SessionManager::OnMultiplierRewardedClicked() { rewards.OnMultiplierRewardedClicked(); }
void SessionManager::OnBusinessRewardedClicked(int storeIndex) {
  rewards.OnBusinessRewardedClicked(storeIndex);
}
void SessionManager::OnBonusUpgradeRewardedClicked() { rewards.OnBonusUpgradeRewardedClicked(); }
void SessionManager::OnStackUpgradeRewardedClicked() { rewards.OnStackUpgradeRewardedClicked(); }
void SessionManager::OnOfferRewardedClicked() { rewards.OnOfferRewardedClicked(); }
// The parameter levelEnd hides the member of the same name here; the call goes only to rewards, so
// the member is not needed.
void SessionManager::OnItemRewardedClicked(int levelEnd, int index, Enums::ItemTypes type) {
  rewards.OnItemRewardedClicked(levelEnd, index, type);
}
void SessionManager::SaveBranding(const std::string& inputFieldText, int fontIndex) {
  rewards.SaveBranding(inputFieldText, fontIndex);
}
// Listens to the event hub. The rewards object keeps the wick, and the level-complete card asks it
// later whether there is a new one to show.
void SessionManager::WickCollected(int wickIndex) { rewards.WickCollected(wickIndex); }
bool SessionManager::IsWickCollected() const { return rewards.IsWickCollected(); }
int SessionManager::CollectedWickIndex() const { return rewards.CollectedWickIndex(); }
