#pragma once
// The season pass's remote values, read from the publisher's remote configuration on every
// access (so a new configuration takes effect without a restart).
#include <string>
#include <vector>

class BattlePassValues {
 public:
  BattlePassValues() = delete;

  /// Offered to the host; the module does not read it.
  static bool IsBattlePassActive();
  /// The free reward of each tier: "id_count" entries separated by commas, in tier order.
  static std::string BattlePassFreeFunnelRewards();
  /// The premium reward of each tier, in the same form.
  static std::string BattlePassPremiumFunnelRewards();
  /// Offered to the host; the module does not read it.
  static std::string BattlePassEndTime();
  /// Points per tier; a value below 1 is logged and read as 1.
  static int BattlePassTierUnlockCurrencyCount();
  /// Rewarded videos that open the premium track; a value below 1 is logged and read as 1.
  static int BattlePassPremiumUnlockRwAmount();
  /// Offered to the host; the module does not read it.
  static int BattlePassStartLevel();

  struct Funnels {
    std::vector<std::string> free;  // one entry per tier
    std::vector<std::string> premium;
  };
  /// Both funnel lists split at commas, each entry without surrounding blanks. A free list
  /// without any entry is logged and both lists fall back to the shipped ones.
  static Funnels Ladder();
  /// The number of tiers: the free list's entries.
  static int TierCount() { return static_cast<int>(Ladder().free.size()); }
  static std::vector<std::string> SplitFunnel(const std::string& text);

  static constexpr const char* kActiveKey = "battle_pass_active";
  static constexpr const char* kFreeFunnelKey = "battle_pass_free_funnel_items";
  static constexpr const char* kPremiumFunnelKey = "battle_pass_premium_funnel_items";
  static constexpr const char* kEndTimeKey = "battle_pass_end_time";
  static constexpr const char* kTierUnlockAmountKey = "battle_pass_tier_unlock_amount";
  static constexpr const char* kPremiumRwAmountKey = "battle_pass_premium_rw_amount";
  static constexpr const char* kStartLevelKey = "battle_pass_start_level";

  // The shipped ladder: 22 tiers of coins, crystals, glitters and candles.
  static constexpr const char* kDefaultFreeFunnelRewards =
      "coin_50,crystal_2,coin_100,goldglitter_1,coin_150,pinkcandle_1,crystal_5,coin_200,"
      "starglitter_1,coin_250,bluecandle_1,crystal_8,coin_300,rainbowglitter_1,coin_400,"
      "mintcandle_1,crystal_10,coin_500,goldcandle_1,coin_750,crystal_15,coin_1000";
  static constexpr const char* kDefaultPremiumFunnelRewards =
      "crystal_10,coin_300,purplecandle_1,crystal_15,rainbowglitter_1,coin_500,goldcandle_1,"
      "crystal_20,coin_750,starglitter_1,crystal_25,coin_1000,rosecandle_1,crystal_30,"
      "coin_1500,goldglitter_1,crystal_40,coin_2000,bluecandle_1,crystal_50,coin_3000,"
      "ivorycandle_1";
};
