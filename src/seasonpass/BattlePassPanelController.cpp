/*
 * Turns the remote funnel lists and the stored claims into one vector of tiers, gives that shared
 * vector to the panel, and passes requests from the rows on to the popups and the host's static
 * hooks. TierAt finds nothing until Initialize has filled the ladder. The collected flags in the
 * vector are a copy in memory, while the lasting record is in BattlePassPrefManager. A panel or
 * popup reference that is not set is skipped.
 */
#include "seasonpass/BattlePassPanelController.h"

#include <algorithm>
#include <climits>
#include <set>

#include "platform/GameObject.h"
#include "seasonpass/BattlePassInfoPanel.h"
#include "seasonpass/BattlePassPanel.h"
#include "seasonpass/BattlePassPrefManager.h"
#include "seasonpass/BattlePassSkipTierPopupPanel.h"
#include "seasonpass/BattlePassValues.h"
#include "seasonpass/BattlePassWarnings.h"

void BattlePassPanelController::Initialize() {
  // The ladder is filled first, because anything that asks for TierCount or TierAt during the
  // setup below would otherwise see no tiers.
  SetRewardDatas();
  if (BattlePassPanel* panel = _battlePassPanel.Get()) panel->SetData(_tierDatas);
  if (BattlePassInfoPanel* info = _infoPanel.Get()) info->Initialize();
  if (BattlePassSkipTierPopupPanel* skip = _skipTierPopupPanel.Get()) skip->Initialize(*this);
  if (BattlePassPanel* panel = _battlePassPanel.Get()) panel->Initialize(*this);
}

void BattlePassPanelController::SetRewardDatas() {
  static const BattlePassRewardList kNoPictures;
  const BattlePassRewardList& list = _passRewardList ? *_passRewardList : kNoPictures;
  const BattlePassValues::Funnels ladder = BattlePassValues::Ladder();
  const int tiers = static_cast<int>(ladder.free.size());
  if (ladder.premium.size() != ladder.free.size()) {
    BattlePassWarnOnce("season pass: the free list has " + std::to_string(tiers) +
                       " entries and the premium list " + std::to_string(ladder.premium.size()) +
                       "; the free list sets the number of tiers");
  }
  // The free list's length is the limit for both tracks, so a stored number at or beyond it marks
  // no tier here.
  const std::set<int> freeClaimed = BattlePassPrefManager::ClaimedTiers(false, tiers);
  const std::set<int> premiumClaimed = BattlePassPrefManager::ClaimedTiers(true, tiers);
  // Refilled in place and not replaced, so every holder of the shared pointer sees the new ladder.
  // Pointers handed out by TierAt do not survive this.
  std::vector<BattlePassTierData>& tierDatas = *_tierDatas;
  tierDatas.clear();
  tierDatas.reserve(static_cast<size_t>(tiers));
  for (int i = 0; i < tiers; ++i) {
    const size_t at = static_cast<size_t>(i);
    // A tier the premium list does not reach reads as an empty entry: logged, count 1.
    const std::string premium = at < ladder.premium.size() ? ladder.premium[at] : "";
    tierDatas.push_back(
        {i, BattlePassRewardData::FromFunnelEntry(ladder.free[at], list, freeClaimed.contains(i)),
         BattlePassRewardData::FromFunnelEntry(premium, list, premiumClaimed.contains(i))});
  }
}

BattlePassTierData* BattlePassPanelController::TierAt(int tierIndex) {
  if (tierIndex < 0 || tierIndex >= TierCount()) return nullptr;
  return &(*_tierDatas)[static_cast<size_t>(tierIndex)];
}

void BattlePassPanelController::ShowPanel() {
  if (BattlePassPanel* panel = _battlePassPanel.Get()) panel->gameObject().SetActive(true);
}

void BattlePassPanelController::HidePanel() {
  if (BattlePassPanel* panel = _battlePassPanel.Get()) panel->gameObject().SetActive(false);
}

void BattlePassPanelController::AddBattlePassPoint(int battlePassPoint) {
  // Added in 64 bits so the sum cannot overflow int, then clamped: 5 stored and -8 added stores 0,
  // yet the hook still receives -8.
  const long long sum =
      static_cast<long long>(BattlePassPrefManager::GetBattlePassPointCount()) + battlePassPoint;
  BattlePassPrefManager::SetBattlePassPointCount(
      static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX)));
  OnAddBattlePassPoint.Invoke(battlePassPoint);
}

void BattlePassPanelController::GiveReward(ButtonRect buttonRect, BattlePassRewardData& rewardData,
                                           int /*tierIndex*/, bool /*isPremium*/) {
  // The rows pass the entry they got from TierAt, so the flag lands in the shared ladder and not
  // just in a row's copy.
  rewardData.IsCollected = true;
  OnGiveTierReward.Invoke(buttonRect, rewardData.RewardId, [] {});
}

void BattlePassPanelController::OpenSkipTierPopupPanel(const std::string& eventName,
                                                       ButtonRect buttonRect, Done onFinished) {
  // Without a popup the request ends here and onFinished is not called.
  if (BattlePassSkipTierPopupPanel* skip = _skipTierPopupPanel.Get()) {
    skip->ShowPopup(eventName, buttonRect, std::move(onFinished));
  }
}

void BattlePassPanelController::OpenInfoPopupPanel(const std::string& /*cameFrom*/) {
  if (BattlePassInfoPanel* info = _infoPanel.Get()) info->ShowPopup();
}
