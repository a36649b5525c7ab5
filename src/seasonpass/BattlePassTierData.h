#pragma once
// The season pass ladder at run time: each tier's free and premium reward, built from the
// remote funnel lists.
#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/ui/Sprite.h"

class BattlePassRewardList;

enum class BattlePassRewardItemStatus { Undefined = 0, Locked = 1, Claim = 2, Collected = 3 };

struct BattlePassRewardData {
  std::string RewardId;  // the whole funnel entry
  std::string Name;      // the part before the first underscore
  std::shared_ptr<engine::Sprite> RewardImage;
  std::string Description;
  int Count = 1;  // the part after the first underscore
  bool IsCollected = false;
  engine::Color Tint{1, 1, 1, 1};

  /// The reward of one funnel entry ("coin_100"), its picture and text from `list`. A count
  /// that is no integer (or missing) is logged and becomes 1.
  static BattlePassRewardData FromFunnelEntry(const std::string& entry,
                                              const BattlePassRewardList& list, bool collected);
};

struct BattlePassTierData {
  int TierIndex = 0;
  BattlePassRewardData FreeRewardData;
  BattlePassRewardData PremiumRewardData;
};
