// The pacing of interstitials (level, interval, readiness) and the count of finished
// rewarded videos towards the attribution milestones.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/GameSettings.h"
#include "core/publisher/AttributionTracker.h"
#include "core/publisher/VNAdvertisementManager.h"
#include "liveops/AdvertisementManager.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/TempDataDirectory.h"

namespace {

// Steps a small world in half seconds to test when an interstitial may show and how finished
// rewarded videos are counted. The manager under test sits in front of a simulated ad service,
// whose delays and results the tests choose. Game time drives the pacing, and the stored
// Watched_RW_Count drives the milestones. The service, the stored preferences and the tracked
// tokens outlive a single test, so SetUp clears all three before anything is built.
class AdvertisementManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::PlayerPrefs::ResetForTests();
    AttributionTracker::ClearTracked();
    service.Reset();
    AdSimulation sim;
    // The service becomes ready one second in, so a test must advance past that before it shows an
    // ad.
    sim.readyDelay = 1.0f;
    sim.adDuration = 0.5f;
    sim.bannerEnabled = false;
    service.SetSimulation(sim);
    // Completing level 2 still shows nothing; level 3 is the first that may.
    settings.firstInterstitialLevel = 2;
    settings.interstitialInterval = 30;
    engine::GameObject& object = world.CreateGameObject("AdvertisementManager");
    manager = &object.AddComponent<AdvertisementManager>();
    // The manager keeps a pointer to the fixture's settings, not a copy of its own.
    manager->gameSettings = &settings;
    manager->_appKey = "testkey01";
    // In order of the milestones: the first token belongs to the tenth finished video.
    manager->rewardedMilestoneTokens = {"tokA10", "tokB20", "tokC30"};
  }
  void TearDown() override {
    service.Reset();
    engine::PlayerPrefs::ResetForTests();
  }
  // Half-second steps; the clock sums fixed steps, so readings are near, not exactly, these.
  void AdvanceTo(double gameTime) {
    while (engine::Time::CurrentTime() < gameTime - 1e-9) world.Step(0.5f);
  }
  // Plays one rewarded video to its end with the chosen result. Only that field of the simulation
  // is changed, so the other settings stay as the test left them.
  void WatchRewarded(VNRewardedAdResult result) {
    AdSimulation sim = service.Simulation();
    sim.rewardedResult = result;
    service.SetSimulation(sim);
    // The callback does nothing: the count has to come from the manager, not from whoever asked
    // for the video.
    manager->ShowRewarded([](VNRewardedAdResult) {});
    // One second is two steps, enough for an ad of 0.5 s to finish before the next one is asked
    // for.
    const double end = engine::Time::CurrentTime() + 1.0;
    AdvanceTo(end);
  }

  testsupport::TempDataDirectory data;
  engine::LogCapture quiet;
  engine::World world;
  // A reference to the one shared instance, which is why both SetUp and TearDown reset it.
  VNAdvertisementManager& service = VNAdvertisementManager::Instance();
  GameSettings settings;
  // Owned by its game object in world, not by the fixture.
  AdvertisementManager* manager = nullptr;
};

TEST_F(AdvertisementManagerTest, NothingIsReadyBeforeTheServiceIsAndNeverAtTheFirstLevels) {
  // Level 10 passes the level rule, so only the unready service can be the cause of this refusal.
  EXPECT_FALSE(manager->IsInterstitialReady(10)) << "the service is not ready yet";
  // 40 s is past the service's delay and the first interval of 30 s, which leaves the level as the
  // only thing that differs below.
  AdvanceTo(40);
  ASSERT_TRUE(manager->IsInitialized());
  EXPECT_FALSE(manager->IsInterstitialReady(2)) << "completing level 2 shows none";
  EXPECT_TRUE(manager->IsInterstitialReady(3));
}

// Two ways of restarting the interval are tried in turn, an interstitial at 100 s and a finished
// video at 200 s.
TEST_F(AdvertisementManagerTest,
       AnInterstitialOrAFinishedVideoBlocksTheNextForStrictlyTheInterval) {
  AdvanceTo(100);
  manager->ShowInterstitial(3);
  EXPECT_EQ(service.CurrentAd(), VNAdvertisementManager::Ad::Interstitial);
  EXPECT_NEAR(manager->lastInterstitialTime, 100.0f, 0.01f);
  // The ad at 100 s blocks until 130 s. The checks stand half a second to each side, at 29.5 s and
  // 30.5 s, because the summed clock may not hit 130 exactly.
  AdvanceTo(129.5);
  EXPECT_FALSE(manager->IsInterstitialReady(3));
  AdvanceTo(130.5);
  EXPECT_TRUE(manager->IsInterstitialReady(3));

  AdvanceTo(200);
  manager->SetLastAdTime();  // what a reward handler does after a finished video
  AdvanceTo(229.5);
  EXPECT_FALSE(manager->IsInterstitialReady(3));
  AdvanceTo(230.5);
  EXPECT_TRUE(manager->IsInterstitialReady(3));
}

// Level and interval both allow an ad here, so readiness must also ask the service itself.
TEST_F(AdvertisementManagerTest, AnInterstitialTheServiceCannotShowIsReportedNotReady) {
  AdvanceTo(40);
  AdSimulation sim = service.Simulation();
  sim.interstitialAvailable = false;
  service.SetSimulation(sim);
  EXPECT_FALSE(manager->IsInterstitialReady(3));
  manager->ShowInterstitial(3);
  EXPECT_EQ(service.CurrentAd(), VNAdvertisementManager::Ad::None);
  EXPECT_EQ(manager->lastInterstitialTime, 0.0f) << "nothing shown, the interval does not restart";
}

// Nine finished videos and a skipped one make ten shown but nine counted, so nothing is tracked
// yet; the next finished one is the tenth.
TEST_F(AdvertisementManagerTest, TheTenthFinishedVideoTracksTheFirstMilestoneAndSkipsDoNotCount) {
  AdvanceTo(2);
  for (int i = 0; i < 9; ++i) WatchRewarded(VNRewardedAdResult::Finished);
  WatchRewarded(VNRewardedAdResult::Skipped);
  EXPECT_TRUE(AttributionTracker::Tracked().empty());
  // The count is kept in the preferences, so it carries over from one session to the next.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Watched_RW_Count", 0), 9);
  WatchRewarded(VNRewardedAdResult::Finished);
  EXPECT_EQ(AttributionTracker::Tracked(), std::vector<std::string>{"tokA10"});
}

TEST_F(AdvertisementManagerTest, AVideoCountAtTheTopOfAnIntStartsAgainInsteadOfWrapping) {
  // Adding one to INT_MAX is undefined for a signed int. The count has to begin again, and the
  // video just watched makes it 1.
  engine::PlayerPrefs::SetInt("Watched_RW_Count", INT_MAX);
  AdvanceTo(2);
  WatchRewarded(VNRewardedAdResult::Finished);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Watched_RW_Count", 0), 1);
}

}  // namespace
