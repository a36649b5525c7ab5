/*
 * Runs the simulated ad network as a small state machine: init schedules the switch to ready, a
 * show call puts one ad at a time on screen, and a timer or a button call ends it through EndShow.
 * Two counters guard the delayed work: _generation voids callbacks scheduled before a Reset, and
 * the show id voids timers of ads that have already ended. The banner is kept in separate flags
 * that do not affect the ad on screen.
 */
#include "core/publisher/VNAdvertisementManager.h"

#include <algorithm>
#include <cassert>

#include "core/publisher/Run.h"
#include "platform/Log.h"
#include "platform/World.h"

VNAdvertisementManager& VNAdvertisementManager::Instance() {
  static VNAdvertisementManager instance;
  return instance;
}

void VNAdvertisementManager::init(const std::string& appKey) {
  // The assert stops a debug build; with NDEBUG it vanishes, and the check below turns the
  // repeated call into a logged no-op.
  assert(!_initCalled &&
         "VNAdvertisementManager::init called twice: the service is started once per process");
  if (_initCalled) {
    engine::Log::Warning("ads: init called again; ignored");
    return;
  }
  _initCalled = true;
  _appKey = appKey;
  if (appKey.empty()) {
    engine::Log::Warning("ads: no application key (\"advertisingAppKey\" in publisher settings)");
  }
  if (!_simulationSet) _simulation = AdSimulation::FromRemoteConfig();
  engine::Log::Info("ads: simulated network starting, ready in " +
                    std::to_string(_simulation.readyDelay) + " s");
  // Captured by value so that a Reset during the delay makes the callback stale: with 0 captured
  // and 1 current it returns, and the new network is not marked ready early.
  const uint64_t generation = _generation;
  Run::After(_simulation.readyDelay, [this, generation] {
    if (generation != _generation) return;
    _ready = true;
    engine::Log::Info("ads: ready");
    OnVarnelAdsSdkInitializedEvent.Raise();
  });
}

void VNAdvertisementManager::loadBanner() {
  if (!_ready) {
    engine::Log::Warning("ads: loadBanner before the network is ready; ignored");
    return;
  }
  if (!_simulation.bannerEnabled) {
    engine::Log::Info("ads: no banner to show");
    return;
  }
  if (!_bannerShown) engine::Log::Info("ads: banner shown");
  _bannerShown = true;
}

// A flag, not a count: one displayBanner undoes several hides.
void VNAdvertisementManager::hideBanner() { _bannerHidden = true; }
void VNAdvertisementManager::displayBanner() { _bannerHidden = false; }

bool VNAdvertisementManager::isInterstitialReady() const {
  return _ready && _simulation.interstitialAvailable && _showing == Ad::None;
}

void VNAdvertisementManager::showInterstitial() {
  if (!isInterstitialReady()) {
    engine::Log::Warning("ads: no interstitial ready; showInterstitial ignored");
    return;
  }
  // The state is set before the event, so a handler already finds this ad in CurrentAd() and can
  // even close it.
  StartShow(Ad::Interstitial);
  engine::Log::Info("ads: interstitial opened");
  if (onInterstitialAdOpenedEvent) onInterstitialAdOpenedEvent();
}

bool VNAdvertisementManager::isRewardedVideoAvailable() const {
  return _ready && _simulation.rewardedAvailable && _showing == Ad::None;
}

void VNAdvertisementManager::showRewardedVideo() {
  // Copied now, so a callback assigned while the video plays does not receive this video's result.
  std::function<void(VNRewardedAdResult)> callback = rewardedAdResultCallback;
  const bool available = isRewardedVideoAvailable();
  if (!available || _simulation.rewardedResult == VNRewardedAdResult::Failed) {
    engine::Log::Warning(available ? "ads: rewarded video failed to play"
                                   : "ads: no rewarded video available; reporting failed");
    // The failure is deferred so that the callback does not run inside the show call; a Reset
    // before the next frame drops the report.
    const uint64_t generation = _generation;
    Run::After(0, [this, generation, callback] {
      if (generation == _generation) ReportRewarded(callback, VNRewardedAdResult::Failed);
    });
    return;
  }
  StartShow(Ad::Rewarded);
  _pendingResult = std::move(callback);
  engine::Log::Info("ads: rewarded video opened");
}

