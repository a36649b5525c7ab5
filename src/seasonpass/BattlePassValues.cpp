/*
 * Reads the season pass settings from RemoteConfig, each with a shipped default, and repairs the
 * ones that would break the ladder. Ladder is the checked way to get both reward lists; the two
 * funnel getters return the raw text. Values are read again on each call, so nothing is cached
 * here.
 */
#include "seasonpass/BattlePassValues.h"

#include "core/publisher/RemoteConfig.h"
#include "seasonpass/BattlePassWarnings.h"

namespace {

// At least 1, or the ladder could never be climbed; each bad value is reported once.
int AtLeastOne(const char* key, int value) {
  if (value >= 1) return value;
  BattlePassWarnOnce("season pass: remote value " + std::string(key) + " is " +
                     std::to_string(value) + "; it must be at least 1, so 1 is used");
  return 1;
}

}  // namespace

std::vector<std::string> BattlePassValues::SplitFunnel(const std::string& text) {
  std::vector<std::string> entries;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    // Without a further comma the length is npos, which takes the rest of the text.
    std::string entry = text.substr(start, comma == std::string::npos ? comma : comma - start);
    const size_t first = entry.find_first_not_of(" \t\r\n");
    const size_t last = entry.find_last_not_of(" \t\r\n");
    // Blank entries are kept so that later ones hold their index: "a, ,b" gives "a", "" and "b".
    // Empty text gives one empty entry.
    entries.push_back(first == std::string::npos ? "" : entry.substr(first, last - first + 1));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return entries;
}

BattlePassValues::Funnels BattlePassValues::Ladder() {
  Funnels ladder{SplitFunnel(BattlePassFreeFunnelRewards()),
                 SplitFunnel(BattlePassPremiumFunnelRewards())};
  // This is how SplitFunnel reports a blank text. Only the free list is tested; a blank premium
  // list stays as it is.
  if (ladder.free.size() == 1 && ladder.free[0].empty()) {
    BattlePassWarnOnce("season pass: remote value " + std::string(kFreeFunnelKey) +
                       " has no entry; the shipped ladder is used");
    // Both lists are replaced together, so a shipped free list is not paired with a remote premium
    // one.
    ladder = {SplitFunnel(kDefaultFreeFunnelRewards), SplitFunnel(kDefaultPremiumFunnelRewards)};
  }
  return ladder;
}

bool BattlePassValues::IsBattlePassActive() {
  return RemoteConfig::GetInstance().GetBool(kActiveKey, true);
}

std::string BattlePassValues::BattlePassFreeFunnelRewards() {
  return RemoteConfig::GetInstance().Get(kFreeFunnelKey, kDefaultFreeFunnelRewards);
}

std::string BattlePassValues::BattlePassPremiumFunnelRewards() {
  return RemoteConfig::GetInstance().Get(kPremiumFunnelKey, kDefaultPremiumFunnelRewards);
}

std::string BattlePassValues::BattlePassEndTime() {
  return RemoteConfig::GetInstance().Get(kEndTimeKey, "04/04/2022");
}

int BattlePassValues::BattlePassTierUnlockCurrencyCount() {
  return AtLeastOne(kTierUnlockAmountKey,
                    RemoteConfig::GetInstance().GetInt(kTierUnlockAmountKey, 5));
}

int BattlePassValues::BattlePassPremiumUnlockRwAmount() {
  return AtLeastOne(kPremiumRwAmountKey,
                    RemoteConfig::GetInstance().GetInt(kPremiumRwAmountKey, 5));
}

int BattlePassValues::BattlePassStartLevel() {
  // Unlike the two amounts above, this value is passed on without a lower limit.
  return RemoteConfig::GetInstance().GetInt(kStartLevelKey, 1);
}
