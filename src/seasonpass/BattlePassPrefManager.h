#pragma once
// The season pass's persistent state in the preference store: points toward the next tier,
// the highest unlocked tier, the claimed rewards of both tracks, the premium videos watched
// and the premium and all-tiers flags. Booleans are stored as 1 and 0.
#include <set>
#include <string>

class BattlePassPrefManager {
 public:
  BattlePassPrefManager() = delete;

  static constexpr const char* IS_PREMIUM_ACTIVE = "BattlePassIsPremiumActiveKey";
  static constexpr const char* TIER_FREE_REWARDS_STATUS = "BattlePassTierFreeRewardsStatusKey";
  static constexpr const char* TIER_PREMIUM_REWARDS_STATUS =
      "BattlePassTierPremiumRewardsStatusKey";
  static constexpr const char* LAST_UNLOCKED_TIER = "BattlePassLastUnlockedTierKey";
  static constexpr const char* PREMIUM_UNLOCK_RW_COUNT = "BattlePassPremiumUnlockRwCountKey";
  static constexpr const char* BATTLE_PASS_POINT = "BattlePassPointCountKey";
  static constexpr const char* ALL_TIERS_UNLOCKED = "BattlePassAllTiersUnlockedKey";

  static bool GetPremiumActive();
  static void SetPremiumActive(bool active);

  /// Whether the reward of `tierIndex` on that track is claimed.
  static bool GetTierRewardClaimStatus(int tierIndex, bool isPremiumReward);
  /// Marks it claimed; a tier already listed is not listed again.
  static void SetTierRewardClaimStatus(int tierIndex, bool isPremiumReward);
  /// The claimed tiers of a track on a ladder of `tierCount` tiers. Stored pieces that name no
  /// tier of it (letters, negatives, tiers beyond the ladder) are logged and left out, but
  /// stay stored: a longer ladder later may have them again.
  static std::set<int> ClaimedTiers(bool isPremiumReward, int tierCount);

  /// The last unlocked tier + 1.
  static int GetNextTier();
  /// The highest unlocked tier (tier 0 is unlocked from the start); below 0 reads as 0.
  static int GetLastUnlockedTier();
  static void SetLastUnlockedTier(int tier);
  static int GetPremiumUnlockRwCount();
  static void SetPremiumUnlockRwCount(int count);
  /// Points toward the next tier; below 0 reads as 0.
  static int GetBattlePassPointCount();
  static void SetBattlePassPointCount(int points);
  /// Unclaimed rewards of the unlocked tiers and those the stored points would open (tier 0
  /// is not counted): free ones, and premium ones while the premium track is open.
  static int GetUnclaimedPrizeCount();
  static int GetUnclaimedPrizeCount(bool isPremiumFunnel);
  static bool GetAllTiersUnlocked();
  static void SetAllTiersUnlocked(bool unlocked);
};
