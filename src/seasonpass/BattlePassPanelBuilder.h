#pragma once
// Builds the season pass panel by code: its canvas (hidden until shown), the header with the
// bar and the premium button, the tier list with its row template, the skip-tier and the
// information popups, and the controller that ties them together.
#include <memory>

#include "seasonpass/BattlePassRewardList.h"

class BattlePassPanelController;

struct BattlePassPanelLook {
  int sortingOrder = 10;  // the panel's canvas draws over the host's canvases below this
  const char* timeText = "SEASON 1";  // authored under the title; the module never sets it
};

/// Needs a current world. The controller is not initialised: the host calls Initialize.
BattlePassPanelController& BuildBattlePassPanel(std::shared_ptr<const BattlePassRewardList> rewards,
                                                const BattlePassPanelLook& look = {});
