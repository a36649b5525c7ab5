#pragma once
// The two upgrades bought before a level: a longer starting chain and a higher price
// multiplier, each with a level in the save record and a table of effects and costs.
#include "flow/Singleton.h"
#include "platform/Object.h"

class GameSettings;
class SessionManager;
class UIManager;

class UpgradeManager : public Singleton<UpgradeManager> {
  ENGINE_COMPONENT(UpgradeManager)

 public:
  engine::Ref<UIManager> uiManager;
  engine::Ref<SessionManager> sessionManager;
  GameSettings* gameSettings = nullptr;

  void SetUpgradeData(int saveDataLongerStackLevel, int saveDataBonusLevel, int coin);
  void BuyLongerStackUpgrade();
  void BuyBonusUpgrade();
  void EarnStackUpgrade(int cost);
  void EarnBonusUpgrade(int cost);
  int GetThrowLevel() const { return _longerStackLevel; }
  int GetBonusLevel() const { return _bonusLevel; }

 private:
  int _longerStackLevel = 0;
  int _bonusLevel = 0;
  int _coin = 0;
};
