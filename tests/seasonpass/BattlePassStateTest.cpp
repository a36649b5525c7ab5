// The pass's stored state, its remote values and the ladder built from them: what a fresh
// install reads, how claims are stored, and what bad remote or stored values turn into.
#include <gtest/gtest.h>

#include "PassFixture.h"
#include "platform/Log.h"
#include "seasonpass/BattlePassValues.h"

namespace passtest {
namespace {

using engine::PlayerPrefs;

constexpr const char* kCountError =
    "ERROR! Wrong Reward Amount Type, Please check remote config value. \n Exception : ";

class BattlePassStateTest : public PassFixture {};

TEST_F(BattlePassStateTest, AFreshInstallHasTierZeroOpenAndNothingElse) {
  EXPECT_EQ(Prefs::GetLastUnlockedTier(), 0);
  EXPECT_EQ(Prefs::GetNextTier(), 1);
  EXPECT_EQ(Prefs::GetBattlePassPointCount(), 0);
  EXPECT_FALSE(Prefs::GetPremiumActive());
  EXPECT_FALSE(Prefs::GetAllTiersUnlocked());
  EXPECT_EQ(Prefs::GetPremiumUnlockRwCount(), 0);
  for (int tier : {0, 1, 21}) {
    EXPECT_FALSE(Prefs::GetTierRewardClaimStatus(tier, false));
    EXPECT_FALSE(Prefs::GetTierRewardClaimStatus(tier, true));
  }
  EXPECT_EQ(Prefs::GetUnclaimedPrizeCount(), 0);
  EXPECT_EQ(BattlePassValues::TierCount(), 22);
  EXPECT_EQ(BattlePassValues::Ladder().premium.size(), 22u);
}

TEST_F(BattlePassStateTest, ClaimsAreStoredOnceEachInTheOrderOfClaiming) {
  Prefs::SetTierRewardClaimStatus(3, false);
  Prefs::SetTierRewardClaimStatus(3, false);
  EXPECT_EQ(PlayerPrefs::GetString(Prefs::TIER_FREE_REWARDS_STATUS), "3");
  Prefs::SetTierRewardClaimStatus(2, true);
  Prefs::SetTierRewardClaimStatus(5, true);
  EXPECT_EQ(PlayerPrefs::GetString(Prefs::TIER_PREMIUM_REWARDS_STATUS), "2,5");
  EXPECT_TRUE(Prefs::GetTierRewardClaimStatus(5, true));
  EXPECT_FALSE(Prefs::GetTierRewardClaimStatus(5, false));
  // "13" holds a 3, but tier 3 is not tier 13.
  Prefs::SetTierRewardClaimStatus(13, false);
  EXPECT_FALSE(Prefs::GetTierRewardClaimStatus(1, false));
}

TEST_F(BattlePassStateTest, UnclaimedPrizesCountTheTiersThePointsWouldOpen) {
  Prefs::SetLastUnlockedTier(3);
  Prefs::SetBattlePassPointCount(7);  // one more tier at 5 a tier
  Prefs::SetTierRewardClaimStatus(2, false);
  EXPECT_EQ(Prefs::GetUnclaimedPrizeCount(false), 3);  // 1, 3, 4: tier 0 never counts
  EXPECT_EQ(Prefs::GetUnclaimedPrizeCount(), 3);       // premium closed
  Prefs::SetPremiumActive(true);
  EXPECT_EQ(Prefs::GetUnclaimedPrizeCount(), 7);
  // Points beyond the ladder open no tier that is not there.
  Prefs::SetBattlePassPointCount(1000);
  EXPECT_EQ(Prefs::GetUnclaimedPrizeCount(true), 21);
}

TEST_F(BattlePassStateTest, DamagedStoredValuesKeepWhatStillReads) {
  struct Case {
    const char* stored;
    std::set<int> kept;
  };
  const Case cases[] = {
      {"2,abc,5", {2, 5}},  // letters
      {"1,-3", {1}},        // a negative index
      {"4,99", {4}},        // beyond the 22 tiers
      {"7,,x7", {7}},
  };
  for (const Case& c : cases) {
    PlayerPrefs::SetString(Prefs::TIER_FREE_REWARDS_STATUS, c.stored);
    engine::LogCapture log;
    EXPECT_EQ(Prefs::ClaimedTiers(false, 22), c.kept) << c.stored;
    EXPECT_TRUE(log.Contains(Prefs::TIER_FREE_REWARDS_STATUS, engine::LogLevel::Warning))
        << c.stored;
    // Kept as stored: a longer ladder later may have tier 99.
    EXPECT_EQ(PlayerPrefs::GetString(Prefs::TIER_FREE_REWARDS_STATUS), c.stored);
  }
  PlayerPrefs::SetInt(Prefs::BATTLE_PASS_POINT, -4);
  PlayerPrefs::SetInt(Prefs::LAST_UNLOCKED_TIER, -2);
  EXPECT_EQ(Prefs::GetBattlePassPointCount(), 0);
  EXPECT_EQ(Prefs::GetLastUnlockedTier(), 0);
}

TEST_F(BattlePassStateTest, FunnelEntriesGiveTheirNameAndCount) {
  struct Case {
    const char* entry;
    const char* name;
    int count;
    bool error;
  };
  const Case cases[] = {
      {"coin_100", "coin", 100, false},
      {"crystal_+5", "crystal", 5, false},
      {"glitter_2_gold", "glitter", 2, false},  // the count is the second piece
      {"coin_abc", "coin", 1, true},
      {"coin_12x", "coin", 1, true},
      {"coin_99999999999", "coin", 1, true},
      {"coin_", "coin", 1, true},
      {"coin", "coin", 1, true},
      {"", "", 1, true},
  };
  const BattlePassRewardList list;
  for (const Case& c : cases) {
    engine::LogCapture log;
    const BattlePassRewardData data = BattlePassRewardData::FromFunnelEntry(c.entry, list, false);
    EXPECT_EQ(data.RewardId, c.entry);
    EXPECT_EQ(data.Name, c.name) << c.entry;
    EXPECT_EQ(data.Count, c.count) << c.entry;
    size_t errors = 0;
    for (const engine::LogLine& line : log.Lines()) {
      if (line.text.find(kCountError) != std::string::npos) ++errors;
    }
    EXPECT_EQ(errors, c.error ? 1u : 0u) << c.entry;
    // Not in the reward list: no picture and no description.
    EXPECT_EQ(data.RewardImage, nullptr);
    EXPECT_EQ(data.Description, "");
  }
}

TEST_F(BattlePassStateTest, TheShippedListsParseCleanly) {
  engine::LogCapture log;
  Build();
  EXPECT_EQ(controller->TierCount(), 22);
  EXPECT_FALSE(log.Contains("Wrong Reward Amount Type"));
  EXPECT_EQ(controller->TierAt(0)->FreeRewardData.RewardId, "coin_50");
  EXPECT_EQ(controller->TierAt(21)->PremiumRewardData.Count, 1);
}

TEST_F(BattlePassStateTest, BadRemoteListsStillGiveEveryTierAReward) {
  RemoteConfig& remote = RemoteConfig::GetInstance();
  remote.Set(BattlePassValues::kFreeFunnelKey, "coin_5, crystal_x,,coin_7");
  remote.Set(BattlePassValues::kPremiumFunnelKey, "coin_9,coin_10");  // two short
  engine::LogCapture log;
  Build();
  ASSERT_EQ(controller->TierCount(), 4);
  EXPECT_EQ(controller->TierAt(1)->FreeRewardData.RewardId, "crystal_x");  // blanks trimmed
  EXPECT_EQ(controller->TierAt(1)->FreeRewardData.Count, 1);
  EXPECT_EQ(controller->TierAt(2)->FreeRewardData.Count, 1);
  EXPECT_EQ(controller->TierAt(3)->PremiumRewardData.Count, 1);
  EXPECT_EQ(controller->TierAt(3)->PremiumRewardData.RewardId, "");
  EXPECT_TRUE(log.Contains("the premium list 2", engine::LogLevel::Warning));
  // Every row still shows a reward: a picture and a line of text.
  Show();
  for (int tier = 0; tier < 4; ++tier) {
    BattlePassRowView* row = Row(tier);
    ASSERT_NE(row, nullptr) << tier;
    EXPECT_NE(row->_freeRewardImage->sprite, nullptr);
    EXPECT_NE(row->_premiumRewardImage->sprite, nullptr);
    EXPECT_FALSE(row->_premiumRewardItemDescriptionText->VisibleText().empty());
  }
  EXPECT_EQ(Row(3)->_premiumRewardItemDescriptionText->VisibleText(), "Gift x1");

  // A remote list with no entry at all falls back to the shipped ladder.
  remote.Set(BattlePassValues::kFreeFunnelKey, " ");
  EXPECT_EQ(BattlePassValues::TierCount(), 22);
}

TEST_F(BattlePassStateTest, RemoteCountsBelowOneReadAsOne) {
  RemoteConfig& remote = RemoteConfig::GetInstance();
  remote.Set(BattlePassValues::kTierUnlockAmountKey, 0);
  remote.Set(BattlePassValues::kPremiumRwAmountKey, -3);
  engine::LogCapture log;
  EXPECT_EQ(BattlePassValues::BattlePassTierUnlockCurrencyCount(), 1);
  EXPECT_EQ(BattlePassValues::BattlePassPremiumUnlockRwAmount(), 1);
  EXPECT_TRUE(log.Contains(BattlePassValues::kTierUnlockAmountKey, engine::LogLevel::Warning));
  remote.Set(BattlePassValues::kTierUnlockAmountKey, 12);
  EXPECT_EQ(BattlePassValues::BattlePassTierUnlockCurrencyCount(), 12);  // read on every access
}

TEST_F(BattlePassStateTest, AddingPointsStoresThemAndTellsTheHost) {
  Build();
  Controller::AddBattlePassPoint(3);
  Controller::AddBattlePassPoint(1);
  EXPECT_EQ(Prefs::GetBattlePassPointCount(), 4);
  EXPECT_EQ(host->pointsAdded, (std::vector<int>{3, 1}));
  EXPECT_EQ(Prefs::GetLastUnlockedTier(), 0);  // tiers open only when the panel shows
}

}  // namespace
}  // namespace passtest
