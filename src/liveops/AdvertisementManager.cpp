/*
 * Stands between the game and VNAdvertisementManager, which does the actual loading and showing.
 * Awake starts the service, and its initialized event sets the flag that the banner, interstitial
 * and rewarded paths check first. Interstitials also pass a level and time test, and rewarded
 * results go to the caller before they are counted towards the attribution milestones.
 */
#include "liveops/AdvertisementManager.h"

#include "core/GameSettings.h"
#include "core/publisher/AttributionTracker.h"
#include "core/publisher/Kestrine.h"
#include "core/publisher/VNAdvertisementManager.h"
#include "core/widgets/InfoTextManager.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/prefs/PlayerPrefs.h"

void AdvertisementManager::Awake() {
  Singleton<AdvertisementManager>::Awake();
  VNAdvertisementManager::Instance().init(_appKey);
}

void AdvertisementManager::OnEnable() {
  VNAdvertisementManager::OnVarnelAdsSdkInitializedEvent.Add(this,
                                                             &AdvertisementManager::Initialized);
}

void AdvertisementManager::OnDisable() {
  VNAdvertisementManager::OnVarnelAdsSdkInitializedEvent.Remove(this,
                                                                &AdvertisementManager::Initialized);
}

// Runs when the service reports that it is ready. The flag has to be set first, or ShowBanner
// would report ad_not_ready instead of loading.
void AdvertisementManager::Initialized() {
  _initialized = true;
  ShowBanner();
}

// Level 5 is reported as 4; without a currentLevel function the result is 0.
int AdvertisementManager::CurrentLevelMinusOne() const {
  return (currentLevel ? currentLevel() : 1) - 1;
}

void AdvertisementManager::ShowBanner() {
  if (_initialized) {
    VNAdvertisementManager::Instance().loadBanner();
    return;
  }
  Kestrine::Event("ad_not_ready", CurrentLevelMinusOne(), Params::New().Set("ad_type", "banner"));
}

// Both limits are strict: with a first level of 5, level 5 is refused and level 6 may pass, and
// the time since the last ad must exceed the interval, not just equal it.
bool AdvertisementManager::PacingAllows(int levelNo) const {
  if (!_initialized || !gameSettings) return false;
  if (levelNo <= gameSettings->firstInterstitialLevel) return false;
  return engine::Time::CurrentTime() - lastInterstitialTime >
         static_cast<double>(gameSettings->interstitialInterval);
}

bool AdvertisementManager::IsInterstitialReady(int currentLevel) const {
  return PacingAllows(currentLevel) && VNAdvertisementManager::Instance().isInterstitialReady();
}

// A refusal by pacing is silent; only an ad that is not loaded sends an event. That case leaves
// the clock alone, so the next call may try again at once.
void AdvertisementManager::ShowInterstitial(int levelNo) {
  if (!PacingAllows(levelNo)) return;
  VNAdvertisementManager& service = VNAdvertisementManager::Instance();
  if (!service.isInterstitialReady()) {
    Kestrine::Event("ad_not_ready", CurrentLevelMinusOne(),
                    Params::New().Set("ad_type", "interstitial"));
    return;
  }
  service.showInterstitial();
  lastInterstitialTime = static_cast<float>(engine::Time::CurrentTime());
}

// The callback runs only when the service delivers a result, not on the early returns, so callers
// must not wait for it.
void AdvertisementManager::ShowRewarded(std::function<void(VNRewardedAdResult)> callback) {
  if (!_initialized) return;
  VNAdvertisementManager& service = VNAdvertisementManager::Instance();
  if (!service.isRewardedVideoAvailable()) {
    Kestrine::Event("ad_not_ready", CurrentLevelMinusOne(),
                    Params::New().Set("ad_type", "rewarded"));
    if (InfoTextManager* info = InfoTextManager::Instance()) {
      info->ShowInfo("AD IS NOT READY", 65);
    } else {
      engine::Log::Info("AD IS NOT READY");  // no screen to tell it on
    }
    return;
  }
  // The result can arrive after this object is gone, hence the Ref. It is looked up after the
  // callback has run, as that too may destroy the manager.
  engine::Ref<AdvertisementManager> self(this);
  service.rewardedAdResultCallback = [callback = std::move(callback), self](VNRewardedAdResult r) {
    if (callback) callback(r);
    if (AdvertisementManager* manager = self.Get()) manager->CheckMultiplier(r);
  };
  service.showRewardedVideo();
}

void AdvertisementManager::SetLastAdTime() {
  lastInterstitialTime = static_cast<float>(engine::Time::CurrentTime());
}

void AdvertisementManager::CheckMultiplier(VNRewardedAdResult result) {
  if (result != VNRewardedAdResult::Finished) return;
  const int watched =
      engine::PlayerPrefs::GetInt("Watched_RW_Count", 0, 0, GameSettings::kMaxCounter);
  engine::PlayerPrefs::SetInt("Watched_RW_Count", watched + 1);
  // `watched` is the count before this video, so 9 means the 10th has just finished and picks
  // token 0; 19 and 29 pick tokens 1 and 2.
  size_t milestone = watched == 9 ? 0 : watched == 19 ? 1 : watched == 29 ? 2 : SIZE_MAX;
  if (milestone == SIZE_MAX) return;
  if (milestone < rewardedMilestoneTokens.size()) {
    AttributionTracker::TrackEvent(rewardedMilestoneTokens[milestone]);
  } else {
    engine::Log::Warning("no attribution token for rewarded milestone " +
                         std::to_string(milestone + 1));
  }
}
