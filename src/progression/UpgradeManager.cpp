#include "progression/UpgradeManager.h"

#include "flow/EventManager.h"

void UpgradeManager::SetUpgradeData(int saveDataLongerStackLevel, int saveDataBonusLevel,
                                    int coin) {
  _longerStackLevel = saveDataLongerStackLevel;
  _bonusLevel = saveDataBonusLevel;
  _coin = coin;
}

void UpgradeManager::BuyLongerStackUpgrade() {}
void UpgradeManager::BuyBonusUpgrade() {}

void UpgradeManager::EarnStackUpgrade(int cost) {
  ++_longerStackLevel;
  EventManager::OnUpgradePurchased(cost);
}

void UpgradeManager::EarnBonusUpgrade(int cost) {
  ++_bonusLevel;
  EventManager::OnUpgradePurchased(cost);
}
