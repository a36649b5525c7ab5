#pragma once
// The season pass's demo scene, the only place this game drives the pass: one button opens
// the panel, one adds a bloom, and the hooks are answered the way a host would, each with a
// line in the development log (a rewarded video "finishes" at once).
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "seasonpass/BattlePassDemoRewards.h"

class BattlePassPanelController;

class BattlePassDemoScene final : public engine::Component {
  ENGINE_COMPONENT(BattlePassDemoScene)

 public:
  engine::Ref<BattlePassPanelController> passPanelController;
  engine::Ref<engine::Button> ShowBattlePassPanelButton;
  engine::Ref<engine::Button> AddPassPointButton;
  /// How many blooms wait for the panel.
  engine::Ref<engine::Text> pointsText;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  using ButtonRect = engine::Ref<engine::RectTransform>;
  using Done = std::function<void()>;

  void OnShowClicked();
  void OnAddClicked();
  void OnPointAdded(int points);
  void OnAllTiersUnlocked();
  void OnGiveTierReward(ButtonRect buttonRect, std::string rewardId, Done onComplete);
  void OnShowRewarded(std::string eventName, ButtonRect buttonRect, Done onFinished, Done onSkipped,
                      Done onFailed, std::function<void(bool)> onReady);
  void ShowWaitingPoints();

  bool _panelWasShown = false;
};

/// Builds the demo scene in the current world, drawing the rewards with `pictures`.
void BuildBattlePassDemoScene(const BattlePassDemoPictures& pictures);
