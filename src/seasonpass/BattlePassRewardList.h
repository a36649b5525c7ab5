#pragma once
// The authored pictures and descriptions of the season pass rewards, keyed by the whole
// funnel entry ("coin_100": the id and its count).
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/ui/Sprite.h"

struct BattlePassRewardItem {
  std::string Id;  // a funnel entry exactly as in the funnel list, count included
  std::shared_ptr<engine::Sprite> Sprite;
  std::string Description;
  /// Colour the picture is drawn in: white pictures (a candle) take the reward's colour.
  engine::Color Tint{1, 1, 1, 1};
};

class BattlePassRewardList {
 public:
  std::vector<BattlePassRewardItem> RewardItems;

  /// The picture of the first item with this id, or null.
  std::shared_ptr<engine::Sprite> GetRewardSprite(const std::string& id) const;
  /// Its description, or the empty string.
  std::string GetRewardDescription(const std::string& id) const;
  /// Its tint, or white.
  engine::Color GetRewardTint(const std::string& id) const;

 private:
  const BattlePassRewardItem* Find(const std::string& id) const;
};
