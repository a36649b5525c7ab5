// The panel as a player meets it: stored points turning into tiers when it shows, claims,
// the premium track opened by videos, skipping a tier, the message boxes, the last tier, and
// the state coming back after a restart.
#include <gtest/gtest.h>

#include "PassFixture.h"
#include "platform/Log.h"
#include "seasonpass/BattlePassSkipTierPopupPanel.h"
#include "seasonpass/BattlePassSprites.h"
#include "seasonpass/BattlePassValues.h"

namespace passtest {
namespace {

using Status = BattlePassRewardItemStatus;

class BattlePassPanelTest : public PassFixture {
 protected:
  // Saving must come before the reset, as what the new panel reads has to come from the saved
  // store. Build then replaces the world, controller and host, so row or host pointers taken
  // earlier no longer hold. The remote values stay as they were.
  void Restart() {
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::ResetForTests();
    Build();
  }
  // Makes both tracks equally long, with tier i giving i + 1 coins: three tiers read
  // "coin_1,coin_2,coin_3", and the last tier index is 2. Call it before Build, so that the panel
  // is built from this ladder.
  void ShortLadder(int tiers, int pointsPerTier) {
    std::string list;
    for (int i = 0; i < tiers; ++i) list += (i ? ",coin_" : "coin_") + std::to_string(i + 1);
    RemoteConfig& remote = RemoteConfig::GetInstance();
    remote.Set(BattlePassValues::kFreeFunnelKey, list);
    remote.Set(BattlePassValues::kPremiumFunnelKey, list);
    remote.Set(BattlePassValues::kTierUnlockAmountKey, pointsPerTier);
  }
  std::string NextTierText() { return Panel()._nextTierText->VisibleText(); }
  // Rows are recycled and only those near the view exist, so a tier has to be scrolled to before
  // its row can be relied on. The extra step lets the list settle.
  void ScrollTo(int tier) {
    Panel()._battlePassRowList->JumpToDataIndex(tier);
    world->Step(kDt);
  }
  bool SkipPopupShown() { return Shown(controller->_skipTierPopupPanel); }
};

TEST_F(BattlePassPanelTest, StoredPointsOpenTiersWhenThePanelShows) {
  Build();
  // At 5 points a tier, 12 points are two full sets and 2 left over.
  Controller::AddBattlePassPoint(12);
  Show();
  // Of two full sets, the first opens at once and the bar fills for the second.
  EXPECT_EQ(Prefs::GetLastUnlockedTier(), 1);
  EXPECT_EQ(BarText(), "5/5");
  // With the short run inside Show this is about 0.85 s after showing, too early for the second
  // tier; the next run passes the mark.
  Run(0.8f);
  EXPECT_EQ(Prefs::GetLastUnlockedTier(), 1);
  Run(0.4f);  // a second after the bar filled
  EXPECT_EQ(Prefs::GetLastUnlockedTier(), 2);
  // Opening a tier spends its points in the store, so only the remainder of 2 is left, and the bar
  // later rests at 2 / 5 = 0.4.
  EXPECT_EQ(Prefs::GetBattlePassPointCount(), 2);
  EXPECT_EQ(BarText(), "2/5");
  EXPECT_EQ(Row(2)->FreeStatus(), Status::Locked);  // its marker is still filling
  Run(2.5f);
  EXPECT_EQ(Row(2)->FreeStatus(), Status::Claim);
  EXPECT_NEAR(BarFill(), 0.4f, 1e-3f);
  EXPECT_EQ(NextTierText(), "3");
  Run(0.8f);  // the next row's borders light up
  // The skip button sits on the row of the next closed tier only, and moves on as tiers open.
  EXPECT_TRUE(Shown(Row(3)->_skipTierButton));
  EXPECT_FALSE(Shown(Row(2)->_skipTierButton));
  EXPECT_NEAR(Row(3)->_topLine->fillAmount, 1, 1e-3f);
}

TEST_F(BattlePassPanelTest, PointsShortOfATierOnlyFillTheBar) {
  Build();
  Controller::AddBattlePassPoint(4);
  Show();
  Run(1.5f);
  EXPECT_EQ(Prefs::GetLastUnlockedTier(), 0);
  EXPECT_EQ(BarText(), "4/5");
  EXPECT_NEAR(BarFill(), 0.8f, 1e-3f);
  EXPECT_EQ(NextTierText(), "1");
  EXPECT_EQ(Row(1)->FreeStatus(), Status::Locked);
}

TEST_F(BattlePassPanelTest, RowsShowEachStateOfTheirRewards) {
  // Tiers 0 to 2 are open and only tier 1 is claimed, which gives one row for each state: 0 can be
  // claimed, 1 is collected, 3 is locked.
  Prefs::SetLastUnlockedTier(2);
  Prefs::SetTierRewardClaimStatus(1, false);
  Build();
  Show();
  Run(1.5f);
  ScrollTo(0);
  struct Case {
    int tier;
    Status free;
    bool claimShown;
    bool tickShown;
  };
  for (const Case& c :
       {Case{0, Status::Claim, true, false}, Case{1, Status::Collected, false, true},
        Case{3, Status::Locked, false, false}}) {
    BattlePassRowView* row = Row(c.tier);
    ASSERT_NE(row, nullptr) << c.tier;
    EXPECT_EQ(row->gameObject().Name(), "Cell " + std::to_string(c.tier));
    EXPECT_EQ(row->FreeStatus(), c.free) << c.tier;
    EXPECT_EQ(Shown(row->_freeRewardButton), c.claimShown) << c.tier;
    EXPECT_EQ(Shown(row->_freeRewardStatusImage), c.tickShown) << c.tier;
    // Exactly one of the two buttons shows on a row: claim when there is something to take,
    // otherwise the one that explains why not.
    EXPECT_NE(Shown(row->_freeRewardButton), Shown(row->_freeRewardMessageButton));
    // The premium track is closed: a lock on every row, nothing to claim.
    EXPECT_EQ(row->PremiumStatus(), Status::Locked);
    EXPECT_TRUE(Shown(row->_premiumRewardStatusImage));
    EXPECT_EQ(row->_premiumRewardStatusImage->sprite, BattlePassSprites::Lock());
    EXPECT_FALSE(Shown(row->_premiumRewardButton));
  }
  // Tier 0 carries a gift picture in place of a number.
  EXPECT_TRUE(Shown(Row(0)->_giftImage));
  EXPECT_FALSE(Shown(Row(0)->_tierIndexText));
  EXPECT_EQ(Row(3)->_tierIndexText->VisibleText(), "3");
}

TEST_F(BattlePassPanelTest, AClaimIsStoredAndHandedToTheHost) {
  Build();
  Show();
  Run(1.5f);
  Press("FreeRewardButton0");
  EXPECT_EQ(engine::PlayerPrefs::GetString(Prefs::TIER_FREE_REWARDS_STATUS), "0");
  EXPECT_EQ(host->rewards, std::vector<std::string>{"coin_50"});
  EXPECT_EQ(Row(0)->FreeStatus(), Status::Collected);
  EXPECT_TRUE(controller->TierAt(0)->FreeRewardData.IsCollected);
  EXPECT_EQ(Row(0)->_freeRewardStatusImage->sprite, BattlePassSprites::Tick());
  Press("FreeRewardButton0");  // hidden now: nothing more
  EXPECT_EQ(host->rewards.size(), 1u);

  // A host that no longer listens changes nothing about the claim.
  world->Destroy(host->gameObject());
  Run(0.05f);
  Prefs::SetLastUnlockedTier(1);
  // The new tier was written straight to the store, so the panel is hidden and shown again to pick
  // it up.
  controller->HidePanel();
  Show();
  Run(1.5f);
  Press("FreeRewardButton1");
  EXPECT_EQ(engine::PlayerPrefs::GetString(Prefs::TIER_FREE_REWARDS_STATUS), "0,1");
}

TEST_F(BattlePassPanelTest, FiveFinishedVideosOpenThePremiumTrackFromTheTop) {
  Prefs::SetLastUnlockedTier(3);
  Build();
  Show();
  Run(1.5f);
  // The host finishes each video by default, so every press counts as one watched video; the
  // button stays until the fifth.
  for (int i = 1; i <= 4; ++i) Press("UnlockPremiumButton");
  EXPECT_EQ(Panel()._unlockPremiumButtonText->VisibleText(), "UNLOCK 4/5");
  EXPECT_TRUE(Shown(Panel()._unlockPremiumButton));
  EXPECT_EQ(host->videoEvents.back(), "_unlockPremiumButton.EventName");
  Press("UnlockPremiumButton");
  EXPECT_FALSE(Shown(Panel()._unlockPremiumButton));
  EXPECT_TRUE(Shown(Panel()._premiumActiveBadge));
  EXPECT_EQ(Prefs::GetPremiumUnlockRwCount(), 5);
  EXPECT_TRUE(Prefs::GetPremiumActive());
  // One tier's premium reward appears every 0.75 s, from the top.
  Run(0.4f);
  EXPECT_TRUE(Shown(Row(0)->_premiumRewardButton));
  EXPECT_FALSE(Shown(Row(1)->_premiumRewardButton));
  // About 1.15 s in, two rewards have appeared and the third is not yet due. The 2.5 s after that
  // are enough for the remaining open tiers.
  Run(0.75f);
  EXPECT_TRUE(Shown(Row(1)->_premiumRewardButton));
  EXPECT_FALSE(Shown(Row(2)->_premiumRewardButton));
  Run(2.5f);
  ScrollTo(0);
  for (int tier = 0; tier <= 3; ++tier) {
    ASSERT_NE(Row(tier), nullptr) << tier;
    EXPECT_EQ(Row(tier)->PremiumStatus(), Status::Claim) << tier;
    EXPECT_FALSE(Shown(Row(tier)->_premiumRewardStatusImage)) << tier;
  }
  EXPECT_TRUE(Prefs::GetPremiumActive());
  Press("PremiumRewardButton2");
  EXPECT_EQ(engine::PlayerPrefs::GetString(Prefs::TIER_PREMIUM_REWARDS_STATUS), "2");
  EXPECT_EQ(host->rewards, std::vector<std::string>{"purplecandle_1"});
}

TEST_F(BattlePassPanelTest, OnlyAFinishedVideoCounts) {
  for (Video answer : {Video::Skipped, Video::Failed, Video::Ignored}) {
    // Every answer gets a new world on the same store. That works because none of them may change
    // the store, so each pass starts from zero videos and tier 0 again.
    Build();
    // Set after Build, which creates a new host with the default answer.
    host->answer = answer;
    Show();
    Run(0.2f);
    Press("UnlockPremiumButton");
    Press("SkipTierButton1");
    Press("SkipTierYesButton");
    EXPECT_EQ(Prefs::GetPremiumUnlockRwCount(), 0);
    EXPECT_EQ(Panel()._unlockPremiumButtonText->VisibleText(), "UNLOCK 0/5");
    EXPECT_EQ(Prefs::GetLastUnlockedTier(), 0);
    EXPECT_TRUE(SkipPopupShown());  // still asking
    // One request came from the premium button and one from the skip popup. The host records a
    // request even when it never answers it.
    EXPECT_EQ(host->videoEvents.size(), 2u);
  }
}

TEST_F(BattlePassPanelTest, ASkippedTierOpensWithoutTouchingThePoints) {
  // Points go to the stored state, so they can be added before any panel exists.
  Controller::AddBattlePassPoint(3);
  Build();
  Show();
  Run(1.5f);
  Press("SkipTierButton1");
  ASSERT_TRUE(SkipPopupShown());
  Press("SkipTierNoButton");
  EXPECT_FALSE(SkipPopupShown());
  // Declining closes the popup without asking the host for a video.
  EXPECT_TRUE(host->videoEvents.empty());

  Press("SkipTierButton1");
  Press("SkipTierYesButton");
  EXPECT_EQ(host->videoEvents, std::vector<std::string>{"_skipTierButton.EventName"});
  EXPECT_FALSE(SkipPopupShown());
  EXPECT_EQ(Prefs::GetLastUnlockedTier(), 1);
  // The skip is paid for by the video, so the 3 points stay and now count towards tier 2.
  EXPECT_EQ(Prefs::GetBattlePassPointCount(), 3);
  EXPECT_EQ(BarText(), "3/5");
  Run(2.5f);
  EXPECT_EQ(Row(1)->FreeStatus(), Status::Claim);
  EXPECT_TRUE(Shown(Row(2)->_skipTierButton));
  EXPECT_EQ(NextTierText(), "2");
}

TEST_F(BattlePassPanelTest, TheLastTierWritesCompletedAndTellsTheHostOnce) {
  // One point a tier and a last tier of 2: the first two of the 5 points open everything, and the
  // other three have no tier left to open.
  ShortLadder(3, 1);
  Build();
  Controller::AddBattlePassPoint(5);
  Show();
  Run(1.5f);
  EXPECT_EQ(Prefs::GetLastUnlockedTier(), 2);
  EXPECT_EQ(BarText(), "Completed");
  EXPECT_EQ(host->allTiersUnlocked, 1);
  EXPECT_TRUE(Prefs::GetAllTiersUnlocked());
  EXPECT_FALSE(Panel()._nextTierContainer->ActiveSelf());
  Run(1.5f);
  EXPECT_NEAR(BarFill(), 1, 1e-3f);
  EXPECT_FALSE(Shown(Row(2)->_skipTierButton));

  // More points, another showing, a skip attempt: still once.
  controller->HidePanel();
  Controller::AddBattlePassPoint(4);
  Show();
  Run(2.5f);
  // The row's skip button is hidden by now, so the event is raised directly to show that the
  // controller itself refuses to go past the last tier.
  controller->OnSkipTier.Invoke();
  EXPECT_EQ(host->allTiersUnlocked, 1);
  EXPECT_EQ(Prefs::GetLastUnlockedTier(), 2);
  EXPECT_EQ(BarText(), "Completed");
}

TEST_F(BattlePassPanelTest, SkippingToTheLastTierCompletesThePass) {
  ShortLadder(3, 5);
  // Tier 1 of 0 to 2 is open, so a single skip reaches the end. No points are stored: the full bar
  // comes from completion and not from a point count.
  Prefs::SetLastUnlockedTier(1);
  Build();
  Show();
  Run(1.5f);
  Press("SkipTierButton2");
  Press("SkipTierYesButton");
  EXPECT_EQ(BarText(), "Completed");
  EXPECT_NEAR(BarFill(), 1, 1e-3f);  // at once
  EXPECT_EQ(host->allTiersUnlocked, 1);
}

TEST_F(BattlePassPanelTest, MessageBoxesTellWhyAndCloseByThemselves) {
  Prefs::SetLastUnlockedTier(1);
  Prefs::SetTierRewardClaimStatus(0, false);
  Prefs::SetTierRewardClaimStatus(1, false);
  Build();
  Show();
  Run(1.5f);
  struct Case {
    const char* button;
    int tier;
    bool premium;
    const char* text;
  };
  // Tier 2 is both beyond the last open tier and on the closed premium track; the message about
  // the closed track takes precedence.
  const Case closedTrack[] = {
      {"FreeRewardMessageButton1", 1, false, BattlePassRowView::kCollectedText},
      {"FreeRewardMessageButton3", 3, false, BattlePassRowView::kLockedText},
      {"PremiumRewardMessageButton2", 2, true, BattlePassRowView::kPremiumClosedText},
  };
  for (const Case& c : closedTrack) {
    Press(c.button);
    BattlePassRowView* row = Row(c.tier);
    const engine::Ref<engine::Text>& box =
        c.premium ? row->_premiumRewardMessageBoxText : row->_freeRewardMessageBoxText;
    EXPECT_TRUE(Shown(box)) << c.button;
    EXPECT_EQ(box->VisibleText(), c.text) << c.button;
  }
  // Opening one closed the others.
  EXPECT_FALSE(Shown(Row(1)->_freeRewardMessageBoxText));
  EXPECT_FALSE(Shown(Row(3)->_freeRewardMessageBoxText));
  // A box stays open for about 10 s. With the two frames of the last press this is some 9.83 s,
  // just short of it, and the following 0.4 s go past it.
  Run(9.8f);
  EXPECT_TRUE(Shown(Row(2)->_premiumRewardMessageBoxText));
  Run(0.4f);
  EXPECT_FALSE(Shown(Row(2)->_premiumRewardMessageBoxText));

  // A scroll closes an open box at once.
  Press("FreeRewardMessageButton3");
  Panel()._battlePassRowList->JumpToDataIndex(2);
  // Checked without stepping the world, so the box has to close within the jump itself and not on
  // a later frame.
  EXPECT_FALSE(Shown(Row(3)->_freeRewardMessageBoxText));
}

TEST_F(BattlePassPanelTest, PremiumMessagesOnceTheTrackIsOpen) {
  Prefs::SetLastUnlockedTier(1);
  Prefs::SetPremiumActive(true);
  Build();
  Show();
  Run(1.5f);
  Press("PremiumRewardButton1");
  // The claim just before replaced the claim button with the message button, which now reports the
  // reward as collected.
  Press("PremiumRewardMessageButton1");
  EXPECT_EQ(Row(1)->_premiumRewardMessageBoxText->VisibleText(), BattlePassRowView::kCollectedText);
  Press("PremiumRewardMessageButton3");
  // With the track open, a tier that is not reached yet gives the locked text instead of the
  // closed track one.
  EXPECT_EQ(Row(3)->_premiumRewardMessageBoxText->VisibleText(), BattlePassRowView::kLockedText);
  EXPECT_FALSE(Shown(Panel()._unlockPremiumButton));
}

TEST_F(BattlePassPanelTest, TheStateComesBackAfterARestart) {
  Build();
  Controller::AddBattlePassPoint(12);
  Show();
  // Long enough for both tiers to open and their rows to finish filling before the videos start.
  Run(3.5f);
  for (int i = 0; i < 5; ++i) Press("UnlockPremiumButton");
  // The premium rewards appear one after another, so tiers 0 to 2 need this time before they can
  // be claimed.
  Run(3.5f);
  ScrollTo(0);
  Press("FreeRewardButton0");
  Press("FreeRewardButton2");
  Press("PremiumRewardButton1");

  Restart();
  // Checked before the panel shows: the stored state and the controller's tiers must be right
  // without any help from the showing.
  EXPECT_EQ(Prefs::GetLastUnlockedTier(), 2);
  EXPECT_EQ(Prefs::GetBattlePassPointCount(), 2);
  EXPECT_TRUE(controller->TierAt(2)->FreeRewardData.IsCollected);
  EXPECT_TRUE(controller->TierAt(1)->PremiumRewardData.IsCollected);
  Show();
  Run(1.5f);
  ScrollTo(0);
  EXPECT_EQ(BarText(), "2/5");
  EXPECT_EQ(NextTierText(), "3");
  EXPECT_FALSE(Shown(Panel()._unlockPremiumButton));
  for (int tier : {0, 2}) EXPECT_EQ(Row(tier)->FreeStatus(), Status::Collected) << tier;
  // Tier 1 was claimed on the premium track only and tier 2 on the free one only, so a mix-up of
  // the two stored lists would show here.
  EXPECT_EQ(Row(1)->FreeStatus(), Status::Claim);
  EXPECT_EQ(Row(1)->PremiumStatus(), Status::Collected);
  EXPECT_EQ(Row(2)->PremiumStatus(), Status::Claim);
}

TEST_F(BattlePassPanelTest, ALongLadderReusesAHandfulOfRows) {
  std::string list;
  for (int i = 0; i < 1000; ++i) list += (i ? ",coin_" : "coin_") + std::to_string(i);
  RemoteConfig::GetInstance().Set(BattlePassValues::kFreeFunnelKey, list);
  RemoteConfig::GetInstance().Set(BattlePassValues::kPremiumFunnelKey, list);
  Build();
  Show();
  Run(1.5f);
  // Taken after the panel has settled, so that any object created by scrolling counts as growth.
  const size_t objects = world->ObjectCount();
  engine::RecyclingListView& rows = *Panel()._battlePassRowList;
  // Visits every second tier and ends at 998, which leaves the last row, 999, in view beside it.
  for (int tier = 0; tier < 1000; tier += 2) {
    rows.JumpToDataIndex(tier);
    world->Step(kDt);
  }
  ASSERT_NE(Row(999), nullptr);
  EXPECT_EQ(Row(999)->gameObject().Name(), "Cell 999");
  EXPECT_EQ(Row(999)->_freeRewardItemDescriptionText->VisibleText(), "coin x999");
  EXPECT_LE(Panel()._cells.size(), 6u);
  // Scrolling through all 1000 tiers must rebind the existing rows: the object count stays exactly
  // the same, and at most six cells exist.
  EXPECT_EQ(world->ObjectCount(), objects);
}

}  // namespace
}  // namespace passtest
