/*
 * Finds a reward's picture, description and tint by a linear search for its whole funnel entry,
 * and answers an unknown id with null, an empty string or white.
 */
#include "seasonpass/BattlePassRewardList.h"

const BattlePassRewardItem* BattlePassRewardList::Find(const std::string& id) const {
  for (const BattlePassRewardItem& item : RewardItems) {
    // The whole text has to match, so "coin_10" does not find "coin_100".
    if (item.Id == id) return &item;
  }
  return nullptr;
}

std::shared_ptr<engine::Sprite> BattlePassRewardList::GetRewardSprite(const std::string& id) const {
  const BattlePassRewardItem* item = Find(id);
  return item ? item->Sprite : nullptr;
}

std::string BattlePassRewardList::GetRewardDescription(const std::string& id) const {
  const BattlePassRewardItem* item = Find(id);
  return item ? item->Description : std::string();
}

engine::Color BattlePassRewardList::GetRewardTint(const std::string& id) const {
  const BattlePassRewardItem* item = Find(id);
  return item ? item->Tint : engine::Color{1, 1, 1, 1};
}