void VNAdvertisementManager::SetSimulation(const AdSimulation& simulation) {
  _simulation = simulation;
  _simulationSet = true;
}

float VNAdvertisementManager::SecondsLeft() const {
  // The world is checked before its clock is read. The max below keeps the result at 0 when the
  // end time has passed but the timer has not run yet.
  if (_showing == Ad::None || !engine::World::HasCurrent()) return 0;
  return static_cast<float>(std::max(0.0, _endsAt - engine::Time::RealtimeSinceStartup()));
}

// With no ad on screen _show is 0, which EndShow ignores.
void VNAdvertisementManager::CloseCurrentAd() { EndShow(_show, false); }

void VNAdvertisementManager::SkipCurrentAd() { EndShow(_show, true); }

void VNAdvertisementManager::OpenBannerFullScreen() {
  if (!IsBannerShown() || _bannerFullScreen) return;
  _bannerFullScreen = true;
  OnBannerFullScreenOpenedEvent.Raise();
}

void VNAdvertisementManager::DismissBannerFullScreen() {
  if (!_bannerFullScreen) return;
  _bannerFullScreen = false;
  OnBannerFullScreenDismissedEvent.Raise();
}

void VNAdvertisementManager::Reset() {
  // Moved on rather than zeroed: going back to 0 would let a callback still waiting from the first
  // network match again.
  ++_generation;
  _simulation = AdSimulation{};
  _simulationSet = false;
  _appKey.clear();
  _initCalled = false;
  _ready = false;
  // An ad on screen is dropped here without a closed event or a result; its timer later finds a
  // different show id and does nothing.
  _showing = Ad::None;
  _show = 0;
  _pendingResult = nullptr;
  _bannerShown = false;
  _bannerHidden = false;
  _bannerFullScreen = false;
  onInterstitialAdOpenedEvent = nullptr;
  onInterstitialAdClosedEvent = nullptr;
  rewardedAdResultCallback = nullptr;
}

engine::Routine VNAdvertisementManager::Timer(VNAdvertisementManager& self, uint64_t show,
                                              float seconds) {
  // Waits in real time, so an ad also ends while the game is paused at time scale 0, unlike the
  // ready delay, which counts game time.
  co_await engine::WaitForSecondsRealtime{seconds};
  self.EndShow(show, false);
}

void VNAdvertisementManager::StartShow(Ad ad) {
  static uint64_t lastShow = 0;  // never reused, so a timer of an ended ad never matches
  _showing = ad;
  _show = ++lastShow;
  _endsAt = engine::Time::RealtimeSinceStartup() + _simulation.adDuration;
  engine::World::Current().coroutines().Start(Timer(*this, _show, _simulation.adDuration),
                                              engine::ObjectId{});
}

void VNAdvertisementManager::EndShow(uint64_t show, bool skipped) {
  // Rejects late timers: if show 1 was closed by button and show 2 is now open, the timer of show
  // 1 arrives with 1 != 2 and leaves show 2 running.
  if (show == 0 || show != _show || _showing == Ad::None) return;
  const Ad ad = _showing;
  // Cleared before any callback runs, so a close or result handler can start the next ad at once.
  _showing = Ad::None;
  _show = 0;
  if (ad == Ad::Interstitial) {
    engine::Log::Info("ads: interstitial closed");
    if (onInterstitialAdClosedEvent) onInterstitialAdClosedEvent();
    return;
  }
  // Taken out first, because the callback may call showRewardedVideo, which fills _pendingResult
  // again.
  std::function<void(VNRewardedAdResult)> callback = std::move(_pendingResult);
  // A moved-from std::function is in an unspecified state, so it is emptied explicitly.
  _pendingResult = nullptr;
  // The simulated result is read at the end, so a SetSimulation during the video changes its
  // outcome.
  ReportRewarded(std::move(callback),
                 skipped ? VNRewardedAdResult::Skipped : _simulation.rewardedResult);
}

void VNAdvertisementManager::ReportRewarded(std::function<void(VNRewardedAdResult)> callback,
                                            VNRewardedAdResult result) {
  engine::Log::Info(std::string("ads: rewarded video ") + AdSimulation::ResultName(result));
  if (callback) {
    callback(result);
  } else {
    engine::Log::Warning("ads: a rewarded video ended with no rewardedAdResultCallback set");
  }
}
