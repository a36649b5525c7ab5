#pragma once
// The two upgrades: a longer starting chain and a higher price multiplier. Until the
// upgrade menu exists this holds the levels the session hands it.
#include "flow/Singleton.h"

class UpgradeManager : public Singleton<UpgradeManager> {
  ENGINE_COMPONENT(UpgradeManager)

 public:
  void SetUpgradeData(int throwLevel, int bonusLevel, int coin) {
    _throwLevel = throwLevel;
    _bonusLevel = bonusLevel;
    _coin = coin;
  }
  int GetThrowLevel() const { return _throwLevel; }
  int GetBonusLevel() const { return _bonusLevel; }
  int Coin() const { return _coin; }

 private:
  int _throwLevel = 0;
  int _bonusLevel = 0;
  int _coin = 0;
};
