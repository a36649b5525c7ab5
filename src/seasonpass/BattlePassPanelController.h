#pragma once
// The season pass's entry point for a host: builds the ladder from the remote funnel lists,
// owns the panel and its popups, and raises the static hooks the host answers (show a
// rewarded video, give a reward). It shows nothing and gives nothing by itself.
//
// The host's duties: subscribe to OnShowRewarded and call exactly one of its result
// callbacks when the video ends (only "finished" advances anything); subscribe to
// OnGiveTierReward and grant the reward it names; call AddBattlePassPoint when the player
// earns points; call Initialize once, then ShowPanel to open the pass.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/publisher/VarnelAction.h"
#include "platform/Component.h"
#include "platform/ui/RectTransform.h"
#include "seasonpass/BattlePassRewardList.h"
#include "seasonpass/BattlePassTierData.h"

class BattlePassPanel;
class BattlePassSkipTierPopupPanel;
class BattlePassInfoPanel;

class BattlePassPanelController final : public engine::Component {
  ENGINE_COMPONENT(BattlePassPanelController)

 public:
  using ButtonRect = engine::Ref<engine::RectTransform>;
  using Done = std::function<void()>;

  engine::Ref<BattlePassPanel> _battlePassPanel;
  std::shared_ptr<const BattlePassRewardList> _passRewardList;
  engine::Ref<BattlePassSkipTierPopupPanel> _skipTierPopupPanel;
  engine::Ref<BattlePassInfoPanel> _infoPanel;
  std::shared_ptr<std::vector<BattlePassTierData>> _tierDatas =
      std::make_shared<std::vector<BattlePassTierData>>();

  // Among the panel's parts.
  VarnelAction<> OnPremiumActivated;
  VarnelAction<> OnSkipTier;
  VarnelAction<> OnScrollerScrolled;

  // The host's hooks.
  /// Points were added: the number added.
  static inline VarnelAction<int> OnAddBattlePassPoint;
  /// A reward was claimed: the claim button's rectangle, the reward's id, a completion
  /// callback (it does nothing).
  static inline VarnelAction<ButtonRect, std::string, Done> OnGiveTierReward;
  /// The last tier was reached.
  static inline VarnelAction<> OnAllTiersUnlocked;
  /// A rewarded video is wanted: an event name, the button's rectangle, then the callbacks
  /// for finished, skipped and failed, and one told whether a video is ready.
  static inline VarnelAction<std::string, ButtonRect, Done, Done, Done, std::function<void(bool)>>
      OnShowRewarded;

  /// Builds the ladder, gives it to the panel and sets up the info popup, the skip-tier
  /// popup and the panel, in that order.
  void Initialize();
  void ShowPanel();
  void HidePanel();
  int TierCount() const { return static_cast<int>(_tierDatas->size()); }
  /// The tier's data, or null outside the ladder.
  BattlePassTierData* TierAt(int tierIndex);

  /// Adds to the stored points, then raises OnAddBattlePassPoint. The panel shows them the
  /// next time it is shown.
  static void AddBattlePassPoint(int battlePassPoint);

  /// Marks the reward collected in memory and raises OnGiveTierReward; the caller stores
  /// the claim.
  void GiveReward(ButtonRect buttonRect, BattlePassRewardData& rewardData, int tierIndex,
                  bool isPremium);
  void OpenSkipTierPopupPanel(const std::string& eventName, ButtonRect buttonRect, Done onFinished);
  void OpenInfoPopupPanel(const std::string& cameFrom);

 private:
  void SetRewardDatas();
};
