#pragma once
// The two upgrade buttons of the pre-level menu.
#include "platform/Component.h"

class UpgradeUIController : public engine::Component {
  ENGINE_COMPONENT(UpgradeUIController)

 public:
  void SetLongerStackLevelAndCost(int level, int cost, bool buttonEnabled, bool maxedOut);
  void SetBonusLevelAndCost(float level, int cost, bool buttonEnabled, bool maxedOut);
  void IdleTweenLongerStackButton();
  void IdleTweenBonusButton();
};
