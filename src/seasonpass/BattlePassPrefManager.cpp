/*
 * Keeps the season pass's progress in the preference store as integers and as comma-joined lists
 * of claimed tier numbers. Nothing is cached: a getter goes back to the store, so a change is seen
 * by the next read. Setters write what they are given, and doubtful values are dealt with on
 * reading, where negative counts become 0 and unusable list pieces are set aside.
 */
#include "seasonpass/BattlePassPrefManager.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "core/publisher/VarnelLogger.h"
#include "platform/prefs/PlayerPrefs.h"
#include "seasonpass/BattlePassValues.h"
#include "seasonpass/BattlePassWarnings.h"

using engine::PlayerPrefs;

namespace {

const char* ClaimKey(bool premium) {
  return premium ? BattlePassPrefManager::TIER_PREMIUM_REWARDS_STATUS
                 : BattlePassPrefManager::TIER_FREE_REWARDS_STATUS;
}

// The stored pieces that are tier numbers (0 or more), and the others.
struct TierList {
  std::vector<int> tiers;
  std::vector<std::string> bad;
};

TierList ParseTierList(const std::string& text) {
  TierList list;
  // Returning here keeps a track with no claims from being reported as holding a bad piece,
  // whatever the splitter makes of empty text.
  if (text.empty()) return list;
  for (const std::string& piece : BattlePassValues::SplitFunnel(text)) {
    int tier = 0;
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), tier);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "3x". A number too large for int fails through ec, and "-1" parses but is refused by the
    // range check.
    if (ec == std::errc() && end == piece.data() + piece.size() && !piece.empty() && tier >= 0) {
      list.tiers.push_back(tier);
    } else {
      list.bad.push_back(piece);
    }
  }
  return list;
}

// Only the result is raised to 0; the negative number stays in the store.
int NotBelowZero(const char* key, int value) {
  if (value >= 0) return value;
  BattlePassWarnOnce("season pass: stored " + std::string(key) + " is " + std::to_string(value) +
                     "; it reads as 0");
  return 0;
}

}  // namespace

bool BattlePassPrefManager::GetPremiumActive() {
  return PlayerPrefs::GetInt(IS_PREMIUM_ACTIVE) != 0;
}

void BattlePassPrefManager::SetPremiumActive(bool active) {
  PlayerPrefs::SetInt(IS_PREMIUM_ACTIVE, active ? 1 : 0);
}

bool BattlePassPrefManager::GetTierRewardClaimStatus(int tierIndex, bool isPremiumReward) {
  const std::vector<int> tiers =
      ParseTierList(PlayerPrefs::GetString(ClaimKey(isPremiumReward))).tiers;
  return std::find(tiers.begin(), tiers.end(), tierIndex) != tiers.end();
}

void BattlePassPrefManager::SetTierRewardClaimStatus(int tierIndex, bool isPremiumReward) {
  if (GetTierRewardClaimStatus(tierIndex, isPremiumReward)) return;
  const std::string text = PlayerPrefs::GetString(ClaimKey(isPremiumReward));
  const std::string tier = std::to_string(tierIndex);
  // Appends to the raw text and does not rebuild it from the parsed tiers, so pieces that could
  // not be read are kept: "1,x" with tier 4 becomes "1,x,4".
  PlayerPrefs::SetString(ClaimKey(isPremiumReward), text.empty() ? tier : text + "," + tier);
}

std::set<int> BattlePassPrefManager::ClaimedTiers(bool isPremiumReward, int tierCount) {
  const char* key = ClaimKey(isPremiumReward);
  TierList list = ParseTierList(PlayerPrefs::GetString(key));
  std::set<int> claimed;
  // Numbers beyond the ladder join the unreadable pieces for the warning, and the set merges
  // duplicates. On 5 tiers, "1,7,x,1" gives {1} and the log names "x", then "7".
  for (int tier : list.tiers) {
    if (tier < tierCount) {
      claimed.insert(tier);
    } else {
      list.bad.push_back(std::to_string(tier));
    }
  }
  if (!list.bad.empty()) {
    std::string pieces;
    for (const std::string& piece : list.bad)
      pieces += (pieces.empty() ? "\"" : ", \"") + piece + "\"";
    VarnelLogger::WarningLog("season pass: stored " + std::string(key) + " holds " + pieces +
                                 ", no tier of the " + std::to_string(tierCount) +
                                 "-tier ladder; the other claimed tiers are kept",
                             LogEnvironment::Production);
  }
  return claimed;
}

int BattlePassPrefManager::GetNextTier() { return GetLastUnlockedTier() + 1; }

int BattlePassPrefManager::GetLastUnlockedTier() {
  return NotBelowZero(LAST_UNLOCKED_TIER, PlayerPrefs::GetInt(LAST_UNLOCKED_TIER));
}

void BattlePassPrefManager::SetLastUnlockedTier(int tier) {
  PlayerPrefs::SetInt(LAST_UNLOCKED_TIER, tier);
}

int BattlePassPrefManager::GetPremiumUnlockRwCount() {
  return NotBelowZero(PREMIUM_UNLOCK_RW_COUNT, PlayerPrefs::GetInt(PREMIUM_UNLOCK_RW_COUNT));
}

void BattlePassPrefManager::SetPremiumUnlockRwCount(int count) {
  PlayerPrefs::SetInt(PREMIUM_UNLOCK_RW_COUNT, count);
}

int BattlePassPrefManager::GetBattlePassPointCount() {
  return NotBelowZero(BATTLE_PASS_POINT, PlayerPrefs::GetInt(BATTLE_PASS_POINT));
}

void BattlePassPrefManager::SetBattlePassPointCount(int points) {
  PlayerPrefs::SetInt(BATTLE_PASS_POINT, points);
}

int BattlePassPrefManager::GetUnclaimedPrizeCount(bool isPremiumFunnel) {
  // Whole multiples of the tier cost count as tiers already opened. With tier 2 unlocked, 250
  // points and a cost of 100, opened is 2 + 2 = 4; a ladder of 4 tiers then limits last to 3.
  const int opened =
      GetLastUnlockedTier() +
      GetBattlePassPointCount() / BattlePassValues::BattlePassTierUnlockCurrencyCount();
  const int last = std::min(opened, BattlePassValues::TierCount() - 1);
  const std::vector<int> claimed =
      ParseTierList(PlayerPrefs::GetString(ClaimKey(isPremiumFunnel))).tiers;
  int unclaimed = 0;
  // With last at 3 and tiers 1 and 3 claimed, only tier 2 counts, so the result is 1. An empty
  // ladder makes last -1 and the loop does not run.
  for (int tier = 1; tier <= last; ++tier) {
    if (std::find(claimed.begin(), claimed.end(), tier) == claimed.end()) ++unclaimed;
  }
  return unclaimed;
}

int BattlePassPrefManager::GetUnclaimedPrizeCount() {
  return GetUnclaimedPrizeCount(false) + (GetPremiumActive() ? GetUnclaimedPrizeCount(true) : 0);
}

bool BattlePassPrefManager::GetAllTiersUnlocked() {
  return PlayerPrefs::GetInt(ALL_TIERS_UNLOCKED) != 0;
}

void BattlePassPrefManager::SetAllTiersUnlocked(bool unlocked) {
  PlayerPrefs::SetInt(ALL_TIERS_UNLOCKED, unlocked ? 1 : 0);
}
