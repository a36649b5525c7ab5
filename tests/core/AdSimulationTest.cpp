/*
 * Runs the simulated ad manager on a hand-stepped clock and checks when ads become ready, what
 * they report and how often. The usual order is settings first, then init, then the ready delay of
 * one game second, and only then a show call, whose outcome arrives through callbacks. The manager
 * is one shared instance, so the fixture resets it before and after each test and takes its
 * listener off the static event. The last test needs no manager and covers reading the settings
 * from remote configuration.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/publisher/VNAdvertisementManager.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace {

struct ReadyListener {
  int calls = 0;
  void Initialized() { ++calls; }
};

class AdSimulationTest : public testing::Test {
 protected:
  void SetUp() override {
    // Reset comes before the settings are applied, so each test begins from the same state
    // whatever ran before it.
    ads.Reset();
    AdSimulation sim;
    sim.readyDelay = 1.0f;
    sim.adDuration = 2.0f;
    ads.SetSimulation(sim);
    VNAdvertisementManager::OnVarnelAdsSdkInitializedEvent.Add(&listener,
                                                               &ReadyListener::Initialized);
  }
  void TearDown() override {
    // The event is static and was given the listener's address, while the listener dies with the
    // fixture. It has to be removed here, or the event would keep a dangling pointer.
    VNAdvertisementManager::OnVarnelAdsSdkInitializedEvent.Remove(&listener,
                                                                  &ReadyListener::Initialized);
    ads.Reset();
  }

  void Advance(float seconds) {
    // Time moves in steps of 0.1. The small tolerance absorbs float rounding: a sum that lands
    // just short of the target would otherwise cause one step too many. Advance(1.0f) takes ten
    // steps, and Advance(0) takes none.
    for (float t = 0; t < seconds - 1e-4f; t += 0.1f) world.Step(0.1f);
  }
  void InitAndWaitUntilReady() {
    ads.init("testkey01");
    Advance(1.0f);
    ASSERT_TRUE(ads.IsInitialized());
  }
  void ShowRewardedRecording() {
    // The callback must be in place before the show call, because a video reports to the one that
    // was set when it was shown.
    ads.rewardedAdResultCallback = [this](VNRewardedAdResult r) { results.push_back(r); };
    ads.showRewardedVideo();
  }

  engine::World world;
  engine::LogCapture quiet;
  VNAdvertisementManager& ads = VNAdvertisementManager::Instance();
  ReadyListener listener;
  std::vector<VNRewardedAdResult> results;
};

TEST_F(AdSimulationTest, NothingIsReadyBeforeTheReadyDelay) {
  ads.init("testkey01");
  // Nine of the ten steps are run here. The single step further down crosses the delay of 1
  // second.
  Advance(0.9f);
  EXPECT_FALSE(ads.IsInitialized());
  EXPECT_FALSE(ads.isInterstitialReady());
  EXPECT_FALSE(ads.isRewardedVideoAvailable());
  EXPECT_EQ(listener.calls, 0);
  Advance(0.1f);
  EXPECT_TRUE(ads.isInterstitialReady());
  EXPECT_TRUE(ads.isRewardedVideoAvailable());
  EXPECT_EQ(listener.calls, 1);
  // Running on for longer shows that the initialized event is not raised again.
  Advance(5.0f);
  EXPECT_EQ(listener.calls, 1);
  EXPECT_EQ(ads.AppKey(), "testkey01");
}

TEST_F(AdSimulationTest, TheReadyDelayIsGameTime) {
  ads.init("testkey01");
  engine::Time::SetTimeScale(0);
  // Three seconds are stepped, three times the delay, yet none of them count because game time
  // stands still.
  Advance(3.0f);
  EXPECT_FALSE(ads.IsInitialized());
  engine::Time::SetTimeScale(1);
  Advance(1.0f);
  EXPECT_TRUE(ads.IsInitialized());
}

TEST_F(AdSimulationTest, ARewardedVideoReportsItsResultOnceWhenItEnds) {
  enum class Button { None, Close, Skip };  // pressed 0.5 s into the video
  struct Case {
    const char* name;
    VNRewardedAdResult simulated;
    Button button;
    VNRewardedAdResult expected;
    // The cases with a button leave this at 0, since they never read it.
    float reportedAfter;  // seconds after the show, when no button is pressed
  };
  const Case cases[] = {
      {"runs to its end", VNRewardedAdResult::Finished, Button::None, VNRewardedAdResult::Finished,
       2.0f},
      {"closed at the end", VNRewardedAdResult::Finished, Button::Close,
       VNRewardedAdResult::Finished, 0},
      {"skipped by the player", VNRewardedAdResult::Finished, Button::Skip,
       VNRewardedAdResult::Skipped, 0},
      {"simulated skip", VNRewardedAdResult::Skipped, Button::None, VNRewardedAdResult::Skipped,
       2.0f},
      {"fails to play", VNRewardedAdResult::Failed, Button::None, VNRewardedAdResult::Failed, 0.1f},
  };
  InitAndWaitUntilReady();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    results.clear();
    // The current settings are copied and one field is changed, so the delay and the duration from
    // the fixture stay in force.
    AdSimulation sim = ads.Simulation();
    sim.rewardedResult = c.simulated;
    ads.SetSimulation(sim);

    ShowRewardedRecording();
    EXPECT_TRUE(results.empty());  // never from inside the show call
    if (c.button != Button::None) {
      // The button is pressed a quarter of the way into the 2 second video, long before the timer
      // could report by itself.
      Advance(0.5f);
      EXPECT_TRUE(results.empty());
      EXPECT_EQ(ads.CurrentAd(), VNAdvertisementManager::Ad::Rewarded);
      c.button == Button::Close ? ads.CloseCurrentAd() : ads.SkipCurrentAd();
    } else {
      // The wait stops one step short of the expected moment, then a single step must bring the
      // result. For the failing video this is 0.1 - 0.1 = 0, so no step is taken here and the
      // result comes on the very first one.
      Advance(c.reportedAfter - 0.1f);
      EXPECT_TRUE(results.empty());
      Advance(0.1f);
    }
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], c.expected);
    EXPECT_EQ(ads.CurrentAd(), VNAdvertisementManager::Ad::None);
    // Neither the timer nor a late button press reports a second time.
    ads.SkipCurrentAd();
    // 3 seconds outlast the 2 second video, so a timer left running would have reported by now.
    Advance(3.0f);
    EXPECT_EQ(results.size(), 1u);
  }
}

TEST_F(AdSimulationTest, AVideoReportsToTheCallbackSetWhenItWasShown) {
  InitAndWaitUntilReady();
  ShowRewardedRecording();
  int laterCallback = 0;
  // The callback is replaced while the video is playing. The result must still go to the first
  // one.
  ads.rewardedAdResultCallback = [&](VNRewardedAdResult) { ++laterCallback; };
  Advance(2.0f);
  EXPECT_EQ(results.size(), 1u);
  EXPECT_EQ(laterCallback, 0);
}

TEST_F(AdSimulationTest, AVideoThatCannotBeShownReportsFailed) {
  ads.init("testkey01");
  ShowRewardedRecording();  // not ready yet
  // A failed show also waits for a step before it reports, so callers handle it like other
  // results.
  world.Step(0.1f);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], VNRewardedAdResult::Failed);
  EXPECT_EQ(ads.CurrentAd(), VNAdvertisementManager::Ad::None);
}

TEST_F(AdSimulationTest, AnInterstitialOpensAtOnceAndClosesAfterItsDuration) {
  InitAndWaitUntilReady();
  int opened = 0;
  int closed = 0;
  ads.onInterstitialAdOpenedEvent = [&] { ++opened; };
  ads.onInterstitialAdClosedEvent = [&] { ++closed; };
  ads.showInterstitial();
  // Unlike a rewarded result, the opened event is raised inside the show call itself.
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(ads.CurrentAd(), VNAdvertisementManager::Ad::Interstitial);
  EXPECT_FALSE(ads.isInterstitialReady());  // one ad on screen at a time
  EXPECT_FALSE(ads.isRewardedVideoAvailable());
  Advance(0.5f);
  EXPECT_NEAR(ads.SecondsLeft(), 1.5f, 1e-3f);
  // Menus pause game time; the ad still runs out on the real clock.
  engine::Time::SetTimeScale(0);
  // The remaining 1.5 seconds pass with game time stopped. The ready delay would stand still here,
  // but the ad's own clock must not.
  Advance(1.5f);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(ads.SecondsLeft(), 0.0f);
  EXPECT_TRUE(ads.isInterstitialReady());

  ads.showInterstitial();
  // Skipping closes the ad at once. The wait that follows is longer than its duration and must not
  // bring a second closed event.
  ads.SkipCurrentAd();
  EXPECT_EQ(closed, 2);
  Advance(3.0f);
  EXPECT_EQ(closed, 2);
}

TEST_F(AdSimulationTest, SwitchedOffAdsAreNeverReady) {
  AdSimulation sim = ads.Simulation();
  sim.interstitialAvailable = false;
  sim.rewardedAvailable = false;
  sim.bannerEnabled = false;
  ads.SetSimulation(sim);
  // Initialization still completes with everything switched off. The ads are unavailable because
  // of the settings, not because the manager is not ready.
  InitAndWaitUntilReady();
  int opened = 0;
  ads.onInterstitialAdOpenedEvent = [&] { ++opened; };
  EXPECT_FALSE(ads.isInterstitialReady());
  EXPECT_FALSE(ads.isRewardedVideoAvailable());
  ads.showInterstitial();
  ads.loadBanner();
  EXPECT_EQ(opened, 0);
  EXPECT_FALSE(ads.IsBannerShown());
}

TEST_F(AdSimulationTest, TheBannerShowsOnceReadyAndTellsAboutItsFullScreenPage) {
  struct PauseListener {
    int opened = 0;
    int dismissed = 0;
    void Opened() { ++opened; }
    void Dismissed() { ++dismissed; }
  } pause;
  VNAdvertisementManager::OnBannerFullScreenOpenedEvent.Add(&pause, &PauseListener::Opened);
  VNAdvertisementManager::OnBannerFullScreenDismissedEvent.Add(&pause, &PauseListener::Dismissed);

  ads.init("testkey01");
  ads.loadBanner();  // too early: ignored
  EXPECT_FALSE(ads.IsBannerShown());
  Advance(1.0f);
  // The banner is asked for again after the delay, when the manager is ready to show it.
  ads.loadBanner();
  EXPECT_TRUE(ads.IsBannerShown());
  ads.OpenBannerFullScreen();
  // Opening twice and dismissing twice must each raise one event, so that a listener which pauses
  // and resumes the game stays balanced.
  ads.OpenBannerFullScreen();
  ads.DismissBannerFullScreen();
  ads.DismissBannerFullScreen();
  EXPECT_EQ(pause.opened, 1);
  EXPECT_EQ(pause.dismissed, 1);

  // The listener is a local variable, so it is taken off the static events before it goes out of
  // scope.
  VNAdvertisementManager::OnBannerFullScreenOpenedEvent.Remove(&pause, &PauseListener::Opened);
  VNAdvertisementManager::OnBannerFullScreenDismissedEvent.Remove(&pause,
                                                                  &PauseListener::Dismissed);
}

TEST(AdSimulationSettings, ReadFromRemoteConfiguration) {
  engine::LogCapture log;
  RemoteConfig config;
  // The duration is given as text and must still be read as the number 4. Rewarded availability is
  // left out and keeps its default of true.
  config.SetValues({{"sim_ad_ready_delay", 0.5},
                    {"sim_interstitial_available", false},
                    {"sim_rewarded_result", "skipped"},
                    {"sim_ad_duration", "4"}});
  const AdSimulation sim = AdSimulation::FromRemoteConfig(config);
  EXPECT_FLOAT_EQ(sim.readyDelay, 0.5f);
  EXPECT_FALSE(sim.interstitialAvailable);
  EXPECT_TRUE(sim.rewardedAvailable);
  EXPECT_EQ(sim.rewardedResult, VNRewardedAdResult::Skipped);
  EXPECT_FLOAT_EQ(sim.adDuration, 4.0f);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);

  // An unknown result name and a negative duration are both refused. Each falls back to its
  // default and leaves a warning that names the key.
  config.SetValues({{"sim_rewarded_result", "won"}, {"sim_ad_duration", -2}});
  const AdSimulation bad = AdSimulation::FromRemoteConfig(config);
  EXPECT_EQ(bad.rewardedResult, VNRewardedAdResult::Finished);
  // Comparing with a default-constructed object keeps the test valid if the default duration
  // changes.
  EXPECT_FLOAT_EQ(bad.adDuration, AdSimulation{}.adDuration);
  EXPECT_TRUE(log.Contains("sim_rewarded_result", engine::LogLevel::Warning));
  EXPECT_TRUE(log.Contains("sim_ad_duration", engine::LogLevel::Warning));
}

}  // namespace
