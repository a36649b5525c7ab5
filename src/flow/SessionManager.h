#pragma once
// The spine of a level attempt: places the level, waits for the first press, runs, reacts
// to a lost chain, and keeps the save record the attempt plays on. At the finish its level
// end (SessionLevelEnd) runs up to the level-complete card; its rewarded bonuses
// (SessionRewards) pay for finished videos. The session owns both; the operations other
// screens call keep their place here and are handed to them.
// A new one is created with every game scene; the record and the preferences carry over.
#include <memory>
#include <string>
#include <vector>

#include "core/Items.h"
#include "core/Singleton.h"
#include "core/publisher/VNRewardedAdResult.h"
#include "flow/SessionData.h"
#include "flow/SessionLevelEnd.h"
#include "flow/SessionRewards.h"
#include "levelend/LevelEndSession.h"
#include "platform/Coroutine.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "progression/ProgressionSession.h"
#include "ui/ScreenSession.h"

class AdvertisementManager;
class BrandNamingRenderer;
class BusinessController;
class CameraRaiser;
class DynamicResolutionManager;
class GameSettings;
class ItemManager;
class LevelEndWall;
class MovementCamera;
class PersistentManagerRoot;
class PlayerMovementController;
class SwerveInputManager;
class UIManager;
class UpgradeManager;
struct SaveData;

namespace engine {
class FontFamily;
class Text3D;
}  // namespace engine

class SessionManager : public Singleton<SessionManager>,
                       public ProgressionSession,
                       public LevelEndSession,
                       public ScreenSession {
  ENGINE_COMPONENT(SessionManager)

 public:
  engine::Ref<engine::GameObject> currentLevelObject;
  engine::Ref<PlayerMovementController> playerMovementController;
  engine::Ref<MovementCamera> movementCamera;
  engine::Ref<CameraRaiser> raiserCamera;
  engine::Ref<UIManager> uiManager;
  engine::Ref<engine::GameObject> persistentManagerRootPrefab;
  engine::Ref<engine::GameObject> eventSystemPrefab;
  GameSettings* gameSettings = nullptr;  // the process-wide tuning asset
  engine::Ref<LevelEndWall> levelEndWall;
  engine::Ref<BusinessController> levelEndBusiness;
  engine::Ref<BrandNamingRenderer> brandNamingRenderer;
  engine::Ref<UpgradeManager> upgradeManager;
  engine::Ref<SwerveInputManager> swerveInputManager;
  engine::Ref<DynamicResolutionManager> dynamicResolutionManager;
  engine::Ref<ItemManager> itemManager;
  engine::Ref<engine::GameObject> _startGameButton;
  SessionLevelEnd levelEnd;
  SessionRewards rewards;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void StartGameButtonFunc();
  engine::GameObject* GetStartButton() const override { return _startGameButton.Get(); }
  int GetCurrentLevel(bool forOffer, Items::CandleTypes candleType) const override;
  int GetLastLevel(bool forOffer) const;
  int GetMoney() const override;
  void PauseGame() override;
  void ResumeGame() override;
  void SetSettingsSave(bool isVibrationEnabled, bool isSoundEnabled) override;

  /// The control that leaves the level-end stores.
  void BusinessPassed();
  /// Ends the level with the level-complete card.
  void ShowLevelEndCard(int newScore, int firstScore, bool isHighScore);

  // Rewarded videos and their rewards. Each click shows a video; only a finished one pays.
  void OnMultiplierRewardedClicked() override;
  void OnBusinessRewardedClicked(int storeIndex) override;
  void OnBonusUpgradeRewardedClicked() override;
  void OnStackUpgradeRewardedClicked() override;
  void OnOfferRewardedClicked() override;
  void OnItemRewardedClicked(int levelEnd, int index, Enums::ItemTypes type) override;
  /// Shows money the shop spent on the heads-up panel and the upgrade buttons.
  void SetCoin(int coinAmount) override;
  void SaveBranding(const std::string& inputFieldText, int fontIndex) override;
  /// A wick pickup was reached: the card may offer that wick (kept for this attempt only).
  void WickCollected(int wickIndex);

  // Stores and brand, as the street and the naming popup see them.
  void BuyStore(int storeIndex, int price) override;
  std::vector<int> GetBoughtStores() const override;
  std::vector<int> GetWatchedBusinessRewardeds() const override;
  std::string GetBrandName() const override;
  std::shared_ptr<engine::FontFamily> GetBrandFont() const override;
  int GetBrandFontIndex() const override;
  void ShowSmallBusinessMenu() override;
  void HideSmallBusinessMenu() override;
  bool IsWickCollected() const;
  int CollectedWickIndex() const;

  // Readable state, for the headless runner and tests.
  bool IsWaitingForStartInput() const { return _isWaitingForStartInput; }
  bool LevelEndCardShown() const;
  bool SessionLostShown() const { return _sessionLost; }
  const SessionData& GetSessionData() const { return _sessionData; }
  /// The save record this session plays on (the live one of the persistent root).
  const SaveData& Record() const override { return *_saveData; }

 private:
  void InitializeSession();
  void StartSession();
  void SaveRecord();

  void OnSessionLost();
  void OnCoinCollected(int collectedCoin);
  void OnNextClicked();
  void OnRetryClicked();
  void OnUpgradePurchased(int cost);
  void OnLevelCompleted();
  /// Points `_saveData` at the live record again, in case a reset replaced it.
  SaveData& ReReadRecord();

  engine::Ref<AdvertisementManager> _advertisementManager;
  engine::Ref<PersistentManagerRoot> _persistentManagerRoot;
  std::shared_ptr<SaveData> _saveData;
  SessionData _sessionData;
  bool _isWaitingForStartInput = false;
  bool _sessionLost = false;

  // The level end and the rewards share the record, the advertising and the level calls.
  friend class SessionLevelEnd;
  friend class SessionRewards;
};
