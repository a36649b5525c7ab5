#pragma once
// The two upgrades bought before a level: a longer starting chain and a higher price
// multiplier, each with a level in the save record and a table of effects and costs.
// It also shows the starting candles as a row in front of the runner until the run
// starts; then the row becomes the chain's first candles (StartingChain). The row stays
// rebuildable until the run really starts, whatever menus were opened before.
#include <vector>

#include "core/Singleton.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "progression/ProgressionSession.h"

class FeedbackManager;
class GameSettings;
class StartingChain;
class UpgradeUIController;

class UpgradeManager : public Singleton<UpgradeManager> {
  ENGINE_COMPONENT(UpgradeManager)

 public:
  engine::Ref<UpgradeUIController> upgradeUI;  // the two buttons of the pre-level menu
  engine::InterfaceRef<ProgressionSession> session;
  GameSettings* gameSettings = nullptr;
  engine::Vec3 firstStackSpawnPosition{0, 0.5f, 1.5f};
  engine::Vec3 firstStackSpawnDistance{0, 0, 1};
  engine::Ref<engine::GameObject> firstStackSpawnObj;
  std::vector<engine::Ref<engine::GameObject>> firstStackObjects;  // nearest first
  engine::Ref<FeedbackManager> feedbackManager;
  /// Takes the row into the chain when the run starts.
  engine::Ref<StartingChain> startingChain;

  /// The row's candle, first place and spacing become the starting chain's.
  void UseStartingChain(StartingChain& chain);

  void SetUpgradeData(int saveDataLongerStackLevel, int saveDataBonusLevel, int coin);
  void BuyLongerStackUpgrade();
  void BuyBonusUpgrade();
  void EarnStackUpgrade(int cost);
  void EarnBonusUpgrade(int cost);
  /// The run starts (the first press on the start control): the row joins the chain.
  void OnStartSession();
  /// The longer-stack level (the upgrade that throws more candles into the starting chain).
  int GetThrowLevel() const { return _longerStackLevel; }
  int GetBonusLevel() const { return _bonusLevel; }

  bool LongerStackEnabled() const { return _longerStackEnabled; }
  bool BonusEnabled() const { return _bonusEnabled; }
  bool LongerStackMax() const { return _longerStackMax; }
  bool BonusMax() const { return _bonusMax; }

 private:
  void RefreshFirstStack();
  void RefreshUpgradeUI();
  int SavedLevelNumber() const;
  void PlaySuccessHaptic();

  int _longerStackLevel = 0;
  int _bonusLevel = 0;
  bool _longerStackEnabled = false;
  bool _bonusEnabled = false;
  bool _longerStackMax = false;
  bool _bonusMax = false;
  bool _tweenLastObject = false;
  int _coin = 0;
  bool _rowInChain = false;  // the run has started: the row is the chain now
  // Each bad table is reported once per level, not at every refresh.
  bool _longerStackTableReported = false;
  bool _bonusTableReported = false;
};
