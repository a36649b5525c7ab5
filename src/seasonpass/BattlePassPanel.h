#pragma once
// The season pass panel: the tier ladder as a recycling list (this component is its data
// source), the bar of points toward the next tier, the next tier's number, the button that
// opens the premium track by rewarded videos, and the information popup. Each time it is
// shown it turns the stored points into unlocked tiers, with an animation. Its waits and
// tweens run on real time, so they go on while the game is paused.
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/Text.h"
#include "seasonpass/BattlePassTierData.h"

class BattlePassPanelController;
class BattlePassRowView;

class BattlePassPanel final : public engine::Component, public engine::RecyclingListDataSource {
  ENGINE_COMPONENT(BattlePassPanel)

 public:
  static constexpr float kRowHeight = 365;
  static constexpr const char* kCompletedText = "Completed";
  static constexpr const char* kBarCaption = "Collect blooms to reach the next tier";
  static constexpr const char* kCompletedCaption = "Every tier is open: enjoy your rewards!";

  engine::Ref<engine::Button> _exitButton;
  engine::Ref<engine::Text> _battlePassTimeText;
  engine::Ref<engine::Image> _progressBarImage;
  engine::Ref<engine::Text> _progressBarText;
  engine::Ref<engine::Text> _nextTierText;
  engine::Ref<engine::Button> _unlockPremiumButton;
  engine::Ref<engine::Text> _unlockPremiumButtonText;
  engine::Ref<engine::Button> _infoPopupButton;
  engine::Ref<engine::Button> _progressBarButton;
  engine::Ref<engine::RecyclingListView> _battlePassRowList;
  engine::Ref<engine::GameObject> _battlePassUpgradeItemViewPrefab;  // a BattlePassRowView
  engine::Ref<BattlePassPanelController> _panelController;
  std::shared_ptr<std::vector<BattlePassTierData>> _tierDatas;
  std::vector<engine::Ref<BattlePassRowView>> _cells;
  engine::Ref<engine::RectTransform> _unlockPremiumButtonRect;
  int _activePointCount = 0;
  /// Holds the next tier's number; hidden once every tier is unlocked.
  engine::Ref<engine::GameObject> _nextTierContainer;
  /// Shown where the premium button was, once the track is open.
  engine::Ref<engine::GameObject> _premiumActiveBadge;
  /// Shown where the next tier's number was, once every tier is unlocked.
  engine::Ref<engine::GameObject> _completedBadge;
  /// The line over the bar, which changes once every tier is unlocked.
  engine::Ref<engine::Text> _progressBarCaptionText;

  void Initialize(BattlePassPanelController& controller);
  void SetData(std::shared_ptr<std::vector<BattlePassTierData>> tierDatas);

  int GetNumberOfCells(engine::RecyclingListView& list) override;
  float GetCellViewSize(engine::RecyclingListView& list, int dataIndex) override;
  engine::GameObject& GetCellView(engine::RecyclingListView& list, int dataIndex) override;

  /// The row showing `tierIndex`, or null when it is not in view.
  BattlePassRowView* RowAt(int tierIndex) const;
  int TierCount() const;
  /// The premium rewards are appearing one by one: the track is stored open, but rows not
  /// reached yet still show it closed.
  bool PremiumRevealing() const { return _activatingPremium; }

  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnShown();
  engine::Routine FillListSoon();
  void ControlCollectedRewards();
  void FillProgressBar();
  engine::Routine UpdateTier();
  void UnlockNextTier(bool barAtOnce);
  void OnTierUnlockShown(int tierIndex);
  void ShowCompleted(bool barAtOnce);
  void SkipTier();
  void OnUnlockPremiumClicked();
  static void OnPremiumVideoFinished(engine::Ref<BattlePassPanel> panel);
  engine::Routine ActivatePremium();
  void OnInfoClicked();
  void OnProgressBarClicked();
  void OnListScrolled();
  void OnExitClicked();
  void DrawBar(float amount, bool animated);
  void DrawPoints(int points);
  void DrawPremiumButton();
  int LastUnlockedTier() const;
  bool AllTiersUnlocked() const;

  engine::Tween _barTween;
  bool _activatingPremium = false;
};
