#include "progression/UpgradeUIController.h"

void UpgradeUIController::SetLongerStackLevelAndCost(int, int, bool, bool) {}
void UpgradeUIController::SetBonusLevelAndCost(float, int, bool, bool) {}
void UpgradeUIController::IdleTweenLongerStackButton() {}
void UpgradeUIController::IdleTweenBonusButton() {}
